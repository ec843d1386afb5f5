#include "platform/wayland/kwin/FakeInputKeyboard.h"

#include "platform/api/Log.h"
#include "platform/keys/KeymapKeys.h"
#include "platform/keys/UsKeyboard.h"
#include "platform/wayland/common/WaylandConnection.h"

#include "fake-input-client.h"

#include <xkbcommon/xkbcommon.h>

#include <QCoreApplication>

namespace parlivo::wayland {

namespace {

// keyboard_key arrived in version 4.
constexpr std::uint32_t keyboardVersion = 4;
constexpr std::uint32_t released = 0;
constexpr std::uint32_t pressed = 1;
// xkb keycodes are evdev codes moved up by 8; fake input speaks evdev.
constexpr std::uint32_t evdevOffset = 8;

constexpr std::initializer_list<std::uint32_t> modifierKeysyms = {
    XKB_KEY_Shift_L,
    XKB_KEY_Shift_R,
    XKB_KEY_Control_L,
    XKB_KEY_Control_R,
    XKB_KEY_Alt_L,
    XKB_KEY_Alt_R,
    XKB_KEY_Meta_L,
    XKB_KEY_Meta_R,
    XKB_KEY_Super_L,
    XKB_KEY_Super_R,
    XKB_KEY_ISO_Level3_Shift,
};

} // namespace

FakeInputKeyboard::FakeInputKeyboard(WaylandConnection& connection, const UsKeyboard& usKeymap)
    : connection_(connection)
    , usKeymap_(usKeymap)
    , userKeymap_(connection)
{
    if (connection_.offeredVersion(org_kde_kwin_fake_input_interface) < keyboardVersion) {
        qCWarning(lcFocus) << "KWin offers this program no fake keyboard input:"
                           << "is Parlivo's desktop file installed?";
        return;
    }
    input_
        = static_cast<org_kde_kwin_fake_input*>(connection_.bind(org_kde_kwin_fake_input_interface, keyboardVersion));
    if (input_)
        org_kde_kwin_fake_input_authenticate(input_, "Parlivo",
            QCoreApplication::translate("KWin", "Copies the selection to translate it and pastes the translation")
                .toUtf8()
                .constData());
}

FakeInputKeyboard::~FakeInputKeyboard()
{
    if (input_)
        org_kde_kwin_fake_input_destroy(input_);
}

void FakeInputKeyboard::key(std::uint32_t keycode, bool down)
{
    org_kde_kwin_fake_input_keyboard_key(input_, keycode - evdevOffset, down ? pressed : released);
}

std::optional<std::uint32_t> FakeInputKeyboard::keycodeOf(std::uint32_t keysym)
{
    if (const auto keycode = keycodeTyping(userKeymap_.keymap(), layout_.current(), keysym))
        return keycode;
    if (!toldUsPlaces_) {
        toldUsPlaces_ = true;
        if (userKeymap_.keymap())
            qCWarning(lcFocus) << "The keyboard layout has no key for keysym" << Qt::hex << keysym
                               << ": sent where a US keyboard has it";
        else
            qCWarning(lcFocus) << "KWin gave no keymap: keys are sent where a US keyboard has them";
    }
    return usKeymap_.keycodeOf(keysym);
}

void FakeInputKeyboard::releaseModifiers()
{
    // Modifiers the user moved to other keys (Caps Lock as Control) too.
    if (xkb_keymap* keymap = userKeymap_.keymap()) {
        for (const auto keycode : keycodesTypingAnyOf(keymap, modifierKeysyms))
            key(keycode, false);
        return;
    }
    for (const auto keysym : modifierKeysyms) {
        if (const auto keycode = usKeymap_.keycodeOf(keysym))
            key(*keycode, false);
    }
}

void FakeInputKeyboard::chord(std::initializer_list<std::uint32_t> keysyms)
{
    if (!input_)
        return;
    releaseModifiers();
    std::vector<std::uint32_t> keycodes;
    for (const auto keysym : keysyms) {
        if (const auto keycode = keycodeOf(keysym))
            keycodes.push_back(*keycode);
    }
    for (const auto keycode : keycodes)
        key(keycode, true);
    for (auto at = keycodes.rbegin(); at != keycodes.rend(); ++at)
        key(*at, false);
    connection_.flush();
}

} // namespace parlivo::wayland
