#pragma once

#include "platform/Keystrokes.h"

#include <xcb/xcb.h>

#include <memory>

namespace parlivo {

class Pasteboard;
class PrimarySelectionReader;

// Key presses through the XTest extension, on Qt's X connection.
//
// The focused program gets exactly Ctrl+key: every key the user still holds
// is released first (a held Alt or Super would turn Ctrl+C into another
// shortcut, and a held shortcut key keeps the keyboard grabbed by us) and is
// not pressed again. Terminals get their own copy and paste keys instead, and
// a terminal without a copy key has its highlighted text (PRIMARY) put on
// `clipboard` as the copy. Without an X server nothing is posted.
class XTestKeystrokes final : public Keystrokes {
public:
    explicit XTestKeystrokes(Pasteboard& clipboard);
    ~XTestKeystrokes() override;
    XTestKeystrokes(const XTestKeystrokes&) = delete;
    XTestKeystrokes& operator=(const XTestKeystrokes&) = delete;

    void pressWithCommand(std::uint16_t virtualKey) override;

private:
    xcb_connection_t* connection_;
    Pasteboard& clipboard_;
    std::unique_ptr<PrimarySelectionReader> primary_;
};

} // namespace parlivo
