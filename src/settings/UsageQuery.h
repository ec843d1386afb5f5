#pragma once

#include "platform/api/Config.h"
#include "platform/api/HttpTransport.h"

#include <QtGlobal>

#include <string>
#include <string_view>

namespace parlivo {

// The texts of the settings window's "Usage this month:" line, as written:
// shownUsageText gives one in the user's language.
namespace UsageText {
inline constexpr const char* noKey = QT_TRANSLATE_NOOP("UsageText", "Add a key to see your allowance");
inline constexpr const char* checking = QT_TRANSLATE_NOOP("UsageText", "Checking…");
inline constexpr const char* keyRejected = QT_TRANSLATE_NOOP("UsageText", "DeepL didn't accept this key");
inline constexpr const char* unreachable = QT_TRANSLATE_NOOP("UsageText", "Couldn't reach DeepL");
// A stored key that cannot go into a header is never sent.
inline constexpr const char* unsendableKey
    = QT_TRANSLATE_NOOP("UsageText", "The key has a line break or control character");
// Saving a key the keyring refused: the user would otherwise go on believing it stored.
inline constexpr const char* keyNotStored = QT_TRANSLATE_NOOP("UsageText", "Couldn't store the key in the keyring");
// The stored key could not be read: it may still be there, and it is kept.
inline constexpr const char* keyringNoAnswer = QT_TRANSLATE_NOOP("UsageText", "The keyring did not answer");
inline constexpr const char* keyringLocked = QT_TRANSLATE_NOOP("UsageText", "The keyring is locked");
inline constexpr const char* keyringLockedNotStored
    = QT_TRANSLATE_NOOP("UsageText", "The keyring is locked: the key was not stored");
// The settings file could not be written; %1 says why.
inline constexpr const char* settingsNotStored = QT_TRANSLATE_NOOP("UsageText", "Couldn't save the settings: %1");
} // namespace UsageText

// One of the UsageText texts in the user's language.
std::string shownUsageText(const char* text);

// GET /v2/usage for `key`, which must be sendable, with a 60-second idle time-out.
HttpRequest buildUsageRequest(std::string_view key, const Config& config);

// The usage line for a /v2/usage reply: the allowance when the reply carries
// both numbers, whatever its status; else one of the two failure texts.
// Numbers are written in the decimal style of `numericLocale` (see formatDecimal).
std::string usageText(const HttpResponse& response, const std::string& numericLocale);

// left + " of " + limit + " characters left" in the user's language, left
// never below 0.
std::string allowanceText(std::int64_t count, std::int64_t limit, const std::string& numericLocale);

} // namespace parlivo
