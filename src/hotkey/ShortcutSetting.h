#pragma once

#include "platform/api/KeyCombination.h"

#include <optional>
#include <string>

namespace parlivo {

// A global shortcut the user picks, kept in the user-defaults store under a
// key of its own in the form of ShortcutText.h. Every read asks the store.
class ShortcutSetting {
public:
    // Reads what an earlier version stored in other entries, or nothing.
    using LegacyReader = std::optional<KeyCombination> (*)();

    ShortcutSetting(std::string settingsKey, KeyCombination defaultValue, LegacyReader legacy = nullptr);

    const std::string& settingsKey() const { return settingsKey_; }
    const KeyCombination& defaultValue() const { return defaultValue_; }

    // The stored combination, or the default when what is stored is no
    // shortcut. While the key is absent, the earlier version's entries are
    // read once: what they hold is stored under the key, and they stay.
    KeyCombination value() const;

    // Announcing the change is the caller's task.
    void save(const KeyCombination& combination) const;

private:
    std::string settingsKey_;
    KeyCombination defaultValue_;
    LegacyReader legacy_;
};

// The shortcut that translates the selection ("translateShortcut"), by
// default Ctrl+Alt+Super+T.
const ShortcutSetting& translateShortcut();

// The shortcut that reads a screen area and translates its text
// ("areaShortcut"), by default Ctrl+Alt+Super+O.
const ShortcutSetting& areaShortcut();

} // namespace parlivo
