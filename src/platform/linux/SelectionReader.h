#pragma once

#include "platform/Pasteboard.h"
#include "platform/linux/AtomCache.h"
#include "platform/linux/XcbConnection.h"
#include "platform/linux/XcbProperty.h"

#include <optional>
#include <string>
#include <vector>

namespace parlivo {

// Reads a selection from whoever owns it, by asking the owner for each target
// directly and waiting for its answers, INCR transfers included, never past a
// deadline. The answers arrive as properties of `window`, which must select
// property changes; `x`'s event handler must pass every event on to others
// that need them (an owner of ours answering requests meanwhile).
class SelectionReader {
public:
    using Clock = XcbConnection::Clock;

    struct Names {
        xcb_atom_t selection;
        xcb_atom_t transferProperty; // where answers are put
        xcb_atom_t clockProperty; // appended to for the server's time
    };

    SelectionReader(XcbConnection& x, AtomCache& atoms, xcb_window_t window, Names names);

    // The owner's content targets with their values, in the owner's order.
    // Nothing on a time-out.
    std::optional<PasteboardItem> readItem(Clock::time_point deadline);
    // The owner's plain text as UTF-8, or nothing (none, or a time-out).
    std::optional<std::string> readText(Clock::time_point deadline);

private:
    enum class Read { Data, Refused, Timeout };

    struct Offer {
        xcb_timestamp_t time;
        std::vector<xcb_atom_t> targets;
        std::vector<std::optional<std::string>> names;
    };

    std::optional<Offer> offered(Clock::time_point deadline);
    Read convert(xcb_atom_t target, xcb_timestamp_t time, Clock::time_point deadline, PropertyValue& out);

    XcbConnection& x_;
    AtomCache& atoms_;
    const xcb_window_t window_;
    const Names names_;
    const xcb_atom_t targets_;
    const xcb_atom_t incr_;
};

} // namespace parlivo
