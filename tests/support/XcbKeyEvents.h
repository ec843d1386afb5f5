#pragma once

#include <QString>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <vector>

namespace parlivo::test {

// A key press as Qt's xcb platform reports it, field for field as measured
// under Xvfb with xdotool: the X keycode, the keysym typed and the X modifier
// state before the press (Shift 0x1, Control 0x4, Alt 0x8, Super 0x40).
struct XKey {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    quint32 keycode;
    quint32 keysym;
    quint32 state;
    QString text;
};

// Presses the keys in order and releases them in reverse, through the entry the
// xcb platform uses, so shortcut overrides, focus and the window's shortcuts
// take part as they do for a real keyboard. Needs Qt6::GuiPrivate.
inline void type(QWidget* window, const std::vector<XKey>& keys)
{
    QWindow* handle = window->windowHandle();
    for (const XKey& key : keys)
        QWindowSystemInterface::handleExtendedKeyEvent(
            handle, QEvent::KeyPress, key.qtKey, key.modifiers, key.keycode, key.keysym, key.state, key.text);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        QWindowSystemInterface::handleExtendedKeyEvent(
            handle, QEvent::KeyRelease, key->qtKey, key->modifiers, key->keycode, key->keysym, key->state, key->text);
    QWindowSystemInterface::flushWindowSystemEvents();
}

} // namespace parlivo::test
