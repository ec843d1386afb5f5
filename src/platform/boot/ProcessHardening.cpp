#include "platform/boot/ProcessHardening.h"

#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace parlivo {

namespace {

bool absolute(const char* path)
{
    return path && path[0] == '/';
}

bool isDirectory(const char* path)
{
    struct stat status { };
    return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

// The home directory of the user running the process, as the system records it.
std::string recordedHome()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    // Service accounts are recorded with homes such as /nonexistent: making
    // one would write outside any home.
    if (!absolute(found->pw_dir) || !isDirectory(found->pw_dir))
        return {};
    return found->pw_dir;
}

void settleHome()
{
    if (!absolute(std::getenv("HOME"))) {
        const std::string home = recordedHome();
        if (home.empty())
            unsetenv("HOME");
        else
            setenv("HOME", home.c_str(), 1);
    }
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const char* value = std::getenv(variable);
        if (value && !absolute(value))
            unsetenv(variable);
    }
}

} // namespace

void hardenProcess()
{
    if (prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0) {
        // Before Qt and its logging are up: stderr is all there is.
        std::fprintf(stderr, "parlivo: could not make the process non-dumpable: %s\n", std::strerror(errno));
    }
    settleHome();
}

} // namespace parlivo
