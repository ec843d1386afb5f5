#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace parlivo {

// One item of the clipboard: (type identifier, bytes) pairs in the order the
// item lists its types. On X11 the types are MIME types and there is one item.
struct PasteboardItem {
    std::vector<std::pair<std::string, std::string>> entries;

    bool operator==(const PasteboardItem&) const = default;
};

// The general clipboard shared with every other program.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    // A number that differs after any write to the clipboard, by any program,
    // this one included.
    virtual std::int64_t changeCount() = 0;

    // The whole content, item by item; types that return no data are left out,
    // items without any readable type are kept empty. Nothing when the content
    // could not be read in full (an owner that does not answer), so a caller
    // never mistakes a partial read for the user's clipboard.
    virtual std::optional<std::vector<PasteboardItem>> pasteboardItems() = 0;

    // The plain UTF-8 text, or nothing when the content has none.
    virtual std::optional<std::string> string() = 0;

    // Empties the clipboard: afterwards nobody owns it.
    virtual void clearContents() = 0;

    // Makes these items the content, in order, each type with its exact bytes.
    virtual void writeObjects(const std::vector<PasteboardItem>& items) = 0;

    // Makes `text` the plain-text content.
    virtual void setString(const std::string& text) = 0;
};

} // namespace parlivo
