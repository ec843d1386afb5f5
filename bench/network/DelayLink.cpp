// A far server's network in front of a near one: a TCP pass-through that holds
// every chunk a fixed time in each direction, makes a new connection's first
// bytes wait one round trip more (the TCP handshake a far server costs, which
// the kernel answers at once on loopback), and closes a connection that has
// carried nothing for a while, as a server's keep-alive does.
//   delay-link --upstream PORT --one-way-ms MS --idle-close-ms MS --port-file FILE
// SIGUSR1 takes the delays away for connections made afterwards and SIGUSR2
// puts them back, so one run can interleave presses over the link and over
// loopback.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <list>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

volatile std::sig_atomic_t delayed = 1;

void onSignal(int signal)
{
    delayed = signal == SIGUSR2 ? 1 : 0;
}

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "delay-link: %s: %s\n", why.c_str(), std::strerror(errno));
    std::exit(1);
}

void prepare(int fd)
{
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

struct Chunk {
    Clock::time_point due;
    std::string bytes;
};

// One direction of a connection.
struct Flow {
    int from = -1;
    int to = -1;
    std::deque<Chunk> queue;
    bool ended = false; // `from` sent its last byte
    bool shut = false; // and `to` was told
};

struct Link {
    Flow up; // client to server
    Flow down;
    milliseconds oneWay{0};
    bool first = true;
    Clock::time_point lastMoved = Clock::now();
    bool closed = false;
};

int listenOnLoopback()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 64) != 0)
        fail("cannot listen");
    return fd;
}

int portOf(int fd)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

int connectUpstream(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

void closeLink(Link& link)
{
    close(link.up.from);
    close(link.down.from);
    link.closed = true;
}

// Reads what `flow.from` has, to be delivered one way later.
void take(Link& link, Flow& flow, bool isUp)
{
    if (flow.ended)
        return;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(flow.from, buffer, sizeof buffer);
        if (got > 0) {
            const auto now = Clock::now();
            auto due = now + link.oneWay;
            if (isUp && link.first)
                due += 2 * link.oneWay;
            link.first = false;
            if (!flow.queue.empty())
                due = std::max(due, flow.queue.back().due);
            flow.queue.push_back({due, std::string(buffer, static_cast<std::size_t>(got))});
            link.lastMoved = now;
            continue;
        }
        if (got == 0 || (errno != EAGAIN && errno != EINTR))
            flow.ended = true;
        return;
    }
}

void deliver(Link& link, Flow& flow)
{
    const auto now = Clock::now();
    while (!flow.queue.empty() && flow.queue.front().due <= now) {
        Chunk& chunk = flow.queue.front();
        const ssize_t sent = write(flow.to, chunk.bytes.data(), chunk.bytes.size());
        if (sent < 0) {
            if (errno == EAGAIN)
                return;
            closeLink(link);
            return;
        }
        link.lastMoved = now;
        chunk.bytes.erase(0, static_cast<std::size_t>(sent));
        if (!chunk.bytes.empty())
            return;
        flow.queue.pop_front();
    }
    if (flow.ended && flow.queue.empty() && !flow.shut) {
        shutdown(flow.to, SHUT_WR);
        flow.shut = true;
    }
}

int argument(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    }
    std::fprintf(stderr, "usage: delay-link --upstream PORT --one-way-ms MS --idle-close-ms MS --port-file FILE\n");
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    const int upstream = argument(argc, argv, "--upstream");
    const milliseconds oneWay(argument(argc, argv, "--one-way-ms"));
    const milliseconds idleClose(argument(argc, argv, "--idle-close-ms"));
    std::string portFile;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--port-file") == 0)
            portFile = argv[i + 1];
    }
    struct sigaction action { };
    action.sa_handler = onSignal;
    sigaction(SIGUSR1, &action, nullptr);
    sigaction(SIGUSR2, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    const int listener = listenOnLoopback();
    {
        std::ofstream(portFile + ".partial") << portOf(listener) << "\n";
        std::rename((portFile + ".partial").c_str(), portFile.c_str());
    }

    std::list<Link> links;
    for (;;) {
        std::vector<pollfd> fds{{listener, POLLIN, 0}};
        auto wake = Clock::now() + std::chrono::seconds(1);
        for (Link& link : links) {
            for (Flow* flow : {&link.up, &link.down}) {
                fds.push_back({flow->from, static_cast<short>(flow->ended ? 0 : POLLIN), 0});
                if (!flow->queue.empty()) {
                    wake = std::min(wake, flow->queue.front().due);
                    if (flow->queue.front().due <= Clock::now())
                        fds.push_back({flow->to, POLLOUT, 0});
                }
            }
            wake = std::min(wake, link.lastMoved + idleClose);
        }
        const auto wait = std::chrono::ceil<milliseconds>(wake - Clock::now()).count();
        poll(fds.data(), fds.size(), static_cast<int>(std::max<long long>(wait, 0)));

        if (fds[0].revents & POLLIN) {
            const int client = accept(listener, nullptr, nullptr);
            if (client >= 0) {
                const int server = connectUpstream(upstream);
                if (server < 0) {
                    close(client);
                } else {
                    prepare(client);
                    prepare(server);
                    Link& link = links.emplace_back();
                    link.up.from = link.down.to = client;
                    link.down.from = link.up.to = server;
                    link.oneWay = delayed ? oneWay : milliseconds(0);
                }
            }
        }
        const auto now = Clock::now();
        for (Link& link : links) {
            if (link.closed)
                continue;
            take(link, link.up, true);
            take(link, link.down, false);
            deliver(link, link.up);
            if (!link.closed)
                deliver(link, link.down);
            if (link.closed)
                continue;
            const bool idle = link.up.queue.empty() && link.down.queue.empty() && now - link.lastMoved >= idleClose;
            if (idle || (link.up.shut && link.down.shut))
                closeLink(link);
        }
        links.remove_if([](const Link& link) { return link.closed; });
    }
}
