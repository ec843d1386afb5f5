#pragma once

#include "platform/api/KeyNames.h"

#include <functional>

namespace parlivo {

// What the shortcut recorder does, without the button: two states, idle and
// recording. Clicking starts recording; the next key press with Ctrl, Alt or
// Super becomes the shortcut; Escape, a second click or the loss of focus end
// recording with the shortcut unchanged. The recorder only holds the
// combination; saving it is the settings window's task.
class ShortcutRecorderModel {
public:
    // Starts idle, holding `combination`.
    explicit ShortcutRecorderModel(KeyCombination combination);

    const KeyCombination& combination() const { return combination_; }
    // Whether the button reads prompt() rather than the shortcut: from the
    // start of recording until it ends or a shortcut is set.
    bool showsPrompt() const { return showsPrompt_; }
    bool isRecording() const { return isRecording_; }

    // "Type a shortcut…", in English.
    static const char* prompt();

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

    // Replaces the combination and shows it, in either state.
    void set(KeyCombination combination);

private:
    void startRecording();

    KeyCombination combination_;
    bool isRecording_ = false;
    bool showsPrompt_ = false;
};

} // namespace parlivo
