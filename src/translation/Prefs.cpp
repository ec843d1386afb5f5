#include "translation/Prefs.h"

#include "translation/DeepLRequest.h"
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

namespace {

// "DE-EN": the pair's language parts in upper case.
std::string pairKey(const std::string& source, const std::string& target)
{
    return deeplSourceCode(source) + "-" + deeplSourceCode(target);
}

} // namespace

std::optional<ChosenGlossary> glossaryFor(const std::string& source, const std::string& target)
{
    const std::string pair = pairKey(source, target);
    auto id = services().userDefaults->stringForKey("glossary/" + pair);
    // An id is DeepL's UUID; anything longer did not come from DeepL.
    if (!id || id->empty() || id->size() > longestCode)
        return std::nullopt;
    auto name = services().userDefaults->stringForKey("glossaryName/" + pair);
    return ChosenGlossary{std::move(*id), name.value_or(std::string())};
}

void setGlossaryFor(const std::string& source, const std::string& target, const std::optional<ChosenGlossary>& glossary)
{
    const std::string pair = pairKey(source, target);
    if (!glossary) {
        services().userDefaults->removeObject("glossary/" + pair);
        services().userDefaults->removeObject("glossaryName/" + pair);
        return;
    }
    services().userDefaults->setString("glossary/" + pair, glossary->id);
    services().userDefaults->setString("glossaryName/" + pair, glossary->name);
}

void setDesktopLanguage(const std::string& uiLanguage)
{
    defaults() = languageDefaultsFor(uiLanguage);
}

} // namespace parlivo::Prefs
