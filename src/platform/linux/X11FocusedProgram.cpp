/*
 * Makes the program that has the keyboard select, copy or paste by sending it synthetic key
 * presses through XTest. Each action finds the focused window, asks terminalKindOf() what kind of
 * program it is and picks the keys to suit. Keys go to whatever has the focus at that moment, so
 * paste() first makes sure it is the target. Terminals without a copy key are read through their
 * PRIMARY selection instead.
 */
#include "platform/linux/X11FocusedProgram.h"

#include "platform/Log.h"
#include "platform/linux/PrimarySelectionReader.h"
#include "platform/linux/Terminals.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11Keyboard.h"
#include "platform/linux/X11Windows.h"
#include "platform/linux/XTestKeys.h"

#include <QClipboard>
#include <QGuiApplication>

#include <X11/keysym.h>

namespace parlivo {
namespace {

// Each key pairs a keysym with its X keycode on a US keyboard, which is the evdev code plus 8: C
// is 46 there, so 54 here.
constexpr Key controlKey{XK_Control_L, 37};
constexpr Key shiftKey{XK_Shift_L, 50};
constexpr Key insertKey{XK_Insert, 118};
constexpr Key aKey{XK_a, 38};
constexpr Key cKey{XK_c, 54};
constexpr Key vKey{XK_v, 55};

// Presses `keys` for the focused window, once the user's held keys are up.
void pressForFocusedWindow(xcb_connection_t* connection, std::initializer_list<Key> keys)
{
    const X11Keyboard keyboard(connection);
    if (!keyboard.valid()) {
        qCWarning(lcFocus) << "the keyboard could not be read: no key was sent";
        return;
    }
    XTestKeys poster(connection, keyboard);
    // Must precede the chord: a Shift still held down would turn Ctrl+C into Ctrl+Shift+C.
    poster.releaseHeldKeys();
    poster.chord(keys);
    // xcb buffers requests, so without the flush the key events could wait here unsent.
    xcb_flush(connection);
}

} // namespace

X11FocusedProgram::X11FocusedProgram()
    : connection_(qtX11Connection())
    , atoms_(connection_)
{
    // Exists only with a connection. copySelection() uses it unchecked, as without a connection
    // focusedWindow() gives noWindow and the copy ends early.
    if (connection_)
        primary_ = std::make_unique<PrimarySelectionReader>();
}

X11FocusedProgram::~X11FocusedProgram() = default;

FocusedProgram::Window X11FocusedProgram::focusedWindow()
{
    if (!connection_)
        return noWindow;
    const auto focus = inputFocus(connection_);
    if (focus == XCB_NONE || focus == rootWindow(connection_))
        return noWindow;
    // A client that names none of its windows is still a window to come back to.
    const auto program = programWindowOf(connection_, focus);
    return program != XCB_NONE ? program : focus;
}

void X11FocusedProgram::selectAll()
{
    const auto window = static_cast<xcb_window_t>(focusedWindow());
    if (window == XCB_NONE)
        return;
    // Select-all has no terminal equivalent, and Ctrl+A means something to the
    // shell or to screen: nothing is sent.
    if (terminalKindOf(connection_, atoms_, window) == TerminalKind::NotATerminal)
        pressForFocusedWindow(connection_, {controlKey, aKey});
}

// The route tells the caller where the text will turn up. With Clipboard, `deliver` is not called
// and the text is to be expected on the clipboard; with Direct, it comes through `deliver`.
FocusedProgram::CopyRoute X11FocusedProgram::copySelection(std::function<void(std::string)> deliver)
{
    const auto window = static_cast<xcb_window_t>(focusedWindow());
    if (window == XCB_NONE) {
        qCWarning(lcCapture) << "no window has the keyboard: nothing was asked to copy";
        return CopyRoute::Clipboard;
    }
    qCDebug(lcCapture) << "asking window" << Qt::hex << window << "for its selection";
    switch (terminalKindOf(connection_, atoms_, window)) {
    case TerminalKind::NotATerminal:
        pressForFocusedWindow(connection_, {controlKey, cKey});
        return CopyRoute::Clipboard;
    case TerminalKind::ShiftShortcuts:
        pressForFocusedWindow(connection_, {controlKey, shiftKey, cKey});
        return CopyRoute::Clipboard;
    case TerminalKind::PrimaryOnly:
        // PRIMARY of another program: nothing is highlighted in this one.
        if (!primary_->requestFrom(window, deliver))
            deliver({});
        return CopyRoute::Direct;
    }
    return CopyRoute::Clipboard;
}

void X11FocusedProgram::abandonCopies()
{
    // Only reads of PRIMARY can be called off; a copy key already pressed cannot be taken back.
    if (primary_)
        primary_->abandon();
}

// `text` is used only for PrimaryOnly terminals. For the others the clipboard must already hold
// it, since their paste keys read from there. True means the target had the keyboard; whether the
// program took the text is not checked.
bool X11FocusedProgram::paste(Window target, const std::string& text)
{
    const auto window = static_cast<xcb_window_t>(target);
    if (!connection_ || window == XCB_NONE)
        return false;
    if (focusedWindow() != target
        && !giveKeyboardTo(connection_, atoms_.intern("_NET_ACTIVE_WINDOW"), window, window)) {
        qCWarning(lcFocus) << "window" << Qt::hex << window << "could not get the keyboard back: nothing pasted";
        return false;
    }
    switch (terminalKindOf(connection_, atoms_, window)) {
    case TerminalKind::NotATerminal:
        pressForFocusedWindow(connection_, {controlKey, vKey});
        break;
    case TerminalKind::ShiftShortcuts:
        pressForFocusedWindow(connection_, {controlKey, shiftKey, vKey});
        break;
    case TerminalKind::PrimaryOnly:
        // Shift+Insert pastes PRIMARY in some such programs and CLIPBOARD in
        // others: the text is on both.
        QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Selection);
        pressForFocusedWindow(connection_, {shiftKey, insertKey});
        break;
    }
    return true;
}

} // namespace parlivo
