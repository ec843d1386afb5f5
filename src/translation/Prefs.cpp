#include "translation/Prefs.h"

#include "translation/DesktopLanguage.h"

#include "platform/api/Log.h"
#include "platform/api/Services.h"
#include "platform/api/UserDefaults.h"

namespace parlivo::Prefs {

namespace {

constexpr const char* homeKey = "homeLang";
constexpr const char* otherKey = "otherLang";

// Far beyond any language code. A longer value comes from a damaged or
// hostile settings file, and every menu and request that shows or sends it
// would pay for its size.
constexpr std::size_t longestCode = 64;

// Written at start-up before any other thread reads it.
LanguageDefaults& defaults()
{
    static LanguageDefaults current = languageDefaultsFor("en-US");
    return current;
}

std::string read(const char* key, const std::string& fallback)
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
    return read(homeKey, defaults().home);
}

void setHomeLang(const std::string& code)
{
    services().userDefaults->setString(homeKey, code);
}

std::string otherLang()
{
    return read(otherKey, defaults().other);
}

void setOtherLang(const std::string& code)
{
    services().userDefaults->setString(otherKey, code);
}

Formality formalityFor(const std::string& code)
{
    const auto stored = services().userDefaults->stringForKey(std::string("formality/") + code);
    return stored ? formalityNamed(*stored).value_or(Formality::Default) : Formality::Default;
}

void setFormalityFor(const std::string& code, Formality formality)
{
    const std::string key = std::string("formality/") + code;
    if (formality == Formality::Default)
        services().userDefaults->removeObject(key);
    else
        services().userDefaults->setString(key, formalityName(formality));
}

void setDesktopLanguage(const std::string& uiLanguage)
{
    defaults() = languageDefaultsFor(uiLanguage);
}

} // namespace parlivo::Prefs
