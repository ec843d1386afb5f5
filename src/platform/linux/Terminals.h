#pragma once

#include <xcb/xcb.h>

#include <string_view>

namespace parlivo {

// How a terminal emulator copies and pastes. A terminal must never get a
// synthetic Ctrl+C: it would interrupt the program running in it.
enum class TerminalKind {
    NotATerminal,
    ShiftShortcuts, // Ctrl+Shift+C copies, Ctrl+Shift+V pastes
    PrimaryOnly, // no copy key; the selection is PRIMARY, Shift+Insert pastes PRIMARY
};

// The kind of terminal a window belongs to, from the two parts of its WM_CLASS.
TerminalKind terminalKind(std::string_view instance, std::string_view className);

// The kind of terminal that has the keyboard focus now.
TerminalKind focusedTerminal(xcb_connection_t* connection);

} // namespace parlivo
