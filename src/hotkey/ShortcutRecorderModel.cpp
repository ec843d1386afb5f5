#include "hotkey/ShortcutRecorderModel.h"

#include "hotkey/Hotkey.h"
#include "platform/Beep.h"
#include "platform/ModifierState.h"
#include "platform/Services.h"

#include <QtGlobal>

namespace parlivo {

namespace {

constexpr std::uint32_t escapeKeyCode = 53;
// As written: the recorder shows it in the user's language.
constexpr const char* prompt = QT_TRANSLATE_NOOP("ShortcutRecorder", "Type a shortcut…");
constexpr std::uint64_t qualifyingFlags = ModifierFlag::Control | ModifierFlag::Option | ModifierFlag::Command;

} // namespace

ShortcutRecorderModel::ShortcutRecorderModel()
    : keyCode_(Hotkey::keyCode())
    , carbonMods_(Hotkey::carbonMods())
    , label_(Hotkey::label())
    , title_(label_)
{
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
    title_ = prompt;
    if (onRecordingChange)
        onRecordingChange(true);
}

void ShortcutRecorderModel::stopRecording()
{
    isRecording_ = false;
    title_ = label_;
    if (onRecordingChange)
        onRecordingChange(false);
}

bool ShortcutRecorderModel::keyDown(const KeyPress& press)
{
    if (!isRecording_)
        return press.keyCode == escapeKeyCode; // Escape does nothing here, and goes nowhere else
    if (press.keyCode == escapeKeyCode) {
        stopRecording();
        return true;
    }
    if (!(press.modifierFlags & qualifyingFlags)) {
        services().beep->beep();
        return true;
    }
    const std::uint32_t mask = Hotkey::carbonModsFrom(press.modifierFlags);
    const std::string glyphs = Hotkey::symbols(press.modifierFlags);
    const std::string name = Hotkey::keyName(press.keyCode, press.charactersIgnoringModifiers);
    set(press.keyCode, mask, glyphs + name);
    stopRecording();
    return true;
}

bool ShortcutRecorderModel::showsPrompt() const
{
    return title_ == prompt;
}

void ShortcutRecorderModel::focusLost()
{
    if (isRecording_)
        stopRecording();
}

void ShortcutRecorderModel::set(std::uint32_t keyCode, std::uint32_t carbonMods, std::string label)
{
    keyCode_ = keyCode;
    carbonMods_ = carbonMods;
    label_ = std::move(label);
    title_ = label_;
}

} // namespace parlivo
