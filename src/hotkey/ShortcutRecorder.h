#pragma once

#include "hotkey/ShortcutRecorderModel.h"

#include <QPushButton>

namespace parlivo {

// The push button in the settings window that records a new global shortcut.
// Its title is the shortcut's label; clicking it waits for the next key press
// that includes Control, Option or Command. Key events are read through the
// installed KeyCodes service, refusals sound the Beep service.
class ShortcutRecorder final : public QPushButton {
public:
    explicit ShortcutRecorder(QWidget* parent = nullptr);

    std::uint32_t keyCode() const { return model_.keyCode(); }
    std::uint32_t carbonMods() const { return model_.carbonMods(); }
    std::string label() const { return model_.label(); }
    bool isRecording() const { return model_.isRecording(); }

    void set(std::uint32_t keyCode, std::uint32_t carbonMods, const std::string& label);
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
