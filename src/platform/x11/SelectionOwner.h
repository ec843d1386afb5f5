#pragma once

#include "platform/api/Pasteboard.h"
#include "platform/x11/AtomCache.h"
#include "platform/x11/XcbConnection.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace parlivo {

// Owns a selection through `window` and serves its content to every program
// that asks, each type with its exact bytes, values too large for one request
// in INCR chunks. `x`'s event handler must hand this object every event.
class SelectionOwner {
public:
    using Clock = XcbConnection::Clock;

    struct Names {
        xcb_atom_t selection;
        xcb_atom_t clockProperty; // appended to for the server's time
    };

    SelectionOwner(XcbConnection& x, AtomCache& atoms, xcb_window_t window, Names names);

    // Takes the selection with these items' types (X has one item: the first
    // of each type is kept). Without anything to offer it empties it.
    void own(const std::vector<PasteboardItem>& items, Clock::time_point deadline);
    // Empties the selection: afterwards nobody owns it.
    void clear(Clock::time_point deadline);
    // Asks the manager owning `managerSelection` (CLIPBOARD_MANAGER) to save
    // what we own, and serves its requests until it says it has; true then.
    // False when there is no manager, it refused, or the deadline passed.
    bool handToManager(xcb_atom_t managerSelection, Clock::time_point deadline);
    // What we serve, while we own the selection.
    const PasteboardItem* owned() const { return owned_ ? &owned_->item : nullptr; }

    // Answers requests, sends chunks, and notices when another program takes
    // the selection.
    void handle(const xcb_generic_event_t& e);

private:
    // One target as we serve it: its bytes (inside the item), labelled with
    // this property type and unit.
    struct Offer {
        xcb_atom_t target;
        const std::string* bytes;
        xcb_atom_t type;
        std::uint8_t format;
    };

    // The one item served, and each of its targets.
    struct Owned {
        PasteboardItem item;
        std::vector<Offer> offers;
        xcb_timestamp_t since = 0;
    };

    // A value too large for one property, sent to a requestor in chunks.
    struct Outgoing {
        xcb_window_t requestor;
        xcb_atom_t property;
        std::shared_ptr<const Owned> keep;
        const Offer* offer;
        std::size_t offset;
        Clock::time_point lastMove;
    };

    void serve(const xcb_selection_request_event_t& request);
    bool answer(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property);
    bool answerEach(xcb_window_t requestor, xcb_atom_t property);
    void sendNextChunk(xcb_window_t requestor, xcb_atom_t property);

    XcbConnection& x_;
    AtomCache& atoms_;
    const xcb_window_t window_;
    const Names names_;
    const xcb_atom_t targets_;
    const xcb_atom_t timestamp_;
    const xcb_atom_t multiple_;
    const xcb_atom_t incr_;
    std::size_t maxChunk_ = 0;
    std::shared_ptr<const Owned> owned_;
    std::vector<Outgoing> outgoing_;
};

} // namespace parlivo
