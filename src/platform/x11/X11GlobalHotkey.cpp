#include "platform/x11/X11GlobalHotkey.h"

#include "platform/api/Log.h"
#include "platform/api/MainQueue.h"
#include "platform/keys/ShortcutKeysyms.h"
#include "platform/x11/ServerKeymap.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Keyboard.h"

#include <QCoreApplication>
#include <X11/keysym.h>
// WORKAROUND: xkb.h names a struct member `explicit`, a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <algorithm>
#include <set>

namespace parlivo {

namespace {

// The modifier bit of the first of Mod1 to Mod5 that a key carrying one of
// `keysyms` drives, else the same for `fallback`: which bit Alt, Super and Num
// Lock are on is up to the keymap.
std::optional<std::uint16_t> modifierBit(const X11Keyboard& keyboard, std::initializer_list<xcb_keysym_t> keysyms,
    std::initializer_list<xcb_keysym_t> fallback = {})
{
    for (const auto candidates : {keysyms, fallback}) {
        for (int row = X11Keyboard::Mod1Row; row <= X11Keyboard::Mod5Row; ++row) {
            if (keyboard.rowCarries(static_cast<X11Keyboard::Row>(row), candidates))
                return static_cast<std::uint16_t>(1u << row);
        }
    }
    return std::nullopt;
}

// Every key the recorder reads as `keysym`: a keysym can sit on several keys.
std::vector<xcb_keycode_t> keysFor(std::uint32_t keysym)
{
    const x11::Keymap keymap = serverKeymap();
    std::vector<xcb_keycode_t> keys;
    for (unsigned keycode = 8; keysym != 0 && keycode < keymap.size(); ++keycode) {
        if (x11::shortcutKeysym(keymap, static_cast<std::uint8_t>(keycode)) == keysym)
            keys.push_back(static_cast<xcb_keycode_t>(keycode));
    }
    return keys;
}

} // namespace

X11GlobalHotkey::X11GlobalHotkey(MainQueue& mainQueue)
    : mainQueue_(mainQueue)
    , connection_(qtX11Connection())
    , self_(std::make_shared<X11GlobalHotkey*>(this))
{
    if (!connection_)
        return;
    root_ = rootWindow(connection_);
    // Qt has set XKB up on its connection and listens to its keymap events;
    // once XKB is in use they take the place of the core MappingNotify.
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection_, &xcb_xkb_id);
    if (xkb && xkb->present)
        xkbEvent_ = xkb->first_event;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11GlobalHotkey::~X11GlobalHotkey()
{
    // Without the application Qt's connection is closed, and the server has
    // dropped our grabs with it.
    auto* application = QCoreApplication::instance();
    if (!connection_ || !application)
        return;
    application->removeNativeEventFilter(this);
    ungrab();
}

HotkeyResult X11GlobalHotkey::registerShortcut(const KeyCombination& combination, Handler onPress)
{
    unregisterShortcut();
    if (!connection_) {
        qCWarning(lcHotkey) << "no X display to grab the shortcut on";
        return HotkeyRefusal::NoDisplay;
    }
    const HotkeyResult grabbed = grab(combination);
    if (!grabbed)
        return grabbed;
    registration_ = Registration{combination, std::move(onPress)};
    return {};
}

void X11GlobalHotkey::unregisterShortcut()
{
    if (!registration_)
        return;
    registration_.reset();
    ungrab();
}

HotkeyResult X11GlobalHotkey::grab(const KeyCombination& combination)
{
    const KeyModifiers modifiers = combination.modifiers;
    const X11Keyboard keyboard(connection_);
    if (!keyboard.valid()) {
        qCWarning(lcHotkey) << "the X server gave no keyboard mapping to grab the shortcut with";
        return HotkeyRefusal::NoDisplay;
    }
    const auto alt = modifierBit(keyboard, {XK_Alt_L, XK_Alt_R}, {XK_Meta_L, XK_Meta_R});
    const auto super = modifierBit(keyboard, {XK_Super_L, XK_Super_R}, {XK_Hyper_L, XK_Hyper_R});
    std::uint16_t wanted = 0;
    if (modifiers.testFlag(KeyModifier::Shift))
        wanted |= XCB_MOD_MASK_SHIFT;
    if (modifiers.testFlag(KeyModifier::Control))
        wanted |= XCB_MOD_MASK_CONTROL;
    // A modifier no key drives cannot be pressed, so neither can the shortcut.
    if ((modifiers.testFlag(KeyModifier::Alt) && !alt) || (modifiers.testFlag(KeyModifier::Super) && !super)) {
        qCWarning(lcHotkey) << "no key of this keyboard drives" << (alt ? "Super" : "Alt") << "for the shortcut";
        return HotkeyRefusal::NoModifierKey;
    }
    if (modifiers.testFlag(KeyModifier::Alt))
        wanted |= *alt;
    if (modifiers.testFlag(KeyModifier::Super))
        wanted |= *super;
    const std::vector<xcb_keycode_t> keys = keysFor(x11::keysymNamed(combination.key));
    if (keys.empty()) {
        qCWarning(lcHotkey) << "no key of the current layout gives the key" << combination.key.c_str();
        return HotkeyRefusal::NoSuchKey;
    }

    const std::uint16_t numLock = modifierBit(keyboard, {XK_Num_Lock}).value_or(0);
    const std::set<std::uint16_t> locks{
        0, XCB_MOD_MASK_LOCK, numLock, static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK | numLock)};
    // All grabs go out before the first answer is awaited: one round trip.
    std::vector<std::pair<Grab, xcb_void_cookie_t>> requests;
    for (const xcb_keycode_t key : keys) {
        for (const std::uint16_t lock : locks) {
            const Grab grab{key, static_cast<std::uint16_t>(wanted | lock)};
            requests.emplace_back(grab,
                xcb_grab_key_checked(
                    connection_, 0, root_, grab.modifiers, grab.keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        }
    }
    bool refused = false;
    for (const auto& [grab, cookie] : requests) {
        // BadAccess: another client holds this key with these modifiers.
        if (XcbReply<xcb_generic_error_t> error(xcb_request_check(connection_, cookie)); error)
            refused = true;
        else
            grabs_.push_back(grab);
    }
    if (refused) {
        qCWarning(lcHotkey) << "another client grabs the key" << combination.key.c_str() << "with modifiers"
                            << modifiers.toInt();
        ungrab();
        return HotkeyRefusal::HeldElsewhere;
    }
    lastRelease_.reset();
    return {};
}

void X11GlobalHotkey::ungrab()
{
    for (const Grab& grab : grabs_)
        xcb_ungrab_key(connection_, grab.keycode, root_, grab.modifiers);
    if (!grabs_.empty())
        xcb_flush(connection_);
    grabs_.clear();
}

bool X11GlobalHotkey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!registration_ || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
        // A release has the layout of a press.
        onKey(*reinterpret_cast<const xcb_key_press_event_t*>(event), type == XCB_KEY_PRESS);
    } else if (type == XCB_MAPPING_NOTIFY) {
        if (reinterpret_cast<const xcb_mapping_notify_event_t*>(event)->request != XCB_MAPPING_POINTER)
            onKeymapChanged();
    } else if (xkbEvent_ && type == xkbEvent_) {
        const auto xkbType = reinterpret_cast<const xcb_xkb_new_keyboard_notify_event_t*>(event)->xkbType;
        if (xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY || xkbType == XCB_XKB_MAP_NOTIFY)
            onKeymapChanged();
    }
    // Qt keeps its own bookkeeping (time stamps, keymap) on all of these.
    return false;
}

