#include "hotkey/Hotkey.h"

#include "platform/KeyCodes.h"
#include "platform/Log.h"
#include "platform/ModifierState.h"
#include "platform/Services.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QString>

#include <limits>

namespace parlivo::Hotkey {

namespace {

constexpr const char* keyCodeKey = "hotKeyCode";
constexpr const char* modsKey = "hotKeyMods";
constexpr const char* labelKey = "hotKeyLabel";
// Four glyphs and a key's name fit many times over. A longer label comes from
// a damaged or hostile settings file and would stretch every window showing it.
constexpr std::size_t longestLabel = 64;

std::optional<std::uint32_t> storedUnsigned(const char* key)
{
    const auto stored = services().userDefaults->integerForKey(key);
    if (!stored || *stored < 0 || *stored > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(*stored);
}

struct Modifier {
    std::uint64_t flag;
    std::uint32_t mask;
    const char* glyph;
};

// In the order the glyphs are written.
constexpr Modifier modifiers[] = {
    {ModifierFlag::Control, Mask::Control, "⌃"},
    {ModifierFlag::Option, Mask::Option, "⌥"},
    {ModifierFlag::Shift, Mask::Shift, "⇧"},
    {ModifierFlag::Command, Mask::Command, "⌘"},
};

struct NamedKey {
    std::uint32_t keyCode;
    const char* name;
};

constexpr NamedKey namedKeys[] = {
    {122, "F1"},
    {120, "F2"},
    {99, "F3"},
    {118, "F4"},
    {96, "F5"},
    {97, "F6"},
    {98, "F7"},
    {100, "F8"},
    {101, "F9"},
    {109, "F10"},
    {103, "F11"},
    {111, "F12"},
    {36, "↩"},
    {48, "⇥"},
    {49, "Space"},
    {123, "←"},
    {124, "→"},
    {125, "↓"},
    {126, "↑"},
};

} // namespace

std::uint32_t keyCode()
{
    return storedUnsigned(keyCodeKey).value_or(defaultKeyCode);
}

void setKeyCode(std::uint32_t keyCode)
{
    services().userDefaults->setInteger(keyCodeKey, keyCode);
}

std::uint32_t carbonMods()
{
    const auto stored = storedUnsigned(modsKey);
    return stored && *stored != 0 ? *stored : defaultCarbonMods;
}

void setCarbonMods(std::uint32_t mods)
{
    services().userDefaults->setInteger(modsKey, mods);
}

std::string label()
{
    auto stored = services().userDefaults->stringForKey(labelKey);
    if (!stored)
        return defaultLabel;
    if (stored->size() > longestLabel) {
        qCWarning(lcHotkey) << "the stored shortcut label is" << stored->size() << "bytes long; using the default";
        return defaultLabel;
    }
    return std::move(*stored);
}

void setLabel(const std::string& label)
{
    services().userDefaults->setString(labelKey, label);
}

void save(std::uint32_t keyCode, std::uint32_t mods, const std::string& label)
{
    setKeyCode(keyCode);
    setCarbonMods(mods);
    setLabel(label);
}

void reset()
{
    UserDefaults& defaults = *services().userDefaults;
    defaults.removeObject(keyCodeKey);
    defaults.removeObject(modsKey);
    defaults.removeObject(labelKey);
}

std::uint32_t carbonModsFrom(std::uint64_t modifierFlags)
{
    std::uint32_t mask = 0;
    for (const Modifier& modifier : modifiers)
        if (modifierFlags & modifier.flag)
            mask |= modifier.mask;
    return mask;
}

std::string symbols(std::uint64_t modifierFlags)
{
    std::string glyphs;
    for (const Modifier& modifier : modifiers)
        if (modifierFlags & modifier.flag)
            glyphs += modifier.glyph;
    return glyphs;
}

std::string keyName(std::uint32_t keyCode, const std::optional<std::string>& charactersIgnoringModifiers)
{
    for (const NamedKey& key : namedKeys)
        if (key.keyCode == keyCode)
            return key.name;
    if (!charactersIgnoringModifiers)
        return "?";
    return QString::fromStdString(*charactersIgnoringModifiers).toUpper().toStdString();
}

std::string displayLabel(std::uint32_t keyCode, std::uint32_t mods)
{
    struct Named {
        std::uint32_t mask;
        const char* name;
    };
    // GTK's order: the order GNOME and Xfce show shortcuts in; their names
    // as the desktop writes them in the user's language ("Strg" in German).
    constexpr Named named[] = {
        {Mask::Shift, QT_TRANSLATE_NOOP("Hotkey", "Shift")},
        {Mask::Control, QT_TRANSLATE_NOOP("Hotkey", "Ctrl")},
        {Mask::Option, QT_TRANSLATE_NOOP("Hotkey", "Alt")},
        {Mask::Command, QT_TRANSLATE_NOOP("Hotkey", "Super")},
    };
    std::string label;
    for (const Named& modifier : named)
        if (mods & modifier.mask)
            label += QCoreApplication::translate("Hotkey", modifier.name).toStdString() + "+";
    KeyCodes* keyCodes = services().keyCodes;
    return label + (keyCodes ? keyCodes->keyLabel(keyCode) : "?");
}

std::string displayLabel()
{
    return displayLabel(keyCode(), carbonMods());
}

} // namespace parlivo::Hotkey
