#include "card/CardZoom.h"

#include "platform/api/Services.h"
#include "platform/api/UserDefaults.h"

#include <algorithm>
#include <array>

namespace parlivo::CardZoom {

namespace {

constexpr const char* zoomKey = "cardZoom";
constexpr std::array steps{100, 110, 125, 150, 175, 200, 250, 300};

} // namespace

int stored()
{
    // A card shown where no settings are kept (a tool, a test) keeps the desktop's size.
    const auto* defaults = services().userDefaults;
    if (!defaults)
        return smallest;
    const auto percent = defaults->integerForKey(zoomKey);
    if (!percent || std::find(steps.begin(), steps.end(), *percent) == steps.end())
        return smallest;
    return static_cast<int>(*percent);
}

void store(int percent)
{
    if (auto* defaults = services().userDefaults)
        defaults->setInteger(zoomKey, percent);
}

int stepped(int percent, int direction)
{
    if (direction == 0)
        return smallest;
    if (direction > 0) {
        const auto next = std::upper_bound(steps.begin(), steps.end(), percent);
        return next == steps.end() ? largest : *next;
    }
    const auto below = std::lower_bound(steps.begin(), steps.end(), percent);
    return below == steps.begin() ? smallest : *(below - 1);
}

} // namespace parlivo::CardZoom
