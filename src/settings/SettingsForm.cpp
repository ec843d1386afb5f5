#include "settings/SettingsForm.h"

#include "hotkey/Hotkey.h"
#include "platform/GlobalHotkey.h"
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

const char* pathText(const GlobalHotkey* hotkey)
{
    switch (hotkey ? hotkey->path() : HotkeyPath::XServerGrab) {
    case HotkeyPath::XServerGrab:
        return nullptr;
    case HotkeyPath::SwayBinding:
        return QT_TRANSLATE_NOOP("Settings", "Bound in sway through its IPC while Parlivo runs.");
    case HotkeyPath::KdeGlobalShortcuts:
        return QT_TRANSLATE_NOOP("Settings", "Registered with KDE's global shortcuts.");
    case HotkeyPath::DesktopSettings:
        return QT_TRANSLATE_NOOP("Settings",
            "This desktop gives programs no global shortcut. Bind\n"
            "\"parlivo --translate\" to a key in the desktop's keyboard settings.");
    }
    return nullptr;
}

} // namespace

SettingsForm::SettingsForm()
    : homeTitle(titleWhenBuilt(Prefs::homeLang()))
    , otherTitle(titleWhenBuilt(Prefs::otherLang()))
    , shortcut(persistedShortcut())
    , shortcutPathText_(pathText(services().globalHotkey))
    , self_(std::make_shared<SettingsForm*>(this))
{
}

void SettingsForm::loadForShow()
{
    shortcut = persistedShortcut();
    selectByCode(homeTitle, Prefs::homeLang());
    selectByCode(otherTitle, Prefs::otherLang());

    keyText.clear();
    keySource_ = KeySource::Loading;
    std::weak_ptr<SettingsForm*> form = self_;
    inKeyringAction(lookUpDeepLKey, [form](const StoredKey& stored) {
        const auto alive = form.lock();
        if (!alive)
            return;
        SettingsForm& self = **alive;
        self.keySource_ = stored.answered() ? KeySource::Read : KeySource::Unread;
        self.keyText = stored.key;
        if (self.onKeyLoaded)
            self.onKeyLoaded();
        self.showUsageFor(stored);
    });
}

void SettingsForm::resetShortcut()
{
    shortcut = {Hotkey::defaultKeyCode, Hotkey::defaultCarbonMods, Hotkey::defaultLabel};
}

void SettingsForm::save(const std::function<void(SaveResult)>& saved)
{
    const std::string key = trimmedWhitespaceAndNewlines(keyText);
    Hotkey::save(shortcut.keyCode, shortcut.carbonMods, shortcut.label);
    services().notificationCenter.post(hotkeyChanged);
    storeLanguage(homeTitle, Prefs::setHomeLang);
    storeLanguage(otherTitle, Prefs::setOtherLang);

    // The field was never filled with the stored key, so its emptiness says
    // nothing: clearing the key takes a keyring that answered.
    if (key.empty() && keySource_ != KeySource::Read) {
        refreshUsage();
        if (saved)
            saved(SaveResult::Saved);
        return;
    }

    struct Outcome {
        KeySaveResult result;
        StoredKey stored;
    };
    std::weak_ptr<SettingsForm*> form = self_;
    inKeyringAction(
        [key](SecretStore& store, SecretStore::Deadline deadline) {
            Outcome outcome{saveDeepLKey(store, key, deadline), {}};
            // The usage line is for the key now stored, read within the same action.
            if (outcome.result == KeySaveResult::Saved)
                outcome.stored = lookUpDeepLKey(store, deadline);
            return outcome;
        },
        [form, saved](const Outcome& outcome) {
            const auto alive = form.lock();
            if (!alive)
                return;
            SettingsForm& self = **alive;
            if (outcome.result == KeySaveResult::Saved) {
                self.showUsageFor(outcome.stored);
            } else {
                // A usage answer would soon cover the refusal, so the refusal stays instead.
                self.showUsage(
                    shownUsageText(outcome.result == KeySaveResult::Locked ? UsageText::keyringLockedNotStored
                                                                           : UsageText::keyNotStored));
            }
            if (saved)
                saved(outcome.result == KeySaveResult::Saved ? SaveResult::Saved : SaveResult::KeyNotStored);
        });
}

void SettingsForm::refreshUsage()
{
    std::weak_ptr<SettingsForm*> form = self_;
    inKeyringAction(lookUpDeepLKey, [form](const StoredKey& stored) {
        if (const auto alive = form.lock())
            (*alive)->showUsageFor(stored);
    });
}

void SettingsForm::showUsageFor(const StoredKey& stored)
{
    if (stored.state == StoredKey::State::NoAnswer) {
        showUsage(shownUsageText(UsageText::keyringNoAnswer));
        return;
    }
    if (stored.state == StoredKey::State::Locked) {
        showUsage(shownUsageText(UsageText::keyringLocked));
        return;
    }
    const std::string& key = stored.key;
    if (key.empty()) {
        showUsage(shownUsageText(UsageText::noKey));
        return;
    }
    // Header injection: a line break in the key would start a header of its own.
    if (!isSendableKey(key)) {
        showUsage(shownUsageText(UsageText::unsendableKey));
        return;
    }
    showUsage(shownUsageText(UsageText::checking));

    MainQueue* mainQueue = services().mainQueue;
    std::weak_ptr<SettingsForm*> form = self_;
    services().http->send(buildUsageRequest(key, services().config),
        [mainQueue, form, locale = currentNumericLocale()](const HttpResponse& response) {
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
