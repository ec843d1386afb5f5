#include "history/HistoryFile.h"

#include "history/HistoryFormat.h"
#include "platform/api/AtomicFile.h"
#include "platform/api/Log.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace parlivo {

namespace {

constexpr mode_t privateFolder = 0700;

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::string defaultHistoryPath()
{
    // The base-directory rules: $XDG_DATA_HOME when absolute, else ~/.local/share.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return (data + QStringLiteral("/parlivo/history.json")).toStdString();
}

HistoryFile::HistoryFile(std::string path)
    : path_(std::move(path))
{
}

std::vector<HistoryEntry> HistoryFile::read()
{
    // Never follows a link, and never waits for a pipe or a device to answer.
    const Descriptor file(::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT)
            return {};
        setAside(errno == ELOOP ? "it is a symbolic link" : std::string("it cannot be read: ") + std::strerror(errno));
        return {};
    }
    struct stat status { };
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        setAside("it is not a plain file");
        return {};
    }
    if (status.st_uid != ::geteuid()) {
        setAside("it belongs to another user");
        return {};
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        setAside("it is larger than " + std::to_string(maxBytes) + " bytes");
        return {};
    }
    // Read until the end, never beyond one byte more than allowed: a file
    // may grow while it is read.
    std::string text;
    char chunk[64 * 1024];
    while (text.size() <= maxBytes) {
        const ssize_t n = ::read(file.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            setAside(std::string("it cannot be read: ") + std::strerror(errno));
            return {};
        }
        if (n == 0)
            break;
        text.append(chunk, static_cast<std::size_t>(n));
    }
    if (text.size() > maxBytes) {
        setAside("it is larger than " + std::to_string(maxBytes) + " bytes");
        return {};
    }
    DecodedHistory decoded = decodeHistory(text);
    if (!decoded.damage.empty())
        setAside(decoded.damage);
    return std::move(decoded.entries);
}

bool HistoryFile::write(const std::vector<HistoryEntry>& newestFirst)
{
    if (!makePrivateFolder())
        return false;
    if (!writeFileAtomically(path_, encodeHistory(newestFirst, maxBytes))) {
        qCWarning(lcApp) << "the history could not be written to" << path_.c_str() << "(" << std::strerror(errno)
                         << "); the file there is as it was";
        return false;
    }
    return true;
}

bool HistoryFile::remove()
{
    if (::unlink(path_.c_str()) == 0 || errno == ENOENT)
        return true;
    qCWarning(lcApp) << "the history file" << path_.c_str() << "could not be deleted:" << std::strerror(errno);
    return false;
}

bool HistoryFile::makePrivateFolder()
{
    const std::string folder = folderOf(path_);
    const QString parent = QString::fromStdString(folderOf(folder));
    if (!QDir().mkpath(parent)) {
        qCWarning(lcApp) << "the history's folder" << parent << "could not be made";
        return false;
    }
    if (::mkdir(folder.c_str(), privateFolder) != 0 && errno != EEXIST) {
        qCWarning(lcApp) << "the history's folder" << folder.c_str() << "could not be made:" << std::strerror(errno);
        return false;
    }
    const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status { };
    if (opened.get() < 0 || ::fstat(opened.get(), &status) != 0 || status.st_uid != ::geteuid()) {
        qCWarning(lcApp) << "the history's folder" << folder.c_str()
                         << "is not a folder of this user: the history is not written";
        return false;
    }
    // A folder made before, by hand or by another program, is closed too.
    if ((status.st_mode & 07777) != privateFolder && ::fchmod(opened.get(), privateFolder) != 0) {
        qCWarning(lcApp) << "the history's folder" << folder.c_str() << "could not be closed to others";
        return false;
    }
    return true;
}

void HistoryFile::setAside(const std::string& why)
{
    const std::string aside = path_ + ".damaged";
    // rename moves a link itself, never what it points to.
    if (::rename(path_.c_str(), aside.c_str()) == 0)
        qCWarning(lcApp) << "the history file" << path_.c_str() << "was set aside as" << aside.c_str() << "because"
                         << why.c_str() << "; what could be read of it is kept";
    else
        qCWarning(lcApp) << "the history file" << path_.c_str() << "is not used because" << why.c_str()
                         << "and could not be set aside:" << std::strerror(errno);
}

} // namespace parlivo
