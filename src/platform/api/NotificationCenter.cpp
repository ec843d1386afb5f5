#include "platform/api/NotificationCenter.h"

#include <algorithm>

namespace parlivo {

NotificationCenter::Token NotificationCenter::addObserver(std::string name, Observer observer)
{
    const Token token = nextToken_++;
    entries_.push_back({token, std::move(name), std::move(observer)});
    return token;
}

void NotificationCenter::removeObserver(Token token)
{
    std::erase_if(entries_, [token](const Entry& entry) { return entry.token == token; });
}

void NotificationCenter::post(const std::string& name)
{
    // Observers may add or remove observers while they run, so work on a copy.
    std::vector<Entry> listening;
    std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(listening),
        [&name](const Entry& entry) { return entry.name == name; });
    for (const Entry& entry : listening) {
        if (isRegistered(entry.token))
            entry.observer();
    }
}

bool NotificationCenter::isRegistered(Token token) const
{
    return std::any_of(entries_.begin(), entries_.end(), [token](const Entry& entry) { return entry.token == token; });
}

} // namespace parlivo
