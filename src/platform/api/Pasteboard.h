#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace parlivo {

// How a value was labelled when it was served, on a platform that labels values
// apart from their type identifier: on X11 the property type (TEXT is often
// served as STRING) and its unit of 8, 16 or 32 bits (a 32-bit INTEGER).
struct ValueLabel {
    std::string type;
    int unitBits = 8;

    bool operator==(const ValueLabel&) const = default;
};

// One item of the clipboard: (type identifier, bytes) pairs in the order the
// item lists its types. On X11 the types are MIME types and there is one item.
struct PasteboardItem {
    std::vector<std::pair<std::string, std::string>> entries;
    // By type identifier, for the values labelled otherwise than their type
    // identifier in bytes; writing the item back serves them labelled the same.
    std::map<std::string, ValueLabel> labels = {};

    bool operator==(const PasteboardItem&) const = default;
};

// The general clipboard shared with every other program.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    // A number that differs after any write to the clipboard, by any program,
    // this one included.
    virtual std::int64_t changeCount() = 0;

    // Calls `changed` soon after the change count has moved, until replaced or
    // cleared with nullptr, so a caller waiting for a change need not wait for
    // its next look. It may be called from inside the service's own event
    // handling: queue the work. Where the platform cannot tell, it is never
    // called and the caller's own looks find the change.
    // By value: implementations keep the callback. NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void whenChanged(std::function<void()> /*changed*/) { }

    // The whole content, item by item; types that return no data are left out,
    // items without any readable type are kept empty. Nothing when the content
    // could not be read in full (an owner that does not answer), so a caller
    // never mistakes a partial read for the user's clipboard.
    virtual std::optional<std::vector<PasteboardItem>> pasteboardItems() = 0;

    // pasteboardItems() without holding up the main thread where the platform
    // can read elsewhere: `done` runs once on the main thread, possibly
    // before readItems returns. Main thread only.
    using ItemsRead = std::function<void(std::optional<std::vector<PasteboardItem>>)>;
    // By value: implementations keep the callback. NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void readItems(ItemsRead done) { done(pasteboardItems()); }

    // The plain UTF-8 text, or nothing when the content has none.
    virtual std::optional<std::string> string() = 0;

    // What a rich editor copies: the plain text and the same content as HTML.
    struct TextWithHtml {
        std::string text;
        // text/html as UTF-8; nothing where the content offers no HTML.
        std::optional<std::string> html;
    };
    // The plain text together with the HTML of the same content, read under
    // the bounds string() reads with; nothing when the content has no text.
    virtual std::optional<TextWithHtml> textWithHtml() = 0;

    // Empties the clipboard: afterwards nobody owns it.
    virtual void clearContents() = 0;

    // Makes these items the content, in order, each type with its exact bytes.
    virtual void writeObjects(const std::vector<PasteboardItem>& items) = 0;

    // Makes `text` the plain-text content.
    virtual void setString(const std::string& text) = 0;

    // Makes `text` the plain-text content and `html` the same content as
    // text/html, offered together: a rich editor pastes the HTML, any other
    // program the text.
    virtual void setTextWithHtml(const std::string& text, const std::string& html) = 0;

    // Before the program ends: when the content is this program's, hands it
    // to whatever keeps the clipboard for the desktop once its owner is gone
    // (on X11 a clipboard manager), waiting at most about two seconds. True
    // when the content outlives the program: it is not ours, or it was taken.
    virtual bool keepAfterExit() = 0;
};

} // namespace parlivo
