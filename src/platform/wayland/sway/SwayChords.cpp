#include "platform/wayland/sway/SwayChords.h"

#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <sstream>

namespace parlivo::sway {

namespace {

struct ModifierName {
    std::string_view name;
    std::uint32_t bit;
};

// The names sway reads; the first of each bit is the one we write.
constexpr ModifierName modifierNames[] = {
    {"Mod4", Modifier::Mod4},
    {"Ctrl", Modifier::Control},
    {"Mod1", Modifier::Mod1},
    {"Shift", Modifier::Shift},
    {"Control", Modifier::Control},
    {"Alt", Modifier::Mod1},
    {"Super", Modifier::Mod4},
    {"Lock", Modifier::Lock},
    {"Mod2", Modifier::Mod2},
    {"Mod3", Modifier::Mod3},
    {"Mod5", Modifier::Mod5},
};

std::string lowered(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::optional<std::uint32_t> modifierBit(std::string_view name)
{
    const auto lower = lowered(name);
    for (const auto& modifier : modifierNames) {
        if (lowered(modifier.name) == lower)
            return modifier.bit;
    }
    return std::nullopt;
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> words(std::string_view line)
{
    std::vector<std::string> out;
    std::istringstream stream{std::string(line)};
    for (std::string word; stream >> word;)
        out.push_back(word);
    return out;
}

// In reverse order a name comes before every name it begins, so $mod never
// eats the start of $modifier.
std::string expanded(std::string text, const std::map<std::string, std::string, std::greater<>>& variables)
{
    for (const auto& [name, value] : variables) {
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
            text.replace(at, name.size(), value);
    }
    return text;
}

// The keys of a binding line's arguments: the first word that is no flag.
std::optional<Chord> chordOfBinding(const std::vector<std::string>& arguments, std::size_t from)
{
    for (std::size_t i = from; i < arguments.size(); ++i) {
        if (!arguments[i].starts_with("--"))
            return parseChord(arguments[i]);
    }
    return std::nullopt;
}

} // namespace

Chord chordForShortcut(std::uint32_t keysym, KeyModifiers modifiers)
{
    Chord chord{0, xkb_keysym_to_lower(keysym)};
    if (modifiers.testFlag(KeyModifier::Super))
        chord.modifiers |= Modifier::Mod4;
    if (modifiers.testFlag(KeyModifier::Control))
        chord.modifiers |= Modifier::Control;
    if (modifiers.testFlag(KeyModifier::Alt))
        chord.modifiers |= Modifier::Mod1;
    if (modifiers.testFlag(KeyModifier::Shift))
        chord.modifiers |= Modifier::Shift;
    return chord;
}

std::optional<std::string> chordText(const Chord& chord)
{
    if (chord.keysym == XKB_KEY_NoSymbol)
        return std::nullopt;
    std::array<char, 64> name{};
    const int length = xkb_keysym_get_name(chord.keysym, name.data(), name.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= name.size())
        return std::nullopt;
    const std::string_view key(name.data(), static_cast<std::size_t>(length));
    const bool plain = std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    if (!plain || key.starts_with("0x"))
        return std::nullopt;
    std::string text;
    std::uint32_t written = 0;
    for (const auto& modifier : modifierNames) {
        if ((chord.modifiers & modifier.bit) && !(written & modifier.bit)) {
            text += modifier.name;
            text += '+';
            written |= modifier.bit;
        }
    }
    return text + std::string(key);
}

std::optional<Chord> parseChord(std::string_view text)
{
    Chord chord;
    bool haveKey = false;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find('+', start), text.size());
        const std::string part(text.substr(start, end - start));
        start = end + 1;
        if (part.empty())
            return std::nullopt;
        if (const auto bit = modifierBit(part)) {
            chord.modifiers |= *bit;
            continue;
        }
        if (haveKey)
            return std::nullopt;
        const xkb_keysym_t keysym = xkb_keysym_from_name(part.c_str(), XKB_KEYSYM_CASE_INSENSITIVE);
        if (keysym == XKB_KEY_NoSymbol)
            return std::nullopt;
        chord.keysym = xkb_keysym_to_lower(keysym);
        haveKey = true;
    }
    if (!haveKey)
        return std::nullopt;
    return chord;
}

std::vector<Chord> boundChords(std::string_view config)
{
    enum class Block { Bindings, Other };
    std::vector<Chord> chords;
    std::map<std::string, std::string, std::greater<>> variables;
    std::vector<Block> blocks;
    std::string line;
    std::size_t start = 0;
    while (start < config.size()) {
        const auto end = std::min(config.find('\n', start), config.size());
        std::string_view piece = trimmed(config.substr(start, end - start));
        start = end + 1;
        // A backslash at the end carries the line on.
        if (piece.ends_with('\\')) {
            line.append(piece.substr(0, piece.size() - 1));
            line += ' ';
            continue;
        }
        line.append(piece);
        std::string whole;
        whole.swap(line);
        if (whole.empty() || whole.starts_with('#'))
            continue;
        if (whole == "}") {
            if (!blocks.empty())
                blocks.pop_back();
            continue;
        }
        const auto arguments = words(expanded(whole, variables));
        const bool opens = whole.ends_with('{');
        if (!blocks.empty()) {
            if (blocks.back() == Block::Bindings && !opens) {
                if (auto chord = chordOfBinding(arguments, 0))
                    chords.push_back(*chord);
            }
            if (opens)
                blocks.push_back(Block::Other);
            continue;
        }
        if (opens) {
            blocks.push_back(arguments.front() == "bindsym" ? Block::Bindings : Block::Other);
            continue;
        }
        // The name being set is never itself replaced; its value is.
        const auto raw = words(whole);
        if (raw.size() >= 3 && raw[0] == "set" && raw[1].starts_with('$')) {
            const std::string value = whole.substr(whole.find(raw[1]) + raw[1].size());
            variables[raw[1]] = std::string(trimmed(expanded(value, variables)));
        } else if (arguments.size() >= 2 && arguments[0] == "bindsym") {
            if (auto chord = chordOfBinding(arguments, 1))
                chords.push_back(*chord);
        }
    }
    return chords;
}

} // namespace parlivo::sway
