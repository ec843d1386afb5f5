#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <xcb/xcb.h>

#include <functional>
#include <string>

namespace parlivo {

// Reads the text of the PRIMARY selection (what is highlighted in a terminal)
// without waiting for its owner: the request goes out at once and the answer is
// handed on from the event loop when it comes. An owner that never answers
// costs nothing but the text that never arrives.
class PrimarySelectionReader final : public QAbstractNativeEventFilter {
public:
    // `connection` must be Qt's, whose events reach the native event filters.
    explicit PrimarySelectionReader(xcb_connection_t* connection);
    ~PrimarySelectionReader() override;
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

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool sameClient(xcb_window_t a, xcb_window_t b) const;
    void readAnswer(bool refused);

    xcb_connection_t* connection_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_atom_t utf8String_ = XCB_ATOM_NONE;
    xcb_atom_t incr_ = XCB_ATOM_NONE;
    xcb_atom_t property_ = XCB_ATOM_NONE;
    std::function<void(std::string)> deliver_;
    int unanswered_ = 0; // requests sent whose SelectionNotify has not come
    QObject answers_; // queued reads die with it
};

} // namespace parlivo
