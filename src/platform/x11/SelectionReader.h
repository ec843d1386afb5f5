#pragma once

#include "platform/api/Pasteboard.h"
#include "platform/x11/AtomCache.h"
#include "platform/x11/XcbConnection.h"
#include "platform/x11/XcbProperty.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace parlivo {

// Reads a selection from whoever owns it, by asking the owner for each target
// directly and waiting for its answers, INCR transfers included. Each answer
// has a bound of its own, so a slow owner that keeps answering is read in full
// while one that stops answering costs little. The answers arrive as
// properties of `window`, which must select property changes; `x`'s event
// handler must pass every event on to whoever else needs it (an owner of ours
// answering requests meanwhile).
class SelectionReader {
public:
    using Clock = XcbConnection::Clock;

    // How long the owner may take to list its targets.
    static constexpr std::chrono::milliseconds listingBound{500};
    // How long it may take to answer one target, or between two INCR chunks:
    // a large image may take a second and a half to render.
    static constexpr std::chrono::milliseconds answerBound{2000};
    // How long it may take to give its text: that read holds up the caller.
    static constexpr std::chrono::milliseconds textBound{1000};

    struct Names {
        xcb_atom_t selection;
        xcb_atom_t transferProperty; // where answers are put
        xcb_atom_t clockProperty; // appended to for the server's time
    };

    SelectionReader(XcbConnection& x, AtomCache& atoms, xcb_window_t window, Names names);

    // Every content target of the owner with its value, in the owner's order,
    // each labelled as it was served; a target the owner refuses has no value.
    // Nothing when the content could not be read in full: the owner did not
    // list its targets, left one unanswered, stopped half-way through a value,
    // or `deadline` passed.
    std::optional<PasteboardItem> readItem(Clock::time_point deadline);
    // The owner's plain text as UTF-8, or nothing (none, or no answer).
    std::optional<std::string> readText(Clock::time_point deadline);
    // That text with the owner's text/html, from the one listing; the text
    // alone when the HTML is refused, unanswered or not text.
    std::optional<Pasteboard::TextWithHtml> readTextWithHtml(Clock::time_point deadline);

private:
    enum class Read { Data, Refused, Unanswered, Cut };

    struct Offer {
        xcb_timestamp_t time;
        std::vector<xcb_atom_t> targets;
        std::vector<std::optional<std::string>> names;
    };

    std::optional<Offer> offered(Clock::time_point deadline);
    std::optional<std::string> textOf(const Offer& offer, Clock::time_point deadline);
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
