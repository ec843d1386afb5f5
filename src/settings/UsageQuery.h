#pragma once

#include "platform/Config.h"
#include "platform/HttpTransport.h"

#include <string>
#include <string_view>

namespace parlivo {

// The texts of the settings window's "Usage this month:" line.
namespace UsageText {
inline constexpr const char* noKey = "Add a key to see your allowance";
inline constexpr const char* checking = "Checking…";
inline constexpr const char* keyRejected = "DeepL didn't accept this key";
inline constexpr const char* unreachable = "Couldn't reach DeepL";
// A stored key that cannot go into a header is never sent.
inline constexpr const char* unsendableKey = "The key has a line break or control character";
// Saving a key the keyring refused: the user would otherwise go on believing it stored.
inline constexpr const char* keyNotStored = "Couldn't store the key in the keyring";
// The stored key could not be read: it may still be there, and it is kept.
inline constexpr const char* keyringNoAnswer = "The keyring did not answer";
inline constexpr const char* keyringLocked = "The keyring is locked";
inline constexpr const char* keyringLockedNotStored = "The keyring is locked: the key was not stored";
} // namespace UsageText

// GET /v2/usage for `key`, which must be sendable, with a 60-second idle time-out.
HttpRequest buildUsageRequest(std::string_view key, const Config& config);

// The usage line for a /v2/usage reply: the allowance when the reply carries
// both numbers, whatever its status; else one of the two failure texts.
// Numbers are written in the decimal style of `numericLocale` (see formatDecimal).
std::string usageText(const HttpResponse& response, const std::string& numericLocale);

// left + " of " + limit + " characters left", left never below 0.
std::string allowanceText(std::int64_t count, std::int64_t limit, const std::string& numericLocale);

} // namespace parlivo
