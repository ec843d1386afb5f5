#pragma once

#include "platform/api/FocusedProgram.h"

#include <memory>

namespace parlivo {

enum class TerminalKind;
class DataControlPasteboard;
class MainQueue;

namespace wayland {
class WindowList;
class KeyTyper;
} // namespace wayland

// The focused program on a Wayland compositor: the active window from the
// compositor's window list (foreign toplevels on wlroots, KWin's window
// management on KDE Plasma), keys from a virtual keyboard of our own (its own
// modifiers) or KWin's fake input (which releases what the user holds first),
// so the program sees exactly Ctrl+A, Ctrl+C or Ctrl+V whatever the user still
// holds. Terminals are told by app_id, from the same list as on X11: those
// with Ctrl+Shift shortcuts get them; one without a safe copy key gets none,
// and its highlighted text (the primary selection) is read instead. Where the
// compositor lists no windows, every program is taken for no terminal and
// nothing can be given the keyboard back; without a way to type no key is
// sent. A paste into a terminal of the last kind puts the text on the
// primary selection too, and the user's primary selection back once the
// terminal has read it. A window that must first be given the keyboard gets its paste keys a
// moment later, from the main queue.
class WaylandFocusedProgram final : public FocusedProgram {
public:
    WaylandFocusedProgram(MainQueue& mainQueue, wayland::KeyTyper& keyboard, wayland::WindowList& windows,
        DataControlPasteboard& selections);
    ~WaylandFocusedProgram() override;
    WaylandFocusedProgram(const WaylandFocusedProgram&) = delete;
    WaylandFocusedProgram& operator=(const WaylandFocusedProgram&) = delete;

    Window focusedWindow() override;
    void selectAll() override;
    CopyRoute copySelection(std::function<void(std::string)> deliver) override;
    void abandonCopies() override;
    bool isTerminal(Window window) override;
    bool windowExists(Window window) override;
    bool paste(Window window, const std::string& text) override;

private:
    void pressPaste(TerminalKind kind, const std::string& text);
    void lendPrimary(const std::string& text);

    MainQueue& mainQueue_;
    wayland::KeyTyper& keyboard_;
    wayland::WindowList& windows_;
    DataControlPasteboard& selections_;
    // The newest copy's number; queued work finds through it whether this object is still there.
    std::shared_ptr<std::uint64_t> copies_;
};

} // namespace parlivo
