#pragma once

#include "platform/keys/TerminalKinds.h"

#include <xcb/xcb.h>

#include <sys/types.h>

namespace parlivo {

class AtomCache;

// Whether the process `pid` holds the master side of a pseudo-terminal, as
// every terminal emulator does: /dev/ptmx among its open files. False for a
// process gone or not ours to look into.
bool holdsPseudoTerminalMaster(pid_t pid);

// The kind of terminal `programWindow` (a window with WM_CLASS) belongs to:
// the named kind when its class is on our list; otherwise PrimaryOnly when the
// window's process, on this host by WM_CLIENT_MACHINE and found by
// _NET_WM_PID, holds a pseudo-terminal. A program found that way may be an
// editor with a terminal panel as well: nothing but PRIMARY is safe there.
// A window of another host or without a pid counts only by its name.
TerminalKind terminalKindOf(xcb_connection_t* connection, AtomCache& atoms, xcb_window_t programWindow);

} // namespace parlivo
