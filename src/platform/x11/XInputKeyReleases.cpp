#include "platform/x11/XInputKeyReleases.h"

#include "platform/api/Log.h"

#include <xcb/xinput.h>

namespace parlivo {

XInputKeyReleases::XInputKeyReleases()
{
    if (!x_.connected() || !x_.screen())
        return;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(x_.get(), &xcb_input_id);
    // Raw events need a client that has said it speaks XInput 2.
    XcbReply<xcb_input_xi_query_version_reply_t> version(extension && extension->present
            ? xcb_input_xi_query_version_reply(x_.get(), xcb_input_xi_query_version(x_.get(), 2, 2), nullptr)
            : nullptr);
    if (!version || version->major_version < 2) {
        qCWarning(lcCapture) << "no XInput 2: released keys are seen only at the next look";
        return;
    }
    opcode_ = extension->major_opcode;
    x_.onEvent([this](const xcb_generic_event_t& event) {
        if ((event.response_type & 0x7f) != XCB_GE_GENERIC)
            return;
        const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
        if (generic.extension == opcode_ && generic.event_type == XCB_INPUT_RAW_KEY_RELEASE && released_)
            released_();
    });
    x_.watchFromEventLoop();
}

void XInputKeyReleases::onRelease(std::function<void()> released)
{
    const bool wasListening = static_cast<bool>(released_);
    released_ = std::move(released);
    if (available() && wasListening != static_cast<bool>(released_))
        listen(static_cast<bool>(released_));
}

void XInputKeyReleases::listen(bool listening)
{
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, listening ? std::uint32_t{XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE} : 0u};
    xcb_input_xi_select_events(x_.get(), x_.screen()->root, 1, &mask.head);
    xcb_flush(x_.get());
}

} // namespace parlivo
