#include "hotkey/ShortcutText.h"

#include <algorithm>
#include <cctype>

namespace parlivo {

namespace {

struct NamedModifier {
    KeyModifier modifier;
    std::string_view name;
};

// In the order they are written.
constexpr NamedModifier modifierNames[] = {
    {KeyModifier::Shift, "Shift"},
    {KeyModifier::Control, "Ctrl"},
    {KeyModifier::Alt, "Alt"},
    {KeyModifier::Super, "Super"},
};

constexpr std::size_t longestKeyName = 64;

bool sameLetters(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<KeyModifier> modifierNamed(std::string_view name)
{
    if (sameLetters(name, "Control"))
        return KeyModifier::Control;
    for (const NamedModifier& named : modifierNames)
        if (sameLetters(name, named.name))
            return named.modifier;
    return std::nullopt;
}

bool isKeyName(std::string_view name)
{
    return !name.empty() && name.size() <= longestKeyName && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

} // namespace

std::string shortcutText(const KeyCombination& combination)
{
    std::string text;
    for (const NamedModifier& named : modifierNames)
        if (combination.modifiers.testFlag(named.modifier))
            text.append(named.name).append("+");
    return text + combination.key;
}

std::optional<KeyCombination> parseShortcutText(std::string_view text)
{
    KeyCombination combination;
    for (auto plus = text.find('+'); plus != std::string_view::npos; plus = text.find('+')) {
        const auto modifier = modifierNamed(text.substr(0, plus));
        if (!modifier)
            return std::nullopt;
        combination.modifiers |= *modifier;
        text.remove_prefix(plus + 1);
    }
    if (!isKeyName(text))
        return std::nullopt;
    combination.key = text;
    return combination;
}

} // namespace parlivo
