#include "settings/SettingsForm.h"

#include "history/HistorySettings.h"
#include "hotkey/ShortcutSetting.h"
#include "platform/api/GlobalHotkey.h"
#include "platform/api/HttpTransport.h"
#include "platform/api/MainQueue.h"
#include "platform/api/Services.h"
#include "platform/api/UserDefaults.h"
#include "settings/DecimalFormat.h"
#include "settings/UsageQuery.h"
#include "translation/DeepLRequest.h"
#include "translation/KeyStore.h"
#include "translation/LanguageCatalogue.h"
#include "translation/Prefs.h"
#include "translation/Whitespace.h"

#include <QCoreApplication>

namespace parlivo {

namespace {

constexpr const char* hotkeyChanged = "HotkeyChanged";
constexpr const char* historySettingsChanged = "HistorySettingsChanged";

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

const Lang* languageOfTitle(const std::optional<std::string>& title)
{
    return title ? languageNamed(*title) : nullptr;
}

void storeFormality(const std::optional<std::string>& title, Formality formality)
{
    const Lang* lang = languageOfTitle(title);
    if (lang && supportsFormality(lang->code))
        Prefs::setFormalityFor(lang->code, formality);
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
    , homeFormality(storedFormality(homeTitle))
    , otherFormality(storedFormality(otherTitle))
    , shortcut(translateShortcut().value())
    , areaShortcut(parlivo::areaShortcut().value())
    , keepHistory(HistorySettings::keepHistory())
    , historySize(HistorySettings::size())
    , shortcutPathText_(pathText(services().globalHotkey))
    , self_(std::make_shared<SettingsForm*>(this))
{
}

void SettingsForm::loadForShow()
{
    shortcut = translateShortcut().value();
    areaShortcut = parlivo::areaShortcut().value();
    keepHistory = HistorySettings::keepHistory();
    historySize = HistorySettings::size();
    selectByCode(homeTitle, Prefs::homeLang());
    selectByCode(otherTitle, Prefs::otherLang());
    homeFormality = storedFormality(homeTitle);
    otherFormality = storedFormality(otherTitle);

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

bool SettingsForm::titleHasFormality(const std::optional<std::string>& title)
{
    const Lang* lang = languageOfTitle(title);
    return lang && supportsFormality(lang->code);
}

Formality SettingsForm::storedFormality(const std::optional<std::string>& title)
{
    const Lang* lang = languageOfTitle(title);
    return lang && supportsFormality(lang->code) ? Prefs::formalityFor(lang->code) : Formality::Default;
}

std::optional<std::string> SettingsForm::codeOfTitle(const std::optional<std::string>& title)
{
    const Lang* lang = languageOfTitle(title);
    return lang ? std::optional(lang->code) : std::nullopt;
}

void SettingsForm::resetShortcut()
{
    shortcut = translateShortcut().defaultValue();
}

void SettingsForm::resetAreaShortcut()
{
    areaShortcut = parlivo::areaShortcut().defaultValue();
}

void SettingsForm::save(const std::function<void(SaveResult)>& saved)
{
    const std::string key = trimmedWhitespaceAndNewlines(keyText);
    // A full disk fails every write alike; the first reason is the one shown.
    std::optional<std::string> notStored;
    const auto check = [&notStored] {
        if (!notStored)
            notStored = services().userDefaults->lastWriteFailure();
    };
    translateShortcut().save(shortcut);
    check();
    parlivo::areaShortcut().save(areaShortcut);
    check();
    services().notificationCenter.post(hotkeyChanged);
    storeLanguage(homeTitle, Prefs::setHomeLang);
    check();
    storeLanguage(otherTitle, Prefs::setOtherLang);
    check();
    storeFormality(homeTitle, homeFormality);
    check();
    storeFormality(otherTitle, otherFormality);
    check();
    HistorySettings::setKeepHistory(keepHistory);
    HistorySettings::setSize(historySize);
    check();
    services().notificationCenter.post(historySettingsChanged);
    // The window stays open saying so: closing it would look like a save.
    const std::optional<std::string> notStoredText = notStored
        ? std::optional(QCoreApplication::translate("UsageText", UsageText::settingsNotStored)
                            .arg(QString::fromStdString(*notStored))
                            .toStdString())
        : std::nullopt;

    // The field was never filled with the stored key, so its emptiness says
    // nothing: clearing the key takes a keyring that answered.
    if (key.empty() && keySource_ != KeySource::Read) {
        if (notStoredText)
            showUsage(*notStoredText);
        else
            refreshUsage();
        if (saved)
            saved(notStoredText ? SaveResult::SettingsNotStored : SaveResult::Saved);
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
        [form, saved, notStoredText](const Outcome& outcome) {
            const auto alive = form.lock();
            if (!alive)
                return;
            SettingsForm& self = **alive;
            if (notStoredText) {
                self.showUsage(*notStoredText);
            } else if (outcome.result == KeySaveResult::Saved) {
                self.showUsageFor(outcome.stored);
            } else {
                // A usage answer would soon cover the refusal, so the refusal stays instead.
                self.showUsage(
                    shownUsageText(outcome.result == KeySaveResult::Locked ? UsageText::keyringLockedNotStored
                                                                           : UsageText::keyNotStored));
            }
            if (!saved)
                return;
            if (notStoredText)
                saved(SaveResult::SettingsNotStored);
            else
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