void X11GlobalHotkey::onKey(const xcb_key_press_event_t& event, bool press)
{
    // Only our grabs report keys to the root window, and a grab matches the
    // modifiers exactly, so the key alone tells the shortcut.
    if (event.event != root_)
        return;
    if (std::none_of(grabs_.begin(), grabs_.end(), [&](const Grab& grab) { return grab.keycode == event.detail; }))
        return;
    if (!press) {
        lastRelease_ = Release{event.detail, event.time};
        return;
    }
    const bool repeated = lastRelease_ && lastRelease_->keycode == event.detail && lastRelease_->time == event.time;
    lastRelease_.reset();
    if (repeated)
        return;
    mainQueue_.async(registration_->onPress);
}

void X11GlobalHotkey::onKeymapChanged()
{
    // A layout switch announces itself several times; one new grab is enough.
    if (regrabQueued_)
        return;
    regrabQueued_ = true;
    mainQueue_.async([weak = std::weak_ptr(self_)] {
        const auto self = weak.lock();
        if (!self)
            return;
        X11GlobalHotkey& hotkey = **self;
        hotkey.regrabQueued_ = false;
        if (!hotkey.registration_)
            return;
        // The keys move with the layout; a key that is now another client's
        // leaves the shortcut without grabs until the next change or registration.
        hotkey.ungrab();
        hotkey.grab(hotkey.registration_->combination);
    });
}

} // namespace parlivo
