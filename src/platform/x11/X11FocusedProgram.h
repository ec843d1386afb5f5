#pragma once

#include "platform/api/FocusedProgram.h"
#include "platform/x11/AtomCache.h"

#include <xcb/xcb.h>

#include <memory>

namespace parlivo {

class PrimarySelectionReader;

// The focused program of an X display: the keyboard focus's top-level window
// and keys posted through XTest, on Qt's connection (a keyboard grab of ours
// can only be ended there), and PRIMARY read on a connection of its own.
//
// Programs get exactly Ctrl+A, Ctrl+C and Ctrl+V: every key the user still
// holds is released first (a held Alt or Super would turn Ctrl+C into another
// shortcut) and is not pressed again. Terminals on our list get their own copy
// and paste keys; a terminal without a safe copy key (xterm, and any program
// found to be a terminal only by its pseudo-terminal) gets no key for the copy:
// its PRIMARY selection is read instead, when its own client owns it, and a
// paste puts the text on PRIMARY as well before Shift+Insert. Without an X
// server nothing is posted and no window has the focus.
class X11FocusedProgram final : public FocusedProgram {
public:
    X11FocusedProgram();
    ~X11FocusedProgram() override;
    X11FocusedProgram(const X11FocusedProgram&) = delete;
    X11FocusedProgram& operator=(const X11FocusedProgram&) = delete;

    Window focusedWindow() override;
    void selectAll() override;
    CopyRoute copySelection(std::function<void(std::string)> deliver) override;
    void abandonCopies() override;
    bool readHighlighted(Window window, std::function<void(std::string)> deliver) override;
    bool isTerminal(Window window) override;
    bool windowExists(Window window) override;
    bool paste(Window window, const std::string& text) override;

private:
    xcb_connection_t* connection_;
    AtomCache atoms_;
    std::unique_ptr<PrimarySelectionReader> primary_;
};

} // namespace parlivo
