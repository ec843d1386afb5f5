#include "history/HistorySettings.h"

#include "platform/api/Services.h"
#include "platform/api/UserDefaults.h"

#include <algorithm>

namespace parlivo::HistorySettings {

namespace {

constexpr const char* keepKey = "keepHistory";
constexpr const char* sizeKey = "historySize";

int clamped(std::int64_t size)
{
    return static_cast<int>(std::clamp<std::int64_t>(size, 0, maxSize));
}

} // namespace

bool keepHistory()
{
    return services().userDefaults->boolForKey(keepKey).value_or(true);
}

void setKeepHistory(bool keep)
{
    services().userDefaults->setBool(keepKey, keep);
}

int size()
{
    return clamped(services().userDefaults->integerForKey(sizeKey).value_or(defaultSize));
}

void setSize(int size)
{
    services().userDefaults->setInteger(sizeKey, clamped(size));
}

} // namespace parlivo::HistorySettings
