#include "platform/boot/Modules.h"

#include "platform/wayland/WaylandModule.h"

#include "BuildId.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace parlivo {

std::string modulePath(const char* fileName)
{
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    // PARLIVO_MODULE_DIR: the modules' folder relative to the programs'.
    const std::filesystem::path folder = failed ? std::filesystem::path(".") : program.parent_path();
    return (folder / PARLIVO_MODULE_DIR / fileName).lexically_normal().string();
}

const char* moduleBuildId()
{
    return PARLIVO_BUILD_ID;
}

void* moduleEntry(const std::string& path, const char* symbol, std::string& error)
{
    // Threads and connections of the libraries outlive any use of the module.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        const char* why = dlerror();
        error = why ? why : "cannot load " + path;
        return nullptr;
    }
    void* entry = dlsym(handle, symbol);
    if (!entry)
        error = path + " has no " + symbol;
    return entry;
}

const WaylandModule* waylandModule(std::string& error)
{
    static std::string failure;
    static const WaylandModule* const module = [] {
        const std::string path = modulePath(waylandModuleFileName);
        auto get = reinterpret_cast<GetWaylandModule>(moduleEntry(path, getWaylandModuleSymbol, failure));
        if (!get)
            return static_cast<const WaylandModule*>(nullptr);
        const WaylandModule* loaded = get(moduleBuildId());
        if (!loaded)
            failure = path + " is of another build than this program (" + moduleBuildId() + ")";
        return loaded;
    }();
    error = failure;
    return module;
}

} // namespace parlivo
