#pragma once

#include "platform/FocusedProgram.h"

#include <memory>

namespace parlivo {

class DataControlPasteboard;
class MainQueue;

namespace wayland {
class ForeignToplevels;
class VirtualKeyboard;
} // namespace wayland

// The focused program of a wlroots compositor: the active window from the
// foreign-toplevel list, keys from our own virtual keyboard. That keyboard has
// modifiers of its own, so the program sees exactly Ctrl+A, Ctrl+C or Ctrl+V
// whatever the user still holds. Terminals are told by app_id, from the same
// list as on X11: those with Ctrl+Shift shortcuts get them; one without a safe
// copy key gets none, and its highlighted text (the primary selection) is read
// instead. Where the compositor lists no windows, every program is taken for
// no terminal and nothing can be given the keyboard back; without a virtual
// keyboard no key is sent.
class WaylandFocusedProgram final : public FocusedProgram {
public:
    WaylandFocusedProgram(MainQueue& mainQueue, wayland::VirtualKeyboard& keyboard, wayland::ForeignToplevels& windows,
        DataControlPasteboard& selections);
    ~WaylandFocusedProgram() override;
    WaylandFocusedProgram(const WaylandFocusedProgram&) = delete;
    WaylandFocusedProgram& operator=(const WaylandFocusedProgram&) = delete;

    Window focusedWindow() override;
    void selectAll() override;
    CopyRoute copySelection(std::function<void(std::string)> deliver) override;
    void abandonCopies() override;
    bool paste(Window window, const std::string& text) override;

private:
    MainQueue& mainQueue_;
    wayland::VirtualKeyboard& keyboard_;
    wayland::ForeignToplevels& windows_;
    DataControlPasteboard& selections_;
    std::shared_ptr<std::uint64_t> copies_; // the newest copy's number; queued deliveries check it
};

} // namespace parlivo
