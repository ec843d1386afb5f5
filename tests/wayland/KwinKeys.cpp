#include "KwinKeys.h"

#include "platform/wayland/common/WaylandConnection.h"

#include "fake-input-client.h"

#include <wayland-client.h>

namespace parlivo::test {

KwinKeys::KwinKeys(WaylandConnection& connection)
    : connection_(connection)
{
    if (connection_.offeredVersion(org_kde_kwin_fake_input_interface) >= 4)
        input_ = static_cast<org_kde_kwin_fake_input*>(connection_.bind(org_kde_kwin_fake_input_interface, 4));
    if (input_)
        org_kde_kwin_fake_input_authenticate(input_, "Parlivo test", "The user's keyboard");
}

KwinKeys::~KwinKeys()
{
    if (input_)
        org_kde_kwin_fake_input_destroy(input_);
}

void KwinKeys::down(std::uint32_t evdevCode)
{
    org_kde_kwin_fake_input_keyboard_key(input_, evdevCode, 1);
    connection_.flush();
}

void KwinKeys::up(std::uint32_t evdevCode)
{
    org_kde_kwin_fake_input_keyboard_key(input_, evdevCode, 0);
    connection_.flush();
}

void KwinKeys::pointerTo(int x, int y)
{
    org_kde_kwin_fake_input_pointer_motion_absolute(input_, wl_fixed_from_int(x), wl_fixed_from_int(y));
    connection_.flush();
}

} // namespace parlivo::test
