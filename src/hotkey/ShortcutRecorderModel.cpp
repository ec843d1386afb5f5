#include "hotkey/ShortcutRecorderModel.h"

#include "platform/api/Beep.h"
#include "platform/api/Services.h"

#include <QtGlobal>

namespace parlivo {

namespace {

constexpr const char* escapeKey = "Escape";
constexpr KeyModifiers qualifyingModifiers = KeyModifier::Control | KeyModifier::Alt | KeyModifier::Super;

} // namespace

ShortcutRecorderModel::ShortcutRecorderModel(KeyCombination combination)
    : combination_(std::move(combination))
{
}

const char* ShortcutRecorderModel::prompt()
{
    // As written: the recorder shows it in the user's language.
    return QT_TRANSLATE_NOOP("ShortcutRecorder", "Type a shortcut…");
}

bool ShortcutRecorderModel::toggleRecording()
{
    if (isRecording_) {
        stopRecording();
        return false;
    }
    startRecording();
    return true;
}

void ShortcutRecorderModel::startRecording()
{
    isRecording_ = true;
    showsPrompt_ = true;
    if (onRecordingChange)
        onRecordingChange(true);
}

void ShortcutRecorderModel::stopRecording()
{
    isRecording_ = false;
    showsPrompt_ = false;
    if (onRecordingChange)
        onRecordingChange(false);
}

bool ShortcutRecorderModel::keyDown(const KeyPress& press)
{
    if (!isRecording_)
        return press.key == escapeKey; // Escape does nothing here, and goes nowhere else
    if (press.key == escapeKey) {
        stopRecording();
        return true;
    }
    if (!(press.modifiers & qualifyingModifiers)) {
        services().beep->beep();
        return true;
    }
    set({press.modifiers, press.key});
    stopRecording();
    return true;
}

void ShortcutRecorderModel::focusLost()
{
    if (isRecording_)
        stopRecording();
}

void ShortcutRecorderModel::set(KeyCombination combination)
{
    combination_ = std::move(combination);
    showsPrompt_ = false;
}

} // namespace parlivo
