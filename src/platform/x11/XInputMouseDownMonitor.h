#pragma once

#include "platform/api/MouseDownMonitor.h"

#include <xcb/xcb.h>

#include <map>
#include <memory>

class QSocketNotifier;

namespace parlivo {

// Mouse-button presses anywhere on the desktop, from XInput 2 raw events on
// the root window: they arrive without any grab of ours, for presses on other
// programs' windows, on the desktop, even while another program's menu holds
// the pointer. Raw events carry no position, so each press looks up the
// windows under the pointer and leaves out presses on windows of this
// program. Left and right buttons count; the middle button and the wheel not.
//
// Works on a private connection whose events are read on the thread that
// created the object (the GUI thread), so handlers run there. The root window
// is watched only while at least one registration exists.
class XInputMouseDownMonitor final : public MouseDownMonitor {
public:
    XInputMouseDownMonitor();
    ~XInputMouseDownMonitor() override;
    XInputMouseDownMonitor(const XInputMouseDownMonitor&) = delete;
    XInputMouseDownMonitor& operator=(const XInputMouseDownMonitor&) = delete;

    // False without an X server or without XInput 2; then nothing registers.
    bool available() const;

    std::optional<Token> addMonitor(Handler handler) override;
    void removeMonitor(Token token) override;

    // How many registrations are in place.
    std::size_t registrations() const;

private:
    void watchRoot(bool watching);
    void readEvents();
    bool pointerOnOwnWindow();

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    std::uint8_t opcode_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::map<Token, Handler> handlers_;
    Token lastToken_ = 0;
};

} // namespace parlivo
