#include "translation/Prefs.h"

#include "platform/Services.h"
#include "platform/UserDefaults.h"

namespace parlivo::Prefs {

namespace {

constexpr const char* homeKey = "homeLang";
constexpr const char* otherKey = "otherLang";

std::string read(const char* key, const char* fallback)
{
    return services().userDefaults->stringForKey(key).value_or(fallback);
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
