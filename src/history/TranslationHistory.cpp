#include "history/TranslationHistory.h"

#include "history/HistorySettings.h"
#include "platform/api/Services.h"

#include <algorithm>

namespace parlivo {

TranslationHistory::TranslationHistory(std::string path)
    : file_(std::move(path))
{
}

const std::vector<HistoryEntry>& TranslationHistory::entries()
{
    load();
    return *entries_;
}

const HistoryEntry* TranslationHistory::last()
{
    load();
    return entries_->empty() ? nullptr : &entries_->front();
}

const HistoryEntry* TranslationHistory::find(std::uint64_t id)
{
    load();
    const auto found
        = std::find_if(entries_->begin(), entries_->end(), [id](const HistoryEntry& entry) { return entry.id == id; });
    return found == entries_->end() ? nullptr : &*found;
}

void TranslationHistory::add(HistoryEntry entry)
{
    if (!HistorySettings::keepHistory() || HistorySettings::size() == 0)
        return;
    load();
    entry.id = nextId_++;
    entries_->insert(entries_->begin(), std::move(entry));
    if (entries_->size() > static_cast<std::size_t>(HistorySettings::size()))
        entries_->resize(static_cast<std::size_t>(HistorySettings::size()));
    save();
    changed();
}

bool TranslationHistory::remove(std::uint64_t id)
{
    load();
    const auto found
        = std::find_if(entries_->begin(), entries_->end(), [id](const HistoryEntry& entry) { return entry.id == id; });
    if (found == entries_->end())
        return false;
    entries_->erase(found);
    save();
    changed();
    return true;
}

void TranslationHistory::clear()
{
    entries_.emplace();
    file_.remove();
    changed();
}

void TranslationHistory::applySettings()
{
    if (!HistorySettings::keepHistory()) {
        clear();
        return;
    }
    load();
    const auto size = static_cast<std::size_t>(HistorySettings::size());
    if (entries_->size() <= size)
        return;
    entries_->resize(size);
    save();
    changed();
}

void TranslationHistory::load()
{
    if (entries_)
        return;
    // With the setting off there is no history, whatever a file says.
    entries_.emplace(HistorySettings::keepHistory() ? file_.read() : std::vector<HistoryEntry>{});
    const auto size = static_cast<std::size_t>(HistorySettings::size());
    if (entries_->size() > size)
        entries_->resize(size);
    for (HistoryEntry& entry : *entries_)
        entry.id = nextId_++;
}

void TranslationHistory::save()
{
    if (entries_->empty())
        file_.remove();
    else
        file_.write(*entries_);
}

void TranslationHistory::changed()
{
    services().notificationCenter.post("HistoryChanged");
}

} // namespace parlivo
