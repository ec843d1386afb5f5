#include "platform/keys/TerminalKinds.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace parlivo {
namespace {

struct Terminal {
    std::string_view name; // lower-case WM_CLASS instance or class
    TerminalKind kind;
};

// The terminals whose keys we know, under the names their windows carry.
constexpr Terminal terminals[] = {
    {"xterm", TerminalKind::PrimaryOnly},
    {"uxterm", TerminalKind::PrimaryOnly},
    {"urxvt", TerminalKind::PrimaryOnly},
    {"rxvt", TerminalKind::PrimaryOnly},
    {"gnome-terminal", TerminalKind::ShiftShortcuts},
    {"gnome-terminal-server", TerminalKind::ShiftShortcuts},
    {"konsole", TerminalKind::ShiftShortcuts},
    {"xfce4-terminal", TerminalKind::ShiftShortcuts},
    {"tilix", TerminalKind::ShiftShortcuts},
    {"terminator", TerminalKind::ShiftShortcuts},
    {"alacritty", TerminalKind::ShiftShortcuts},
    {"kitty", TerminalKind::ShiftShortcuts},
    {"lxterminal", TerminalKind::ShiftShortcuts},
    {"mate-terminal", TerminalKind::ShiftShortcuts},
    {"qterminal", TerminalKind::ShiftShortcuts},
    {"st", TerminalKind::ShiftShortcuts},
    {"st-256color", TerminalKind::ShiftShortcuts},
    {"foot", TerminalKind::ShiftShortcuts},
    {"footclient", TerminalKind::ShiftShortcuts},
    {"wezterm", TerminalKind::ShiftShortcuts},
    {"org.wezfurlong.wezterm", TerminalKind::ShiftShortcuts},
};

std::string lowered(std::string_view text)
{
    std::string lower(text);
    std::transform(
        lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

TerminalKind terminalKind(std::string_view instance, std::string_view className)
{
    const auto lowerInstance = lowered(instance);
    const auto lowerClass = lowered(className);
    for (const auto& terminal : terminals) {
        if (terminal.name == lowerInstance || terminal.name == lowerClass)
            return terminal.kind;
    }
    return TerminalKind::NotATerminal;
}

} // namespace parlivo
