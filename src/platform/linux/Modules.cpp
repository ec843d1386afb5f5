#include "platform/linux/Modules.h"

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

const char* moduleVersion()
{
    return PARLIVO_MODULE_VERSION;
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

} // namespace parlivo
