#include "platform/wayland/common/PipeTransfers.h"

#include "platform/api/Log.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace parlivo::wayland {

namespace {
constexpr auto stallLimit = std::chrono::seconds(10);
}

PipeRead readAvailable(int fd, const std::function<void(const char*, std::size_t)>& take)
{
    std::array<char, std::size_t{64} * 1024> buffer;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got > 0) {
            take(buffer.data(), static_cast<std::size_t>(got));
            continue;
        }
        if (got == 0)
            return PipeRead::Ended;
        if (errno == EINTR)
            continue;
        return errno == EAGAIN ? PipeRead::More : PipeRead::Failed;
    }
}

Pipe openPipe()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        qCWarning(lcClipboard) << "No pipe for a clipboard transfer, errno" << errno;
        return {};
    }
    // Only our end: most owners write with blocking calls and take EAGAIN
    // for the end of the transfer.
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    return {ends[0], ends[1]};
}

void closeDescriptor(int fd)
{
    if (fd < 0)
        return;
    const int saved = errno;
    ::close(fd);
    errno = saved;
}

void ignoreBrokenPipes()
{
    struct sigaction ignore { };
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
}

OutgoingTransfer::OutgoingTransfer(int fd, std::shared_ptr<const std::string> bytes)
    : fd_(fd)
    , bytes_(std::move(bytes))
    , lastMove_(std::chrono::steady_clock::now())
{
    const int flags = ::fcntl(fd_, F_GETFL);
    ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Write);
    QObject::connect(notifier_, &QSocketNotifier::activated, notifier_, [this] { writeSome(); });
}

OutgoingTransfer::~OutgoingTransfer()
{
    end();
}

void OutgoingTransfer::writeSome()
{
    if (done())
        return;
    while (offset_ < bytes_->size()) {
        const ssize_t put = ::write(fd_, bytes_->data() + offset_, bytes_->size() - offset_);
        if (put > 0) {
            offset_ += static_cast<std::size_t>(put);
            lastMove_ = std::chrono::steady_clock::now();
            continue;
        }
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0 && errno == EAGAIN) {
            if (stalled()) {
                qCWarning(lcClipboard) << "A reader stopped taking the clipboard; transfer dropped";
                end();
            }
            return;
        }
        // EPIPE: the reader is gone.
        end();
        return;
    }
    end();
}

bool OutgoingTransfer::stalled() const
{
    return std::chrono::steady_clock::now() - lastMove_ > stallLimit;
}

void OutgoingTransfer::end()
{
    if (notifier_) {
        notifier_->setEnabled(false);
        // This may run inside the notifier's own signal.
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    closeDescriptor(fd_);
    fd_ = -1;
}

} // namespace parlivo::wayland
