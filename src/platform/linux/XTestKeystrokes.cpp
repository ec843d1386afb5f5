#include "platform/linux/XTestKeystrokes.h"

#include "platform/Pasteboard.h"
#include "platform/linux/PrimarySelectionReader.h"
#include "platform/linux/Terminals.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11Keyboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <X11/keysym.h>
#include <xcb/xtest.h>

#include <vector>

namespace parlivo {
namespace {

struct Key {
    xcb_keysym_t keysym;
    xcb_keycode_t position; // evdev code + 8, for layouts without the keysym
};

constexpr Key controlKey{XK_Control_L, 37};
constexpr Key shiftKey{XK_Shift_L, 50};
constexpr Key insertKey{XK_Insert, 118};

std::optional<Key> letterKey(std::uint16_t virtualKey)
{
    switch (virtualKey) {
    case VirtualKey::A:
        return Key{XK_a, 38};
    case VirtualKey::C:
        return Key{XK_c, 54};
    case VirtualKey::V:
        return Key{XK_v, 55};
    default:
        return std::nullopt;
    }
}

class KeyPoster {
public:
    KeyPoster(xcb_connection_t* connection, const X11Keyboard& keyboard)
        : connection_(connection)
        , keyboard_(keyboard)
    {
    }

    // Releases every held key except Caps Lock and Num Lock, whose state is a
    // lock and not a held key. Nothing is pressed again afterwards: a synthetic
    // press followed by the user's real release reads as a lone Alt or Super
    // tap, which opens menus and launchers.
    void releaseHeldKeys()
    {
        for (auto key : keyboard_.heldKeys()) {
            const auto row = keyboard_.rowOf(key);
            if (row == X11Keyboard::LockRow || (row != X11Keyboard::NoRow && keyboard_.rowCarries(row, {XK_Num_Lock})))
                continue;
            post(XCB_KEY_RELEASE, key);
        }
    }

    // Presses `keys` in order and releases them in reverse.
    void chord(std::initializer_list<Key> keys)
    {
        std::vector<xcb_keycode_t> codes;
        for (const auto& key : keys)
            codes.push_back(keyboard_.keyFor(key.keysym).value_or(key.position));
        for (auto code : codes)
            post(XCB_KEY_PRESS, code);
        for (auto code = codes.rbegin(); code != codes.rend(); ++code)
            post(XCB_KEY_RELEASE, *code);
    }

private:
    void post(std::uint8_t type, xcb_keycode_t key)
    {
        xcb_test_fake_input(connection_, type, key, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    }

    xcb_connection_t* connection_;
    const X11Keyboard& keyboard_;
};

} // namespace

XTestKeystrokes::XTestKeystrokes(Pasteboard& clipboard)
    : connection_(qtX11Connection())
    , clipboard_(clipboard)
{
    if (connection_)
        primary_ = std::make_unique<PrimarySelectionReader>(connection_);
}

XTestKeystrokes::~XTestKeystrokes() = default;

void XTestKeystrokes::pressWithCommand(std::uint16_t virtualKey)
{
    const auto letter = letterKey(virtualKey);
    if (!connection_ || !letter)
        return;
    const X11Keyboard keyboard(connection_);
    if (!keyboard.valid())
        return;
    KeyPoster keys(connection_, keyboard);
    keys.releaseHeldKeys();
    // While the shortcut's key is down our passive grab is active and every
    // key event would come back to us; the releases above end it, and so does
    // this, for a grab that began some other way.
    xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);

    switch (focusedTerminal(connection_)) {
    case TerminalKind::NotATerminal:
        keys.chord({controlKey, *letter});
        break;
    case TerminalKind::ShiftShortcuts:
        // Select-all has no terminal equivalent, and Ctrl+A means something
        // to the shell or to screen: nothing is sent.
        if (virtualKey != VirtualKey::A)
            keys.chord({controlKey, shiftKey, *letter});
        break;
    case TerminalKind::PrimaryOnly:
        if (virtualKey == VirtualKey::C) {
            primary_->request([this](std::string text) {
                if (!text.empty())
                    clipboard_.setString(text);
            });
        } else if (virtualKey == VirtualKey::V) {
            // Shift+Insert pastes PRIMARY, so PRIMARY gets the clipboard's text first.
            if (auto text = clipboard_.string())
                QGuiApplication::clipboard()->setText(QString::fromStdString(*text), QClipboard::Selection);
            keys.chord({shiftKey, insertKey});
        }
        break;
    }
    xcb_flush(connection_);
}

} // namespace parlivo
