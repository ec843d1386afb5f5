#include "platform/wayland/common/WaylandFocusedProgram.h"

#include "platform/api/Log.h"
#include "platform/api/MainQueue.h"
#include "platform/keys/TerminalKinds.h"
#include "platform/wayland/common/ClipboardTypes.h"
#include "platform/wayland/common/DataControlPasteboard.h"
#include "platform/wayland/common/KeyTyper.h"
#include "platform/wayland/common/WindowList.h"

#include <xkbcommon/xkbcommon-keysyms.h>

namespace parlivo {

namespace {

// sway and KWin answer an activation in a few milliseconds.
constexpr auto activationLimit = std::chrono::milliseconds(500);
constexpr auto settleAfterActivation = std::chrono::milliseconds(100);
// A program that never asks for the primary selection we lent it still gets its own back.
constexpr auto primaryLendLimit = std::chrono::seconds(2);

TerminalKind kindOf(wayland::WindowList& windows, FocusedProgram::Window window)
{
    const auto appId = windows.appIdOf(window);
    // An app_id is the one name a Wayland window has: it stands for both parts of WM_CLASS.
    return appId ? terminalKind(*appId, *appId) : TerminalKind::NotATerminal;
}

} // namespace

WaylandFocusedProgram::WaylandFocusedProgram(
    MainQueue& mainQueue, wayland::KeyTyper& keyboard, wayland::WindowList& windows, DataControlPasteboard& selections)
    : mainQueue_(mainQueue)
    , keyboard_(keyboard)
    , windows_(windows)
    , selections_(selections)
    , copies_(std::make_shared<std::uint64_t>(0))
{
}

WaylandFocusedProgram::~WaylandFocusedProgram() = default;

FocusedProgram::Window WaylandFocusedProgram::focusedWindow()
{
    return windows_.activeWindow().value_or(noWindow);
}

void WaylandFocusedProgram::selectAll()
{
    const auto window = focusedWindow();
    // Ctrl+A means something to the shell or to screen.
    if (window != noWindow && kindOf(windows_, window) != TerminalKind::NotATerminal)
        return;
    keyboard_.chord({XKB_KEY_Control_L, XKB_KEY_a});
}

FocusedProgram::CopyRoute WaylandFocusedProgram::copySelection(std::function<void(std::string)> deliver)
{
    const auto window = focusedWindow();
    switch (window == noWindow ? TerminalKind::NotATerminal : kindOf(windows_, window)) {
    case TerminalKind::NotATerminal:
        keyboard_.chord({XKB_KEY_Control_L, XKB_KEY_c});
        return CopyRoute::Clipboard;
    case TerminalKind::ShiftShortcuts:
        keyboard_.chord({XKB_KEY_Control_L, XKB_KEY_Shift_L, XKB_KEY_c});
        return CopyRoute::Clipboard;
    case TerminalKind::PrimaryOnly:
        break;
    }
    const auto copy = ++*copies_;
    auto text = selections_.primaryText().value_or(std::string());
    // Delivered later, as the caller expects, unless a newer copy or an
    // abandon came in between.
    mainQueue_.async([newest = std::weak_ptr(copies_), copy, deliver = std::move(deliver), text = std::move(text)] {
        const auto alive = newest.lock();
        if (alive && *alive == copy && deliver)
            deliver(text);
    });
    return CopyRoute::Direct;
}

void WaylandFocusedProgram::abandonCopies()
{
    ++*copies_;
}

bool WaylandFocusedProgram::isTerminal(Window window)
{
    return window != noWindow && kindOf(windows_, window) != TerminalKind::NotATerminal;
}

bool WaylandFocusedProgram::windowExists(Window window)
{
    return window != noWindow && windows_.appIdOf(window).has_value();
}

bool WaylandFocusedProgram::paste(Window window, const std::string& text)
{
    if (window == noWindow)
        return false;
    const bool hadKeyboard = focusedWindow() == window;
    if (!windows_.activate(window, std::chrono::steady_clock::now() + activationLimit)) {
        qCWarning(lcFocus) << "the window to paste into could not get the keyboard back: nothing pasted";
        return false;
    }
    const auto kind = kindOf(windows_, window);
    if (hadKeyboard) {
        pressPaste(kind, text);
        return true;
    }
    // A program handed the keyboard this instant may not have taken in the
    // clipboard it is told about with it: its paste would find nothing.
    mainQueue_.asyncAfter(settleAfterActivation, [this, alive = std::weak_ptr(copies_), window, kind, text] {
        if (alive.lock() && focusedWindow() == window)
            pressPaste(kind, text);
    });
    return true;
}

void WaylandFocusedProgram::lendPrimary(const std::string& text)
{
    auto before = std::make_shared<std::optional<std::vector<PasteboardItem>>>(selections_.primaryItems());
    // Once: when the paste has asked for it, or at the limit.
    const auto giveBack = [this, alive = std::weak_ptr(copies_), before] {
        if (!alive.lock() || !*before)
            return;
        const auto items = std::move(**before);
        before->reset();
        selections_.writePrimary(items);
    };
    if (!selections_.writePrimary({PasteboardItem{wayland::plainTextEntries(text)}}, giveBack))
        return;
    mainQueue_.asyncAfter(primaryLendLimit, giveBack);
}

void WaylandFocusedProgram::pressPaste(TerminalKind kind, const std::string& text)
{
    switch (kind) {
    case TerminalKind::NotATerminal:
        keyboard_.chord({XKB_KEY_Control_L, XKB_KEY_v});
        break;
    case TerminalKind::ShiftShortcuts:
        keyboard_.chord({XKB_KEY_Control_L, XKB_KEY_Shift_L, XKB_KEY_v});
        break;
    case TerminalKind::PrimaryOnly:
        // Shift+Insert pastes the primary selection in some such programs
        // (xterm) and the clipboard in others: the text is on both.
        lendPrimary(text);
        keyboard_.chord({XKB_KEY_Shift_L, XKB_KEY_Insert});
        break;
    }
}

} // namespace parlivo
