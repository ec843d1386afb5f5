#pragma once

#include "platform/api/Pasteboard.h"

#include <memory>

namespace parlivo {

// The X CLIPBOARD selection, over a private xcb connection of its own.
//
// Reading asks the owner for each of its targets directly, each answer under a
// bound of its own (SelectionReader), where Qt's clipboard would block 5 s per
// call: a slow owner that keeps answering is read in full within a few
// seconds, one that answers nothing gives nothing within half a second, and a
// target that alone never answers is left out. Writing makes this connection
// the owner; it serves every type with the exact bytes it was given, labelled
// as it was read (large ones in INCR chunks); like any owner's, the content is
// gone when this object is. Requests from other programs are answered from the Qt event loop
// of the thread that created the object, so it must be created and used on the
// GUI thread and destroyed before the QCoreApplication.
//
// When a widget of this program has copied through QClipboard, Qt's copy is
// read directly: Qt answers requests on the GUI thread, the one that would be
// waiting.
//
// The item's types are the owner's targets as X names them (MIME types such as
// "text/html", the ICCCM text targets "UTF8_STRING", "STRING", ..., and
// server resources such as PIXMAP), minus the protocol's own targets.
class X11Pasteboard final : public Pasteboard {
public:
    X11Pasteboard();
    ~X11Pasteboard() override;

    X11Pasteboard(const X11Pasteboard&) = delete;
    X11Pasteboard& operator=(const X11Pasteboard&) = delete;

    // False when no X server with XFixes could be reached; then nothing can be
    // read and writes do nothing.
    bool connected() const;

    std::int64_t changeCount() override;
    void whenChanged(std::function<void()> changed) override;
    // Both read another client's content on a thread of their own; the
    // first waits for it there.
    std::optional<std::vector<PasteboardItem>> pasteboardItems() override;
    void readItems(ItemsRead done) override;
    std::optional<std::string> string() override;
    std::optional<TextWithHtml> textWithHtml() override;
    void clearContents() override;
    void writeObjects(const std::vector<PasteboardItem>& items) override;
    void setString(const std::string& text) override;
    void setTextWithHtml(const std::string& text, const std::string& html) override;
    // Through the freedesktop clipboard-manager protocol (SAVE_TARGETS).
    bool keepAfterExit() override;

private:
    class Connection;
    std::unique_ptr<Connection> x_;
};

} // namespace parlivo
