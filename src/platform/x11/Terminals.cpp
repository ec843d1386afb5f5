#include "platform/x11/Terminals.h"

#include "platform/api/Log.h"
#include "platform/x11/AtomCache.h"
#include "platform/x11/X11Windows.h"

#include <array>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace parlivo {
namespace {

std::string thisHost()
{
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0)
        return {};
    return name.data();
}

} // namespace

bool holdsPseudoTerminalMaster(pid_t pid)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path openFiles = fs::path("/proc") / std::to_string(pid) / "fd";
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
    if (machine && !machine->empty() && machine->back() == '\0')
        machine->pop_back();
    if (!pid || *pid == 0 || !machine || *machine != thisHost())
        return TerminalKind::NotATerminal;
    return holdsPseudoTerminalMaster(static_cast<pid_t>(*pid)) ? TerminalKind::PrimaryOnly : TerminalKind::NotATerminal;
}

} // namespace parlivo
