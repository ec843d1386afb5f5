#include "platform/x11/PrimarySelectionReader.h"

#include "platform/api/Log.h"
#include "platform/x11/XcbProperty.h"

namespace parlivo {

PrimarySelectionReader::PrimarySelectionReader()
    : atoms_(x_.get())
{
    if (!x_.connected() || !x_.screen()) {
        qCWarning(lcCapture) << "no X connection for reading PRIMARY: terminals cannot be read";
        return;
    }
    window_ = xcb_generate_id(x_.get());
    xcb_create_window(x_.get(), XCB_COPY_FROM_PARENT, window_, x_.screen()->root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    if (const auto atoms = atoms_.intern(std::vector<std::string_view>{"UTF8_STRING", "INCR", "PARLIVO_PRIMARY"});
        !atoms.empty()) {
        utf8String_ = atoms[0];
        incr_ = atoms[1];
        property_ = atoms[2];
    }
    x_.onEvent([this](const xcb_generic_event_t& event) { onEvent(event); });
    x_.watchFromEventLoop();
}

PrimarySelectionReader::~PrimarySelectionReader()
{
    if (window_ != XCB_WINDOW_NONE)
        xcb_destroy_window(x_.get(), window_);
}

bool PrimarySelectionReader::requestFrom(xcb_window_t programWindow, std::function<void(std::string)> deliver)
{
    if (window_ == XCB_WINDOW_NONE || property_ == XCB_ATOM_NONE)
        return false;
    // Every resource of one X client carries the client's base in the bits
    // outside the server's resource-id mask, windows included.
    const auto mask = xcb_get_setup(x_.get())->resource_id_mask;
    const auto owner = x_.selectionOwner(XCB_ATOM_PRIMARY);
    if (owner == XCB_NONE || (owner & ~mask) != (programWindow & ~mask)) {
        qCDebug(lcCapture) << "PRIMARY is not the focused program's: nothing is highlighted there";
        return false;
    }
    deliver_ = std::move(deliver);
    ++unanswered_;
    xcb_convert_selection(x_.get(), window_, XCB_ATOM_PRIMARY, utf8String_, property_, XCB_CURRENT_TIME);
    xcb_flush(x_.get());
    return true;
}

void PrimarySelectionReader::abandon()
{
    deliver_ = nullptr;
}

void PrimarySelectionReader::onEvent(const xcb_generic_event_t& event)
{
    if ((event.response_type & 0x7f) != XCB_SELECTION_NOTIFY)
        return;
    const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
    if (notify.requestor == window_)
        readAnswer(notify.property == XCB_ATOM_NONE);
}

void PrimarySelectionReader::readAnswer(bool refused)
{
    if (unanswered_ > 0)
        --unanswered_;
    // An answer to an older request: the newest one is still on its way, and
    // the property is left for it.
    if (unanswered_ > 0 || !deliver_)
        return;
    std::string text;
    if (!refused) {
        const auto value = readProperty(x_.get(), window_, property_, true);
        if (value && value->type == utf8String_) {
            text = value->bytes;
        } else if (value && value->type == incr_) {
            // Selections too large for one property come in INCR chunks; a
            // terminal selection that large is no sensible translation request.
            qCWarning(lcCapture) << "the highlighted text is too large to read and was dropped";
        } else {
            qCWarning(lcCapture) << "PRIMARY's owner answered without UTF-8 text";
        }
    }
    auto deliver = std::move(deliver_);
    deliver_ = nullptr;
    deliver(std::move(text));
}

} // namespace parlivo
