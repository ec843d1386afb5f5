#include "platform/wayland/common/SnapshotPipes.h"

#include "platform/wayland/common/PipeTransfers.h"

namespace parlivo::wayland {

SnapshotPipes::SnapshotPipes(std::vector<std::string> types)
    : reads_(std::move(types))
    , fds_(reads_.size(), -1)
{
}

SnapshotPipes::~SnapshotPipes()
{
    closeAll();
}

void SnapshotPipes::closeAll()
{
    for (int& fd : fds_) {
        closeDescriptor(fd);
        fd = -1;
    }
}

bool SnapshotPipes::open(const std::function<void(const std::string& type, int writeEnd)>& ask)
{
    for (std::size_t i = 0; i < reads_.size(); ++i) {
        const auto pipe = openPipe();
        if (pipe.read < 0) {
            closeAll();
            failed_ = true;
            return false;
        }
        ask(reads_.type(i), pipe.write);
        closeDescriptor(pipe.write);
        fds_[i] = pipe.read;
    }
    return true;
}

std::vector<pollfd> SnapshotPipes::waits() const
{
    std::vector<pollfd> waits;
    if (failed_)
        return waits;
    for (std::size_t i = 0; i < reads_.size(); ++i) {
        if (!reads_.finished(i))
            waits.push_back({fds_[i], POLLIN, 0});
    }
    return waits;
}

void SnapshotPipes::take(const std::vector<pollfd>& waits)
{
    std::size_t k = 0;
    for (std::size_t i = 0; i < reads_.size() && k < waits.size() && !failed_; ++i) {
        if (reads_.finished(i))
            continue;
        const bool ready = waits[k++].revents != 0;
        if (!ready)
            continue;
        const auto outcome = readAvailable(
            fds_[i], [this, i](const char* bytes, std::size_t length) { reads_.append(i, bytes, length); });
        if (outcome == PipeRead::Ended) {
            reads_.finish(i);
            closeDescriptor(fds_[i]);
            fds_[i] = -1;
        } else if (outcome == PipeRead::Failed) {
            failed_ = true;
            closeAll();
        }
    }
}

std::optional<PasteboardItem> SnapshotPipes::item() const
{
    return failed_ ? std::nullopt : reads_.item();
}

} // namespace parlivo::wayland
