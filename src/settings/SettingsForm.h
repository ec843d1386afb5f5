#pragma once

#include "platform/api/KeyCombination.h"
#include "translation/Formality.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace parlivo {

struct StoredKey;

// What the settings window shows, without the widgets, and the rules for
// filling it from the stores and saving it back. The window mirrors these
// fields: it copies its controls in before acting and the fields out after.
class SettingsForm {
public:
    enum class SaveResult {
        Saved,
        // A non-empty key was refused by the keyring; everything else was saved.
        KeyNotStored,
        // The shortcut or the languages could not be written (a full disk):
        // the stored ones are those of before.
        SettingsNotStored,
    };

    // Filled as the window is when it is built: the persisted shortcut and
    // each language found by its name or its code. The key is not read here:
    // it arrives with the first loadForShow().
    SettingsForm();
    SettingsForm(const SettingsForm&) = delete;
    SettingsForm& operator=(const SettingsForm&) = delete;

    // Refilled as the window is each time it is shown: the persisted shortcut,
    // and each language found by its code alone; a stored value that names no
    // language keeps the title shown now. The key is read from the keyring in
    // the background: keyText is empty and keySource() Loading until it
    // arrives (onKeyLoaded), and the usage line is then filled from that same
    // read.
    void loadForShow();

    enum class KeySource {
        NotLoaded,
        Loading,
        // keyText is the stored key, or empty because there is none.
        Read,
        // The keyring did not give the key: keyText is empty, the key may exist.
        Unread,
    };
    KeySource keySource() const { return keySource_; }

    // The default shortcut, not yet stored.
    void resetShortcut();
    void resetAreaShortcut();

    // Stores both shortcuts, both languages and the history's settings, posts
    // "HotkeyChanged" and "HistorySettingsChanged" once each, and
    // stores the trimmed key in the background, whether or not anything
    // changed; `saved` runs on the main queue once the key is settled, and the
    // usage line is refreshed for the key then stored. An empty key removes the
    // stored one, unless the keyring could not be read when the window was
    // shown: then the field was never filled, and the stored key stays. A key
    // the keyring refused is shown on the usage line instead.
    void save(const std::function<void(SaveResult)>& saved = {});

    // Asks DeepL for the stored key's allowance (not the key text shown here)
    // and shows "Checking…" until the answer arrives on the main queue. An
    // answer that arrives after the form is gone is dropped.
    void refreshUsage();

    std::string keyText;
    // The selected pop-up titles: a language's display name, or anything the
    // pop-up held; nothing when no item is selected.
    std::optional<std::string> homeTitle;
    std::optional<std::string> otherTitle;
    // The formality for each chosen language, stored with that language when
    // DeepL has one for it (supportsFormality), and read with it.
    Formality homeFormality = Formality::Default;
    Formality otherFormality = Formality::Default;
    KeyCombination shortcut;
    // The screen area's shortcut.
    KeyCombination areaShortcut;
    // "Keep a history of translations", and how many.
    bool keepHistory = true;
    int historySize = 0;

    // Whether the language a pop-up title names takes a formality.
    static bool titleHasFormality(const std::optional<std::string>& title);
    // The formality stored for the language a title names.
    static Formality storedFormality(const std::optional<std::string>& title);
    // The code of the language a title names, when it names one.
    static std::optional<std::string> codeOfTitle(const std::optional<std::string>& title);

    // The line under the shortcut that says how this desktop takes it, in
    // English (the window translates it); null where it is the X server's,
    // the usual way that needs no word.
    const char* shortcutPathText() const { return shortcutPathText_; }

    const std::string& usageText() const { return usageText_; }
    // Told, on the main thread, each time the usage text changes.
    std::function<void()> onUsageChange;
    // Told, on the main thread, when the key read by loadForShow() arrives.
    std::function<void()> onKeyLoaded;

private:
    void showUsage(std::string text);
    void showUsageFor(const StoredKey& stored);

    const char* shortcutPathText_;
    std::string usageText_;
    KeySource keySource_ = KeySource::NotLoaded;
    // Pending answers hold this weakly, so they cannot outlive the form.
    std::shared_ptr<SettingsForm*> self_;
};

} // namespace parlivo
