#include "hotkey/ShortcutSetting.h"

#include "hotkey/LegacyShortcut.h"
#include "hotkey/ShortcutText.h"
#include "platform/api/Log.h"
#include "platform/api/Services.h"
#include "platform/api/UserDefaults.h"

namespace parlivo {

ShortcutSetting::ShortcutSetting(std::string settingsKey, KeyCombination defaultValue, LegacyReader legacy)
    : settingsKey_(std::move(settingsKey))
    , defaultValue_(std::move(defaultValue))
    , legacy_(legacy)
{
}

KeyCombination ShortcutSetting::value() const
{
    UserDefaults& defaults = *services().userDefaults;
    if (defaults.object(settingsKey_)) {
        const auto stored = defaults.stringForKey(settingsKey_);
        if (auto combination = stored ? parseShortcutText(*stored) : std::nullopt)
            return std::move(*combination);
        // Damaged or written by hand: only its size is logged, it may be huge.
        qCWarning(lcHotkey) << "the stored shortcut" << settingsKey_.c_str() << "is no shortcut ("
                            << (stored ? stored->size() : 0) << "bytes); using the default";
        return defaultValue_;
    }
    if (const auto earlier = legacy_ ? legacy_() : std::nullopt) {
        save(*earlier);
        return *earlier;
    }
    return defaultValue_;
}

void ShortcutSetting::save(const KeyCombination& combination) const
{
    services().userDefaults->setString(settingsKey_, shortcutText(combination));
}

const ShortcutSetting& translateShortcut()
{
    static const ShortcutSetting setting("translateShortcut",
        {KeyModifier::Control | KeyModifier::Alt | KeyModifier::Super, "t"}, legacyTranslateShortcut);
    return setting;
}

const ShortcutSetting& areaShortcut()
{
    static const ShortcutSetting setting(
        "areaShortcut", {KeyModifier::Control | KeyModifier::Alt | KeyModifier::Super, "o"});
    return setting;
}

} // namespace parlivo
