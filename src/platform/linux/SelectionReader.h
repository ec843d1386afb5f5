#pragma once

#include "platform/Pasteboard.h"
#include "platform/linux/AtomCache.h"
#include "platform/linux/XcbConnection.h"
#include "platform/linux/XcbProperty.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace parlivo {

// Reads a selection from whoever owns it, by asking the owner for each target
// directly and waiting for its answers, INCR transfers included. Each answer
// has a bound of its own, so a slow owner that keeps answering is read in full
// while one that does not answer costs little. The answers arrive as
// properties of `window`, which must select property changes; `x`'s event
// handler must pass every event on to whoever else needs it (an owner of ours
// answering requests meanwhile).
class SelectionReader {
public:
    using Clock = XcbConnection::Clock;

    // How long the owner may take to list its targets.
    static constexpr std::chrono::milliseconds listingBound{500};
    // How long it may take to answer one target, or between two INCR chunks.
    static constexpr std::chrono::milliseconds answerBound{1000};
    // The same, for an owner that has let a target go unanswered and has not
    // answered any since.
    static constexpr std::chrono::milliseconds answerBoundAfterSilence{250};

    struct Names {
        xcb_atom_t selection;
        xcb_atom_t transferProperty; // where answers are put
        xcb_atom_t clockProperty; // appended to for the server's time
    };

    SelectionReader(XcbConnection& x, AtomCache& atoms, xcb_window_t window, Names names);

    // The owner's content targets with their values, in the owner's order,
    // each labelled as it was served. A target the owner never answers is left
    // out. Nothing when the content could not be read in full: the owner did
    // not list its targets, stopped half-way through a value, answered none of
    // them, or `deadline` passed.
    std::optional<PasteboardItem> readItem(Clock::time_point deadline);
    // The owner's plain text as UTF-8, or nothing (none, or no answer).
    std::optional<std::string> readText(Clock::time_point deadline);

private:
    enum class Read { Data, Refused, Unanswered, Cut };

    struct Offer {
        xcb_timestamp_t time;
        std::vector<xcb_atom_t> targets;
        std::vector<std::optional<std::string>> names;
    };

    std::optional<Offer> offered(Clock::time_point deadline);
    Read convert(xcb_atom_t target, xcb_timestamp_t time, std::chrono::milliseconds bound, Clock::time_point deadline,
        PropertyValue& out);
    void label(PasteboardItem& item, const std::string& name, xcb_atom_t target, const PropertyValue& value);

    XcbConnection& x_;
    AtomCache& atoms_;
    const xcb_window_t window_;
    const Names names_;
    const xcb_atom_t targets_;
    const xcb_atom_t incr_;
};

} // namespace parlivo
