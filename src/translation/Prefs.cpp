#include "translation/Prefs.h"

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/UserDefaults.h"

namespace parlivo::Prefs {

namespace {

constexpr const char* homeKey = "homeLang";
constexpr const char* otherKey = "otherLang";

// Far beyond any language code. A longer value comes from a damaged or
// hostile settings file, and every menu and request that shows or sends it
// would pay for its size.
constexpr std::size_t longestCode = 64;

std::string read(const char* key, const char* fallback)
{
    auto stored = services().userDefaults->stringForKey(key);
    if (!stored)
        return fallback;
    if (stored->size() > longestCode) {
        qCWarning(lcApp) << "the stored" << key << "is" << stored->size() << "bytes long; using the default";
        return fallback;
    }
    return std::move(*stored);
}

} // namespace

std::string homeLang()
{
    return read(homeKey, "EN-US");
}

void setHomeLang(const std::string& code)
{
    services().userDefaults->setString(homeKey, code);
}

std::string otherLang()
{
    return read(otherKey, "CS");
}

void setOtherLang(const std::string& code)
{
    services().userDefaults->setString(otherKey, code);
}

} // namespace parlivo::Prefs
