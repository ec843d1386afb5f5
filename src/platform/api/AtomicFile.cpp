#include "platform/api/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace parlivo {

namespace {

bool writeAll(int fd, const std::string& content)
{
    const char* next = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

bool writeFileAtomically(const std::string& path, const std::string& content)
{
    // mkstemp makes the file with O_EXCL and mode 0600: nobody can have put a
    // link or a file of their own under that name, and nobody else reads it.
    std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // rename replaces the directory entry itself, a symbolic link included.
    if (written && closed && ::rename(name.data(), path.c_str()) == 0)
        return true;
    // The caller may tell why: a full disk, not the clean-up's answer.
    const int why = errno;
    ::unlink(name.data());
    errno = why;
    return false;
}

std::string temporaryDirectory()
{
    if (const char* directory = std::getenv("TMPDIR"); directory && *directory)
        return directory;
    return "/tmp";
}

} // namespace parlivo
