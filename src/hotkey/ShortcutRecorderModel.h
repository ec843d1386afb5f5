#pragma once

#include "platform/KeyCodes.h"

#include <cstdint>
#include <functional>
#include <string>

namespace parlivo {

// What the shortcut recorder does, without the button: two states, idle and
// recording. Clicking starts recording; the next key press with Control,
// Option or Command becomes the shortcut; Escape, a second click or the loss
// of focus end recording with the values unchanged. The recorder only holds the
// values; saving them is the settings window's task.
class ShortcutRecorderModel {
public:
    // Starts idle, holding the persisted shortcut.
    ShortcutRecorderModel();

    std::uint32_t keyCode() const { return keyCode_; }
    std::uint32_t carbonMods() const { return carbonMods_; }
    const std::string& label() const { return label_; }
    // The button's text: the label, or "Type a shortcut…" while recording.
    const std::string& title() const { return title_; }
    // Whether the title is "Type a shortcut…" rather than the label.
    bool showsPrompt() const;
    bool isRecording() const { return isRecording_; }

    // Told true when recording starts and false when it ends.
    std::function<void(bool)> onRecordingChange;

    // The button's action: starts recording when idle, ends it when recording.
    // True when recording has just started, so the control should take focus.
    bool toggleRecording();
    void stopRecording();

    // A key press that reached the control. False when it is not ours and the
    // button's own key handling should have it.
    bool keyDown(const KeyPress& press);

    // Whether a combination the window would take as a shortcut is ours
    // instead; it then arrives as a key press.
    bool claimsKeyEquivalent() const { return isRecording_; }

    // Another control took the keyboard focus.
    void focusLost();

    // Replaces the three values and shows the label, in either state.
    void set(std::uint32_t keyCode, std::uint32_t carbonMods, std::string label);

private:
    void startRecording();

    std::uint32_t keyCode_;
    std::uint32_t carbonMods_;
    std::string label_;
    std::string title_;
    bool isRecording_ = false;
};

} // namespace parlivo
