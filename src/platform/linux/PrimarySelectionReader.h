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

    // Asks for the selection as UTF-8; `deliver` runs on the GUI thread with
    // the text if the owner gives some. A newer request replaces one not yet
    // answered.
    void request(std::function<void(std::string)> deliver);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void readAnswer();

    xcb_connection_t* connection_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_atom_t utf8String_ = XCB_ATOM_NONE;
    xcb_atom_t property_ = XCB_ATOM_NONE;
    std::function<void(std::string)> deliver_;
    QObject answers_; // queued reads die with it
};

} // namespace parlivo
