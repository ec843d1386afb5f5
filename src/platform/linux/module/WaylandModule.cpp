// parlivo-wayland.so: the Wayland desktop services, loaded by the program with
// dlopen in a Wayland session (see platform/linux/WaylandModule.h).

#include "platform/linux/WaylandModule.h"

#include "platform/linux/LinuxServices.h"
#include "platform/wayland/WaylandServices.h"

#include <cstring>
#include <type_traits>

// The one symbol the module exports; the static libraries in it keep theirs
// to themselves (-Wl,--exclude-libs,ALL), so the program's copies and the
// module's never meet.
extern "C" __attribute__((visibility("default"))) const parlivo::WaylandModule* parlivoWaylandModule(
    const char* version)
{
    static const parlivo::WaylandModule module{&parlivo::waylandDisplayUnavailable, &parlivo::installWaylandServices};
    if (!version || std::strcmp(version, PARLIVO_MODULE_VERSION) != 0)
        return nullptr;
    return &module;
}

// Checked against the declaration the program looks the entry up by.
static_assert(std::is_same_v<decltype(&parlivoWaylandModule), parlivo::GetWaylandModule>);
