#pragma once

#include "platform/x11/AtomCache.h"
#include "platform/x11/XcbConnection.h"

#include <xcb/xcb.h>

#include <functional>
#include <string>

namespace parlivo {

// Reads the text of the PRIMARY selection (what is highlighted in a terminal)
// without waiting for its owner, over a connection of its own: the request
// goes out at once and the answer is handed on from the event loop when it
// comes. An owner that never answers costs nothing but the text that never
// arrives. Create and use it on the GUI thread.
class PrimarySelectionReader final {
public:
    PrimarySelectionReader();
    ~PrimarySelectionReader();
    PrimarySelectionReader(const PrimarySelectionReader&) = delete;
    PrimarySelectionReader& operator=(const PrimarySelectionReader&) = delete;

    // Asks for the selection as UTF-8 when PRIMARY is owned by the X client of
    // `programWindow` (a selection another program made earlier is not this
    // program's); false, with nothing asked, otherwise. `deliver` runs on the
    // GUI thread with the text, empty when the owner refused or the text was
    // too large to read; only the answer to the newest request is delivered.
    bool requestFrom(xcb_window_t programWindow, std::function<void(std::string)> deliver);

    // Drops the delivery of every request still unanswered.
    void abandon();

private:
    void onEvent(const xcb_generic_event_t& event);
    void readAnswer(bool refused);

    XcbConnection x_;
    AtomCache atoms_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_atom_t utf8String_ = XCB_ATOM_NONE;
    xcb_atom_t incr_ = XCB_ATOM_NONE;
    xcb_atom_t property_ = XCB_ATOM_NONE;
    std::function<void(std::string)> deliver_;
    int unanswered_ = 0; // requests sent whose SelectionNotify has not come
};

} // namespace parlivo
