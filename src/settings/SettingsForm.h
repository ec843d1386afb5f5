#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace parlivo {

// What the settings window shows, without the widgets, and the rules for
// filling it from the stores and saving it back. The window mirrors these
// fields: it copies its controls in before acting and the fields out after.
class SettingsForm {
public:
    struct Shortcut {
        std::uint32_t keyCode = 0;
        std::uint32_t carbonMods = 0;
        std::string label;

        bool operator==(const Shortcut&) const = default;
    };

    enum class SaveResult {
        Saved,
        // A non-empty key was refused by the keyring; everything else was saved.
        KeyNotStored,
    };

    // Filled as the window is when it is built: the stored key, the persisted
    // shortcut, and each language found by its name or its code.
    SettingsForm();
    SettingsForm(const SettingsForm&) = delete;
    SettingsForm& operator=(const SettingsForm&) = delete;

    // Refilled as the window is each time it is shown: the stored key and the
    // persisted shortcut, and each language found by its code alone; a stored
    // value that names no language keeps the title shown now.
    void loadForShow();

    // The default shortcut, not yet stored.
    void resetShortcut();

    // Stores the trimmed key, the shortcut and both languages, posts
    // "HotkeyChanged" once and refreshes the usage line, whether or not anything
    // changed. A key the keyring refused is shown on the usage line instead.
    SaveResult save();

    // Asks DeepL for the stored key's allowance (not the key text shown here)
    // and shows "Checking…" until the answer arrives on the main queue. An
    // answer that arrives after the form is gone is dropped.
    void refreshUsage();

    std::string keyText;
    // The selected pop-up titles: a language's display name, or anything the
    // pop-up held; nothing when no item is selected.
    std::optional<std::string> homeTitle;
    std::optional<std::string> otherTitle;
    Shortcut shortcut;

    const std::string& usageText() const { return usageText_; }
    // Told, on the main thread, each time the usage text changes.
    std::function<void()> onUsageChange;

private:
    void showUsage(std::string text);

    std::string usageText_;
    // Pending answers hold this weakly, so they cannot outlive the form.
    std::shared_ptr<SettingsForm*> self_;
};

} // namespace parlivo
