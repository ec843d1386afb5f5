#include "hotkey/ShortcutRecorder.h"

#include "hotkey/ShortcutLabel.h"
#include "platform/api/Services.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace parlivo {

ShortcutRecorder::ShortcutRecorder(KeyCombination combination, QWidget* parent)
    : QPushButton(parent)
    , model_(std::move(combination))
{
    setFocusPolicy(Qt::StrongFocus);
    // Return goes to the window's default button even while the recorder has the focus.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &ShortcutRecorder::toggleRecording);
    showTitle();
}

void ShortcutRecorder::set(KeyCombination combination)
{
    model_.set(std::move(combination));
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
    const auto press = services().keyNames->keyPress(*event);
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
    const QString title = model_.showsPrompt()
        ? QCoreApplication::translate("ShortcutRecorder", ShortcutRecorderModel::prompt())
        : QString::fromStdString(shortcutLabel(model_.combination()));
    // A doubled & is a plain & in a button's text, not a mnemonic.
    setText(QString(title).replace(u'&', QStringLiteral("&&")));
}

} // namespace parlivo
