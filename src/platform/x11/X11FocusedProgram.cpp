#include "platform/x11/X11FocusedProgram.h"

#include "platform/api/Log.h"
#include "platform/x11/PrimarySelectionReader.h"
#include "platform/x11/Terminals.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Keyboard.h"
#include "platform/x11/X11Windows.h"
#include "platform/x11/XTestKeys.h"

#include <QClipboard>
#include <QGuiApplication>

#include <X11/keysym.h>

#include <cstdlib>

namespace parlivo {
namespace {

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
    poster.releaseHeldKeys();
    poster.chord(keys);
    xcb_flush(connection);
}

// The top-level window of the keyboard focus; XCB_NONE when no program's window has it.
xcb_window_t focusedProgramWindow(xcb_connection_t* connection)
{
    const auto focus = inputFocus(connection);
    if (focus == XCB_NONE || focus == rootWindow(connection))
        return XCB_NONE;
    // A client that names none of its windows is still a window to come back to.
    const auto program = programWindowOf(connection, focus);
    return program != XCB_NONE ? program : focus;
}

// Presses `keys` for `window` alone: the server serves no other client from
// the look at the focus until the keys are out, so none can take the keyboard
// in between. False, with nothing pressed, when another window has it.
bool pressForWindow(xcb_connection_t* connection, xcb_window_t window, std::initializer_list<Key> keys)
{
    const X11Keyboard keyboard(connection);
    if (!keyboard.valid()) {
        qCWarning(lcFocus) << "the keyboard could not be read: no key was sent";
        return false;
    }
    XTestKeys poster(connection, keyboard);
    poster.releaseHeldKeys();
    xcb_grab_server(connection);
    const auto focused = focusedProgramWindow(connection);
    if (focused == window)
        poster.chord(keys);
    xcb_ungrab_server(connection);
    xcb_flush(connection);
    if (focused != window) {
        qCWarning(lcFocus) << "window" << Qt::hex << focused << "took the keyboard from" << window
                           << "just before the keys: nothing pasted";
        return false;
    }
    return true;
}

} // namespace

X11FocusedProgram::X11FocusedProgram()
    : connection_(qtX11Connection())
    , atoms_(connection_)
{
    if (connection_)
        primary_ = std::make_unique<PrimarySelectionReader>();
}

X11FocusedProgram::~X11FocusedProgram() = default;

FocusedProgram::Window X11FocusedProgram::focusedWindow()
{
    return connection_ ? focusedProgramWindow(connection_) : noWindow;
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
    if (primary_)
        primary_->abandon();
}

bool X11FocusedProgram::readHighlighted(Window window, std::function<void(std::string)> deliver)
{
    return primary_ && window != noWindow
        && primary_->requestFrom(static_cast<xcb_window_t>(window), std::move(deliver));
}

bool X11FocusedProgram::isTerminal(Window window)
{
    return connection_ && window != noWindow
        && terminalKindOf(connection_, atoms_, static_cast<xcb_window_t>(window)) != TerminalKind::NotATerminal;
}

bool X11FocusedProgram::windowExists(Window window)
{
    if (!connection_ || window == noWindow)
        return false;
    // A window destroyed since has no attributes: the server answers with an error.
    xcb_generic_error_t* error = nullptr;
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, static_cast<xcb_window_t>(window)), &error);
    const bool exists = reply != nullptr;
    std::free(reply);
    std::free(error);
    return exists;
}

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
        return pressForWindow(connection_, window, {controlKey, vKey});
    case TerminalKind::ShiftShortcuts:
        return pressForWindow(connection_, window, {controlKey, shiftKey, vKey});
    case TerminalKind::PrimaryOnly:
        // Shift+Insert pastes PRIMARY in some such programs and CLIPBOARD in
        // others: the text is on both.
        QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Selection);
        return pressForWindow(connection_, window, {shiftKey, insertKey});
    }
    return false;
}

} // namespace parlivo
