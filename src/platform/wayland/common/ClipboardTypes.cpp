#include "platform/wayland/common/ClipboardTypes.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace parlivo::wayland {

namespace {

// Text types as programs offer them, best first. GTK and wl-clipboard still
// offer the X names beside the MIME ones; on Wayland all of them carry UTF-8.
constexpr std::string_view textTypes[] = {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain", "TEXT", "STRING"};

} // namespace

std::vector<std::string> typesToSnapshot(const std::vector<std::string>& offered)
{
    std::vector<std::string> types;
    std::unordered_set<std::string_view> seen;
    for (const auto& type : offered) {
        if (!type.empty() && seen.insert(type).second)
            types.push_back(type);
    }
    return types;
}

std::optional<std::string> plainTextType(const std::vector<std::string>& offered)
{
    for (const auto text : textTypes) {
        if (std::find(offered.begin(), offered.end(), text) != offered.end())
            return std::string(text);
    }
    return std::nullopt;
}

bool offersHtml(const std::vector<std::string>& offered)
{
    return std::find(offered.begin(), offered.end(), htmlType) != offered.end();
}

std::vector<std::pair<std::string, std::string>> plainTextEntries(const std::string& utf8)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto text : textTypes)
        entries.emplace_back(text, utf8);
    return entries;
}

PasteboardItem mergedItem(const std::vector<PasteboardItem>& items)
{
    PasteboardItem merged;
    std::unordered_set<std::string> seen;
    for (const auto& item : items) {
        for (const auto& [type, bytes] : item.entries) {
            if (!type.empty() && seen.insert(type).second)
                merged.entries.emplace_back(type, bytes);
        }
    }
    return merged;
}

SnapshotReads::SnapshotReads(std::vector<std::string> types)
    : types_(std::move(types))
    , bytes_(types_.size())
    , finished_(types_.size(), false)
{
}

void SnapshotReads::append(std::size_t type, const char* bytes, std::size_t length)
{
    bytes_[type].append(bytes, length);
}

void SnapshotReads::finish(std::size_t type)
{
    finished_[type] = true;
}

std::optional<PasteboardItem> SnapshotReads::item() const
{
    if (std::find(finished_.begin(), finished_.end(), false) != finished_.end())
        return std::nullopt;
    PasteboardItem item;
    for (std::size_t i = 0; i < types_.size(); ++i)
        item.entries.emplace_back(types_[i], bytes_[i]);
    return item;
}

} // namespace parlivo::wayland
