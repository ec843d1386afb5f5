#pragma once

#include "platform/api/Pasteboard.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace parlivo::wayland {

// What a snapshot reads of an offer: each type the owner lists, once, in its
// order. None is taken for another rendering of the rest: a JPEG or a BMP
// beside a PNG may hold other data, and whatever is left out is lost when the
// clipboard is put back.
std::vector<std::string> typesToSnapshot(const std::vector<std::string>& offered);

// The type to read plain UTF-8 text from, best first; nothing when the offer
// has no text.
std::optional<std::string> plainTextType(const std::vector<std::string>& offered);

// Where a rich editor offers the same content as HTML.
inline constexpr const char* htmlType = "text/html";
// Whether the offer has it.
bool offersHtml(const std::vector<std::string>& offered);

// The types a text we put on the clipboard is offered under, each with it.
std::vector<std::pair<std::string, std::string>> plainTextEntries(const std::string& utf8);

// The one item a Wayland selection can be: the types of all `items`, the first
// of each name kept, nameless ones left out.
PasteboardItem mergedItem(const std::vector<PasteboardItem>& items);

// The bytes of one snapshot as they come in, type by type and in any order.
// Only a read in which every type came to its end is the owner's content.
class SnapshotReads {
public:
    explicit SnapshotReads(std::vector<std::string> types);

    std::size_t size() const { return types_.size(); }
    const std::string& type(std::size_t type) const { return types_[type]; }
    bool finished(std::size_t type) const { return finished_[type]; }

    void append(std::size_t type, const char* bytes, std::size_t length);
    void finish(std::size_t type);

    // The item, in the offer's order, once every type has ended; nothing before.
    std::optional<PasteboardItem> item() const;

private:
    std::vector<std::string> types_;
    std::vector<std::string> bytes_;
    std::vector<bool> finished_;
};

} // namespace parlivo::wayland
