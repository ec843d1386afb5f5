#include "platform/x11/XTestEventPermission.h"

#include "platform/x11/X11Connection.h"

#include <xcb/xtest.h>

namespace parlivo {

bool XTestEventPermission::preflightPostEventAccess()
{
    auto* connection = qtX11Connection();
    if (!connection)
        return false;
    const auto* extension = xcb_get_extension_data(connection, &xcb_test_id);
    return extension && extension->present;
}

bool XTestEventPermission::requestPostEventAccess()
{
    return preflightPostEventAccess();
}

} // namespace parlivo
