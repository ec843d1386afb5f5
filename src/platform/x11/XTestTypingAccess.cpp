#include "platform/x11/XTestTypingAccess.h"

#include "platform/x11/X11Connection.h"

#include <xcb/xtest.h>

namespace parlivo {

bool XTestTypingAccess::canSendKeys()
{
    auto* connection = qtX11Connection();
    if (!connection)
        return false;
    const auto* extension = xcb_get_extension_data(connection, &xcb_test_id);
    return extension && extension->present;
}

bool XTestTypingAccess::askToSendKeys()
{
    return canSendKeys();
}

} // namespace parlivo
