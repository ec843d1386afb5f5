#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

namespace parlivo::wayland {

// Clipboard content travels through pipes: the reader makes one and hands the
// write end to the owner through the compositor.

enum class PipeRead {
    More, // read what there was; the owner is still writing
    Ended, // the owner closed its end: everything is here
    Failed,
};

// Reads what `fd` (non-blocking) holds now and gives it to `take`.
PipeRead readAvailable(int fd, const std::function<void(const char*, std::size_t)>& take);

// A pipe whose read end (ours) does not block: {read end, write end}, or
// {-1, -1}.
struct Pipe {
    int read = -1;
    int write = -1;
};
Pipe openPipe();

// Closes a descriptor, keeping errno of the caller.
void closeDescriptor(int fd);

// Our side of one request for content we own: the bytes go out as the reader
// takes them, from the event loop, never blocking it. The transfer ends when
// all is written, when the reader has gone (a closed pipe is no signal here:
// SIGPIPE is ignored), or after ten seconds without progress.
class OutgoingTransfer {
public:
    OutgoingTransfer(int fd, std::shared_ptr<const std::string> bytes);
    ~OutgoingTransfer();
    OutgoingTransfer(const OutgoingTransfer&) = delete;
    OutgoingTransfer& operator=(const OutgoingTransfer&) = delete;

    int fd() const { return fd_; }
    bool done() const { return fd_ < 0; }
    // No byte taken for ten seconds: the reader has given up without closing.
    bool stalled() const;

    // Writes as much as the pipe takes now.
    void writeSome();

private:
    void end();

    int fd_;
    std::shared_ptr<const std::string> bytes_;
    std::size_t offset_ = 0;
    std::chrono::steady_clock::time_point lastMove_;
    QSocketNotifier* notifier_ = nullptr;
};

// Ignores SIGPIPE for the whole process: a reader that goes away in the
// middle of a transfer must cost the transfer, not the program.
void ignoreBrokenPipes();

} // namespace parlivo::wayland
