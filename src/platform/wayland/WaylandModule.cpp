// parlivo-wayland.so: the Wayland desktop services, loaded by the program with
// dlopen in a Wayland session (see platform/wayland/WaylandModule.h).

#include "platform/wayland/WaylandModule.h"

#include "platform/wayland/WaylandBackend.h"

#include "BuildId.h"

#include <cstring>
#include <type_traits>

// The one symbol the module exports; the static libraries in it keep theirs
// to themselves (-Wl,--exclude-libs,ALL), so the program's copies and the
// module's never meet.
extern "C" __attribute__((visibility("default"))) const parlivo::WaylandModule* parlivoWaylandModule(
    const char* buildId)
{
    static const parlivo::WaylandModule module{&parlivo::waylandDisplayUnavailable, &parlivo::makeWaylandBackend};
    if (!buildId || std::strcmp(buildId, PARLIVO_BUILD_ID) != 0)
        return nullptr;
    return &module;
}

// Checked against the declaration the program looks the entry up by.
static_assert(std::is_same_v<decltype(&parlivoWaylandModule), parlivo::GetWaylandModule>);
