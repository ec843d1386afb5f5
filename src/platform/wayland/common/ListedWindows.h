#pragma once

#include "platform/wayland/common/WindowList.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace parlivo {

class WaylandConnection;

namespace wayland {

// What the compositors' window-list protocols have in common once their
// events are read: the windows as they were last reported, the active one
// among them, and an activation that counts only once the compositor reports
// the window active. How windows are announced and how one is asked to
// become active is each protocol's own.
class ListedWindows : public WindowList {
public:
    ~ListedWindows() override;
    ListedWindows(const ListedWindows&) = delete;
    ListedWindows& operator=(const ListedWindows&) = delete;

    std::optional<Window> activeWindow() override;
    std::optional<std::string> appIdOf(Window window) const override;
    bool activate(Window window, std::chrono::steady_clock::time_point deadline) override;

protected:
    // One window as reported; the protocol's own entry adds its handle.
    struct Listed {
        virtual ~Listed() = default;
        Window window = 0;
        std::string appId;
        bool active = false;
    };

    explicit ListedWindows(WaylandConnection& connection);

    // Keeps `listed` under a number of its own, never reused.
    void add(std::unique_ptr<Listed> listed);
    // Drops a window the compositor no longer shows.
    void forget(const Listed* listed);
    void forgetAll();

    // Sends the protocol's request that makes `listed` active; false when it
    // cannot be sent.
    virtual bool requestActivation(const Listed& listed) = 0;

    WaylandConnection& connection_;

private:
    const Listed* find(Window window) const;

    std::vector<std::unique_ptr<Listed>> listed_;
    Window nextWindow_ = 1;
};

} // namespace wayland
} // namespace parlivo
