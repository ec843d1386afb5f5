#include "platform/x11/TextTargets.h"

#include "platform/api/HtmlBytes.h"

#include <algorithm>
#include <iterator>

namespace parlivo::x11 {

namespace {

// The selection protocol's own targets. DELETE and INSERT_* must never be
// asked for: converting them changes the owner's data.
constexpr std::string_view notContent[] = {
    "TARGETS",
    "MULTIPLE",
    "TIMESTAMP",
    "SAVE_TARGETS",
    "DELETE",
    "INSERT_SELECTION",
    "INSERT_PROPERTY",
};

} // namespace

bool isContent(std::string_view target)
{
    return std::find(std::begin(notContent), std::end(notContent), target) == std::end(notContent);
}

std::string latin1ToUtf8(std::string_view latin1)
{
    std::string out;
    out.reserve(latin1.size());
    for (const char byte : latin1) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::optional<std::string> utf8ToLatin1(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        if ((c != 0xC2 && c != 0xC3) || i + 1 == utf8.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(utf8[++i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        out += static_cast<char>(((c & 0x1F) << 6) | (next & 0x3F));
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> plainTextEntries(const std::string& utf8)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto target : textTargets) {
        if (target != latin1String)
            entries.emplace_back(target, utf8);
        else if (auto latin1 = utf8ToLatin1(utf8))
            entries.emplace_back(target, std::move(*latin1));
    }
    return entries;
}

std::optional<std::string> textOf(const PasteboardItem& item)
{
    for (const auto target : textTargets) {
        for (const auto& [type, bytes] : item.entries) {
            if (type == target)
                return target == latin1String ? latin1ToUtf8(bytes) : bytes;
        }
    }
    return std::nullopt;
}

std::optional<Pasteboard::TextWithHtml> textWithHtmlOf(const PasteboardItem& item)
{
    auto text = textOf(item);
    if (!text)
        return std::nullopt;
    Pasteboard::TextWithHtml read{std::move(*text), std::nullopt};
    for (const auto& [type, bytes] : item.entries) {
        if (type == htmlTarget) {
            read.html = htmlAsUtf8(bytes);
            break;
        }
    }
    return read;
}

} // namespace parlivo::x11
