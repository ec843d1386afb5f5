#include "hotkey/ShortcutRecorder.h"

#include "hotkey/Hotkey.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace parlivo {

ShortcutRecorder::ShortcutRecorder(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Return goes to the window's default button even while the recorder has the focus.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &ShortcutRecorder::toggleRecording);
    showTitle();
}

void ShortcutRecorder::set(std::uint32_t keyCode, std::uint32_t carbonMods, const std::string& label)
{
    model_.set(keyCode, carbonMods, label);
    showTitle();
}

void ShortcutRecorder::stopRecording()
{
    model_.stopRecording();
    showTitle();
}

void ShortcutRecorder::toggleRecording()
{
    const bool started = model_.toggleRecording();
    showTitle();
    if (started)
        setFocus(Qt::OtherFocusReason);
}

bool ShortcutRecorder::event(QEvent* event)
{
    if (model_.claimsKeyEquivalent()) {
        // Accepting the override keeps the window's shortcuts from firing; Qt
        // then delivers the combination as an ordinary key press.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        // Straight to the recording, before Qt moves the focus on Tab.
        if (event->type() == QEvent::KeyPress) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
    }
    return QPushButton::event(event);
}

void ShortcutRecorder::keyPressEvent(QKeyEvent* event)
{
    const auto press = services().keyCodes->keyPress(*event);
    // While recording, a modifier key on its own waits for the rest of the combination.
    const bool ours = press ? model_.keyDown(*press) : model_.isRecording();
    if (!ours) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    showTitle();
}

void ShortcutRecorder::focusOutEvent(QFocusEvent* event)
{
    // The focus stays ours while another window is active or a menu is open.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        model_.focusLost();
        showTitle();
    }
    QPushButton::focusOutEvent(event);
}

void ShortcutRecorder::showTitle()
{
    // The stored label is the model's; a person reads the desktop's words.
    const QString title = model_.showsPrompt()
        ? QCoreApplication::translate("ShortcutRecorder", model_.title().c_str())
        : QString::fromStdString(Hotkey::displayLabel(model_.keyCode(), model_.carbonMods()));
    // A doubled & is a plain & in a button's text, not a mnemonic.
    setText(QString(title).replace(u'&', QStringLiteral("&&")));
}

} // namespace parlivo
