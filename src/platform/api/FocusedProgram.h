#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace parlivo {

// The program the user works in: the one whose window has the keyboard focus.
// It is asked to select all, to copy its selection and to paste, each in the
// way that program takes it. A terminal never gets Ctrl+C (it would interrupt
// the program running in it): it gets its own keys, or no key at all and its
// selection is read directly. Main thread only.
class FocusedProgram {
public:
    // One window of the desktop, only meaningful to this service. Windows of
    // one program compare equal only when they are the same window.
    using Window = std::uint64_t;
    static constexpr Window noWindow = 0;

    // How the selection of copySelection() reaches the caller.
    enum class CopyRoute {
        // The program was asked to copy: its text shows up on the clipboard
        // some time later, or never (nothing selected, the keys not taken).
        Clipboard,
        // The program was not sent a key: its selection is read directly and
        // handed to `deliver`, once, if it has one. Nothing touches the
        // clipboard on this route.
        Direct,
    };

    virtual ~FocusedProgram() = default;

    // The window that has the keyboard focus now, as the program's top-level
    // window; noWindow when the focus is on no program's window or nothing can
    // be asked (no display).
    virtual Window focusedWindow() = 0;

    // Makes the focused program select all of its text. A terminal gets
    // nothing: no select-all key spares the shell. Nothing is reported back.
    virtual void selectAll() = 0;

    // Asks the focused program for its selection. Keys the user still holds
    // are released first, so the program sees exactly the copy key. On the
    // Direct route `deliver` runs on the main thread with the selected text
    // (empty when nothing is selected there), at most once, possibly before
    // copySelection() returns, and never after abandonCopies() or a newer
    // copySelection(). Without a display nothing is sent and the route
    // is Clipboard, on which nothing will change.
    virtual CopyRoute copySelection(std::function<void(std::string)> deliver) = 0;

    // Forgets every copy not delivered yet: a late answer is dropped.
    virtual void abandonCopies() = 0;

    // Reads what `window` has highlighted without a key and without the
    // clipboard (on X11 its PRIMARY selection, when its own client owns it):
    // `deliver` runs on the main thread with the text, at most once and never
    // after abandonCopies(). False, with nothing asked, where that cannot be
    // read; by default it never can.
    // By value: implementations keep the callback. NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual bool readHighlighted(Window /*window*/, std::function<void(std::string)> /*deliver*/) { return false; }

    // Whether `window` is a terminal emulator's, where what is pasted is
    // typed at a prompt.
    virtual bool isTerminal(Window window) = 0;

    // Whether `window` is still on the desktop; false for noWindow and
    // where nothing can be asked.
    virtual bool windowExists(Window window) = 0;

    // Pastes `text`, which the caller has just put on the clipboard, into
    // `window`, giving that window the keyboard first if another one has it.
    // The focus is looked at once more right before the keys go out. False,
    // with nothing pasted, when `window` is gone or cannot get the keyboard,
    // when another window takes the keyboard before the keys, or when it is
    // noWindow.
    virtual bool paste(Window window, const std::string& text) = 0;
};

} // namespace parlivo
