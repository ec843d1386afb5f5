#include "platform/wayland/common/ListedWindows.h"

#include "platform/wayland/common/WaylandConnection.h"

#include <algorithm>

namespace parlivo::wayland {

ListedWindows::ListedWindows(WaylandConnection& connection)
    : connection_(connection)
{
}

ListedWindows::~ListedWindows() = default;

void ListedWindows::add(std::unique_ptr<Listed> listed)
{
    listed->window = nextWindow_++;
    listed_.push_back(std::move(listed));
}

void ListedWindows::forget(const Listed* listed)
{
    std::erase_if(listed_, [listed](const auto& kept) { return kept.get() == listed; });
}

void ListedWindows::forgetAll()
{
    listed_.clear();
}

const ListedWindows::Listed* ListedWindows::find(Window window) const
{
    const auto found = std::find_if(
        listed_.begin(), listed_.end(), [window](const auto& listed) { return listed->window == window; });
    return found == listed_.end() ? nullptr : found->get();
}

std::optional<ListedWindows::Window> ListedWindows::activeWindow()
{
    connection_.dispatchPending();
    for (const auto& listed : listed_) {
        if (listed->active)
            return listed->window;
    }
    return std::nullopt;
}

std::optional<std::string> ListedWindows::appIdOf(Window window) const
{
    const Listed* listed = find(window);
    if (!listed)
        return std::nullopt;
    return listed->appId;
}

bool ListedWindows::activate(Window window, std::chrono::steady_clock::time_point deadline)
{
    if (activeWindow() == window)
        return true;
    const Listed* listed = find(window);
    if (!listed || !requestActivation(*listed))
        return false;
    std::vector<pollfd> none;
    while (std::chrono::steady_clock::now() < deadline && connection_.connected()) {
        connection_.waitOnce(none, deadline);
        if (activeWindow() == window)
            return true;
        if (!find(window))
            return false;
    }
    return activeWindow() == window;
}

} // namespace parlivo::wayland
