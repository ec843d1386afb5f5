#include "settings/SettingsForm.h"

#include "hotkey/Hotkey.h"
#include "platform/HttpTransport.h"
#include "platform/MainQueue.h"
#include "platform/Services.h"
#include "settings/DecimalFormat.h"
#include "settings/UsageQuery.h"
#include "translation/DeepLRequest.h"
#include "translation/KeyStore.h"
#include "translation/LanguageCatalogue.h"
#include "translation/Prefs.h"
#include "translation/Whitespace.h"

namespace parlivo {

namespace {

constexpr const char* hotkeyChanged = "HotkeyChanged";

const Lang* languageNamed(const std::string& name)
{
    for (const Lang& lang : deeplTargets()) {
        if (lang.name == name)
            return &lang;
    }
    return nullptr;
}

const Lang* languageWithCode(const std::string& code)
{
    for (const Lang& lang : deeplTargets()) {
        if (lang.code == code)
            return &lang;
    }
    return nullptr;
}

// The title a freshly filled pop-up shows for a stored value: a language found
// by its name or else by its code, or the first item, which a pop-up selects by
// itself when it is filled.
std::string titleWhenBuilt(const std::string& stored)
{
    const Lang* lang = languageNamed(stored);
    if (!lang)
        lang = languageWithCode(stored);
    return lang ? lang->name : deeplTargets().front().name;
}

void selectByCode(std::optional<std::string>& title, const std::string& stored)
{
    if (const Lang* lang = languageWithCode(stored))
        title = lang->name;
}

void storeLanguage(const std::optional<std::string>& title, void (*store)(const std::string&))
{
    if (!title)
        return;
    const Lang* lang = languageNamed(*title);
    store(lang ? lang->code : *title);
}

SettingsForm::Shortcut persistedShortcut()
{
    return {Hotkey::keyCode(), Hotkey::carbonMods(), Hotkey::label()};
}

} // namespace

SettingsForm::SettingsForm()
    : keyText(readDeepLKey().value_or(std::string()))
    , homeTitle(titleWhenBuilt(Prefs::homeLang()))
    , otherTitle(titleWhenBuilt(Prefs::otherLang()))
    , shortcut(persistedShortcut())
    , self_(std::make_shared<SettingsForm*>(this))
{
}

void SettingsForm::loadForShow()
{
    keyText = readDeepLKey().value_or(std::string());
    shortcut = persistedShortcut();
    selectByCode(homeTitle, Prefs::homeLang());
    selectByCode(otherTitle, Prefs::otherLang());
}

void SettingsForm::resetShortcut()
{
    shortcut = {Hotkey::defaultKeyCode, Hotkey::defaultCarbonMods, Hotkey::defaultLabel};
}

SettingsForm::SaveResult SettingsForm::save()
{
    const std::string key = trimmedWhitespaceAndNewlines(keyText);
    const bool keyStored = saveDeepLKey(key) || key.empty();
    Hotkey::save(shortcut.keyCode, shortcut.carbonMods, shortcut.label);
    services().notificationCenter.post(hotkeyChanged);
    // A usage answer would soon cover the refusal, so the refusal stays instead.
    if (keyStored)
        refreshUsage();
    else
        showUsage(UsageText::keyNotStored);
    storeLanguage(homeTitle, Prefs::setHomeLang);
    storeLanguage(otherTitle, Prefs::setOtherLang);
    return keyStored ? SaveResult::Saved : SaveResult::KeyNotStored;
}

void SettingsForm::refreshUsage()
{
    const auto key = readDeepLKey();
    if (!key || key->empty()) {
        showUsage(UsageText::noKey);
        return;
    }
    // Header injection: a line break in the key would start a header of its own.
    if (!isSendableKey(*key)) {
        showUsage(UsageText::unsendableKey);
        return;
    }
    showUsage(UsageText::checking);

    MainQueue* mainQueue = services().mainQueue;
    std::weak_ptr<SettingsForm*> form = self_;
    services().http->send(buildUsageRequest(*key, services().config),
        [mainQueue, form, locale = currentNumericLocale()](HttpResponse response) {
            mainQueue->async([form, text = parlivo::usageText(response, locale)]() mutable {
                if (const auto alive = form.lock())
                    (*alive)->showUsage(std::move(text));
            });
        });
}

void SettingsForm::showUsage(std::string text)
{
    usageText_ = std::move(text);
    if (onUsageChange)
        onUsageChange();
}

} // namespace parlivo
