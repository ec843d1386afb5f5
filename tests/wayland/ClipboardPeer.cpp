// Another program owning the Wayland clipboard, for the clipboard tests:
//   wayland_clipboard_peer [--silent | --late MS] TYPE FILE [TYPE FILE ...]
// offers each TYPE with the bytes of its FILE over data-control, says "ready"
// once it owns the selection, and ends when someone else takes it. --silent
// takes every request and never answers it, like a hung owner; --late
// answers each request only after MS milliseconds, one after the other, like
// an owner that renders every type anew.
#include "wlr-data-control-unstable-v1-client.h"

#include <wayland-client.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Peer {
    zwlr_data_control_manager_v1* manager = nullptr;
    wl_seat* seat = nullptr;
    std::vector<std::pair<std::string, std::string>> content;
    std::vector<int> held; // requests a silent owner never answers
    bool silent = false;
    std::chrono::milliseconds late{0};
    bool cancelled = false;
};

void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto* peer = static_cast<Peer*>(data);
    if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0)
        peer->manager = static_cast<zwlr_data_control_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, version < 2 ? version : 2));
    else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !peer->seat)
        peer->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}

void onGlobalRemove(void*, wl_registry*, uint32_t) { }

void onSend(void* data, zwlr_data_control_source_v1*, const char* type, int fd)
{
    auto* peer = static_cast<Peer*>(data);
    if (peer->silent) {
        peer->held.push_back(fd);
        return;
    }
    std::this_thread::sleep_for(peer->late);
    for (const auto& [offered, bytes] : peer->content) {
        if (offered != type)
            continue;
        // Blocking writes: a plain owner, as most programs are.
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
            if (put <= 0)
                break;
            done += static_cast<std::size_t>(put);
        }
        break;
    }
    close(fd);
}

void onCancelled(void* data, zwlr_data_control_source_v1*)
{
    static_cast<Peer*>(data)->cancelled = true;
}

} // namespace

int main(int argc, char** argv)
{
    signal(SIGPIPE, SIG_IGN);
    Peer peer;
    int first = 1;
    if (argc > 1 && std::strcmp(argv[1], "--silent") == 0) {
        peer.silent = true;
        first = 2;
    } else if (argc > 2 && std::strcmp(argv[1], "--late") == 0) {
        peer.late = std::chrono::milliseconds(std::atoi(argv[2]));
        first = 3;
    }
    for (int i = first; i + 1 < argc; i += 2) {
        std::ifstream file(argv[i + 1], std::ios::binary);
        peer.content.emplace_back(argv[i], std::string(std::istreambuf_iterator<char>(file), {}));
    }
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return 2;
    static const wl_registry_listener registryListener{onGlobal, onGlobalRemove};
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, &peer);
    wl_display_roundtrip(display);
    if (!peer.manager || !peer.seat)
        return 3;
    zwlr_data_control_device_v1* device = zwlr_data_control_manager_v1_get_data_device(peer.manager, peer.seat);
    zwlr_data_control_source_v1* source = zwlr_data_control_manager_v1_create_data_source(peer.manager);
    static const zwlr_data_control_source_v1_listener sourceListener{onSend, onCancelled};
    zwlr_data_control_source_v1_add_listener(source, &sourceListener, &peer);
    for (const auto& entry : peer.content)
        zwlr_data_control_source_v1_offer(source, entry.first.c_str());
    zwlr_data_control_device_v1_set_selection(device, source);
    wl_display_roundtrip(display);
    std::printf("ready\n");
    std::fflush(stdout);
    while (!peer.cancelled && wl_display_dispatch(display) >= 0) { }
    for (int fd : peer.held)
        close(fd);
    wl_display_disconnect(display);
    return 0;
}
