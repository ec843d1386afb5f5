#include "platform/linux/Terminals.h"

#include "platform/linux/X11Connection.h"
#include "platform/linux/X11Windows.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace parlivo {
namespace {

struct Terminal {
    std::string_view name; // lower-case WM_CLASS instance or class
    TerminalKind kind;
};

// Every terminal we know of, under the names its windows carry.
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
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The focus is often on a child of the client window (or, with some window
// managers, on a frame around it): the nearest ancestor with a WM_CLASS is the
// program's window.
TerminalKind kindOfAncestors(xcb_connection_t* connection, xcb_window_t window)
{
    const auto root = rootWindow(connection);
    for (int depth = 0; depth < 8 && window != XCB_WINDOW_NONE && window != root; ++depth) {
        if (const auto names = windowClass(connection, window))
            return terminalKind(names->instance, names->className);
        XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree)
            break;
        window = tree->parent;
    }
    return TerminalKind::NotATerminal;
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

TerminalKind focusedTerminal(xcb_connection_t* connection)
{
    XcbReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    if (!focus || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return TerminalKind::NotATerminal;
    return kindOfAncestors(connection, focus->focus);
}

} // namespace parlivo
