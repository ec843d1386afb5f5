#pragma once

#include "hotkey/ShortcutRecorderModel.h"

#include <QPushButton>

namespace parlivo {

// The push button in the settings window that records a new global shortcut.
// Its title is the shortcut as the desktop writes it; clicking it waits for
// the next key press that includes Ctrl, Alt or Super. Key events are read
// through the installed KeyNames service, refusals sound the Beep service.
class ShortcutRecorder final : public QPushButton {
public:
    explicit ShortcutRecorder(KeyCombination combination, QWidget* parent = nullptr);

    const KeyCombination& combination() const { return model_.combination(); }
    bool isRecording() const { return model_.isRecording(); }

    void set(KeyCombination combination);
    void stopRecording();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void toggleRecording();
    void showTitle();

    ShortcutRecorderModel model_;
};

} // namespace parlivo
