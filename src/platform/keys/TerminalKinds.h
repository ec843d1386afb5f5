#pragma once

#include <string_view>

namespace parlivo {

// How a terminal emulator copies and pastes. A terminal must never get a
// synthetic Ctrl+C: it would interrupt the program running in it.
enum class TerminalKind {
    NotATerminal,
    ShiftShortcuts, // Ctrl+Shift+C copies, Ctrl+Shift+V pastes
    // No copy key that is safe to send: the selection is read from PRIMARY, and
    // Shift+Insert pastes (PRIMARY or CLIPBOARD, depending on the program).
    PrimaryOnly,
};

// The kind of the terminals we know by name, from the two parts of their
// WM_CLASS (a Wayland window's app_id stands for both); NotATerminal for any
// other name.
TerminalKind terminalKind(std::string_view instance, std::string_view className);

} // namespace parlivo
