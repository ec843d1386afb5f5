/*
 * Decides how a window's program copies and pastes, so that a terminal is not sent the Ctrl+C that
 * would interrupt what runs in it. The window's WM_CLASS is looked up in a table of known names
 * first. If that finds nothing, the process behind the window is examined through /proc, and one
 * that holds the master side of a pseudo-terminal is treated as a terminal.
 */
#include "platform/linux/Terminals.h"

#include "platform/Log.h"
#include "platform/linux/AtomCache.h"
#include "platform/linux/X11Windows.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace parlivo {
namespace {

struct Terminal {
    // Must be written in lower case here, as only the window's side is lowered before the
    // comparison.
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
    // The unsigned char matters: std::tolower is undefined for the negative values a plain char
    // can have.
    std::transform(
        lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string thisHost()
{
    std::array<char, 256> name{};
    // One byte less than the array is offered, so the last zero stays and even a cut-off name is
    // terminated.
    if (gethostname(name.data(), name.size() - 1) != 0)
        return {};
    return name.data();
}

} // namespace

TerminalKind terminalKind(std::string_view instance, std::string_view className)
{
    const auto lowerInstance = lowered(instance);
    const auto lowerClass = lowered(className);
    for (const auto& terminal : terminals) {
        // Whole names are compared, and either part is enough: instance "main" with class "XTerm"
        // becomes "xterm" and gives PrimaryOnly, while "xterm-dev" matches nothing.
        if (terminal.name == lowerInstance || terminal.name == lowerClass)
            return terminal.kind;
    }
    return TerminalKind::NotATerminal;
}

bool holdsPseudoTerminalMaster(pid_t pid)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path openFiles = fs::path("/proc") / std::to_string(pid) / "fd";
    // The error_code forms keep a vanished process or a forbidden folder from throwing. Such an
    // error ends the loop, is logged and counts as no terminal. A single link that cannot be read,
    // such as a file closed meanwhile, is just skipped.
    for (fs::directory_iterator file(openFiles, error), end; !error && file != end; file.increment(error)) {
        std::error_code unreadable;
        const auto target = fs::read_symlink(file->path(), unreadable);
        // The multiplexer is reached as /dev/ptmx or, where that is a link, as
        // the devpts instance's own node.
        if (!unreadable && (target == "/dev/ptmx" || target == "/dev/pts/ptmx"))
            return true;
    }
    if (error)
        qCWarning(lcFocus) << "the open files of process" << pid << "could not be read:" << error.message().c_str();
    return false;
}

TerminalKind terminalKindOf(xcb_connection_t* connection, AtomCache& atoms, xcb_window_t programWindow)
{
    const auto names = windowClass(connection, programWindow);
    if (!names)
        return TerminalKind::NotATerminal;
    if (const auto kind = terminalKind(names->instance, names->className); kind != TerminalKind::NotATerminal)
        return kind;
    const auto pid = cardinalProperty(connection, programWindow, atoms.intern("_NET_WM_PID"));
    auto machine = stringProperty(connection, programWindow, XCB_ATOM_WM_CLIENT_MACHINE);
    // The property may carry a terminating zero, which would make "host\0" differ from "host".
    if (machine && !machine->empty() && machine->back() == '\0')
        machine->pop_back();
    // A process id means something only on the machine that gave it out. For a client on another
    // host, the same number under our /proc would be an unrelated process.
    if (!pid || *pid == 0 || !machine || *machine != thisHost())
        return TerminalKind::NotATerminal;
    // The shortcuts of an unlisted terminal are unknown, so it gets the kind that needs no copy
    // key.
    return holdsPseudoTerminalMaster(static_cast<pid_t>(*pid)) ? TerminalKind::PrimaryOnly : TerminalKind::NotATerminal;
}

} // namespace parlivo
