#include "translation/HtmlCleaning.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

namespace parlivo {

namespace {

char lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string lowered(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lower);
    return result;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isNameChar(char c)
{
    return !isSpace(c) && c != '>' && c != '/' && c != '=' && c != '"' && c != '\'' && c != '<';
}

// Elements dropped with everything inside them.
bool isDroppedWithContent(std::string_view name)
{
    constexpr std::array<std::string_view, 7> names{
        "script", "style", "iframe", "object", "noscript", "template", "frameset"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements dropped as a tag; they hold nothing.
bool isDroppedTag(std::string_view name)
{
    constexpr std::array<std::string_view, 6> names{"embed", "frame", "meta", "link", "base", "param"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isAddressAttribute(std::string_view name)
{
    constexpr std::array<std::string_view, 9> names{
        "href", "src", "action", "formaction", "xlink:href", "data", "poster", "background", "cite"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A character reference at `at` ("&#106;", "&#x6A;", "&colon;"), decoded
// when it stands for an ASCII character; `length` gets its length.
std::optional<char> asciiReference(std::string_view text, std::size_t at, std::size_t& length)
{
    if (at >= text.size() || text[at] != '&')
        return std::nullopt;
    std::size_t end = at + 1;
    while (
        end < text.size() && end - at < 12 && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '#'))
        ++end;
    const std::string body = lowered(text.substr(at + 1, end - at - 1));
    length = end - at + (end < text.size() && text[end] == ';' ? 1 : 0);
    if (body == "colon")
        return ':';
    if (body == "tab")
        return '\t';
    if (body == "newline")
        return '\n';
    if (body.size() < 2 || body[0] != '#')
        return std::nullopt;
    const bool hex = body[1] == 'x';
    const std::string digits = body.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 7)
        return std::nullopt;
    long value = 0;
    for (char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) || (!hex && !std::isdigit(static_cast<unsigned char>(c))))
            return std::nullopt;
        value = value * (hex ? 16 : 10) + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'a' + 10);
    }
    if (value <= 0 || value > 0x7F)
        return std::nullopt;
    return static_cast<char>(value);
}

// A value as a browser reads it for code: references decoded, the white
// space and control characters it skips there left out, in lower case; the
// first `limit` characters of it.
std::string normalized(std::string_view value, std::size_t limit)
{
    std::string result;
    for (std::size_t i = 0; i < value.size() && result.size() < limit;) {
        std::size_t length = 1;
        char c = value[i];
        if (const auto decoded = asciiReference(value, i, length))
            c = *decoded;
        else
            length = 1;
        i += length;
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
            continue;
        result += lower(c);
    }
    return result;
}

bool runsCode(std::string_view address)
{
    const std::string scheme = normalized(address, 32);
    return scheme.starts_with("javascript:") || scheme.starts_with("vbscript:") || scheme.starts_with("data:text/html")
        || scheme.starts_with("data:image/svg");
}

// A style that loads a script or runs an expression, wherever in it.
bool styleRunsCode(std::string_view style)
{
    const std::string read = normalized(style, style.size());
    return read.find("javascript:") != std::string::npos || read.find("vbscript:") != std::string::npos
        || read.find("expression(") != std::string::npos;
}

std::string quoted(std::string_view value)
{
    std::string result = "\"";
    for (char c : value) {
        if (c == '"')
            result += "&quot;";
        else
            result += c;
    }
    return result + "\"";
}

struct Tag {
    std::string name; // lower case
    bool closing = false;
    std::string rebuilt; // the tag as it goes on, its unsafe attributes left out
    std::size_t end = 0; // just past its ">"
};

// The tag starting at `at` (a "<" followed by a letter, or "</" and a letter).
Tag readTag(std::string_view html, std::size_t at)
{
    Tag tag;
    std::size_t i = at + 1;
    if (html[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < html.size() && isNameChar(html[i]))
        ++i;
    tag.name = lowered(html.substr(nameStart, i - nameStart));
    tag.rebuilt = (tag.closing ? "</" : "<") + tag.name;
    bool selfClosing = false;
    while (i < html.size() && html[i] != '>') {
        if (isSpace(html[i]) || html[i] == '/' || html[i] == '"' || html[i] == '\'' || html[i] == '<'
            || html[i] == '=') {
            selfClosing = html[i] == '/';
            ++i;
            continue;
        }
        selfClosing = false;
        const std::size_t attributeStart = i;
        while (i < html.size() && isNameChar(html[i]))
            ++i;
        const std::string name = lowered(html.substr(attributeStart, i - attributeStart));
        std::size_t look = i;
        while (look < html.size() && isSpace(html[look]))
            ++look;
        std::optional<std::string> value;
        if (look < html.size() && html[look] == '=') {
            ++look;
            while (look < html.size() && isSpace(html[look]))
                ++look;
            if (look < html.size() && (html[look] == '"' || html[look] == '\'')) {
                const char quote = html[look];
                const std::size_t close = html.find(quote, look + 1);
                const std::size_t valueEnd = close == std::string_view::npos ? html.size() : close;
                value = std::string(html.substr(look + 1, valueEnd - look - 1));
                i = valueEnd == html.size() ? valueEnd : valueEnd + 1;
            } else {
                const std::size_t valueStart = look;
                while (look < html.size() && !isSpace(html[look]) && html[look] != '>')
                    ++look;
                value = std::string(html.substr(valueStart, look - valueStart));
                i = look;
            }
        }
        const bool unsafe = name.starts_with("on") || name == "srcdoc" || name == "formaction"
            || (value && isAddressAttribute(name) && runsCode(*value))
            || (value && name == "style" && styleRunsCode(*value));
        if (tag.closing || unsafe || name.empty())
            continue;
        tag.rebuilt += " " + name;
        if (value)
            tag.rebuilt += "=" + quoted(*value);
    }
    tag.end = i < html.size() ? i + 1 : html.size();
    tag.rebuilt += selfClosing && !tag.closing ? " />" : ">";
    return tag;
}

// Just past the end tag of `name` from `from` on, or the end of the text;
// `lower` is the text in lower case.
std::size_t pastEndTag(const std::string& lower, std::size_t from, const std::string& name)
{
    const std::string closing = "</" + name;
    std::size_t at = from;
    while ((at = lower.find(closing, at)) != std::string::npos) {
        const std::size_t after = at + closing.size();
        if (after >= lower.size() || !isNameChar(lower[after])) {
            const std::size_t close = lower.find('>', after);
            return close == std::string::npos ? lower.size() : close + 1;
        }
        at = after;
    }
    return lower.size();
}

bool startsTag(std::string_view html, std::size_t at)
{
    std::size_t i = at + 1;
    if (i < html.size() && html[i] == '/')
        ++i;
    return i < html.size() && std::isalpha(static_cast<unsigned char>(html[i]));
}

} // namespace

std::string cleanedHtml(std::string_view html)
{
    std::string result;
    result.reserve(html.size());
    const std::string lower = lowered(html);
    std::size_t i = 0;
    while (i < html.size()) {
        const std::size_t open = html.find('<', i);
        if (open == std::string_view::npos) {
            result.append(html.substr(i));
            break;
        }
        result.append(html.substr(i, open - i));
        if (html.substr(open, 4) == "<!--") {
            const std::size_t close = html.find("-->", open + 4);
            i = close == std::string_view::npos ? html.size() : close + 3;
            continue;
        }
        if (open + 1 < html.size() && (html[open + 1] == '!' || html[open + 1] == '?')) {
            const std::size_t close = html.find('>', open);
            i = close == std::string_view::npos ? html.size() : close + 1;
            continue;
        }
        if (!startsTag(html, open)) {
            result += "&lt;";
            i = open + 1;
            continue;
        }
        const Tag tag = readTag(html, open);
        i = tag.end;
        if (isDroppedWithContent(tag.name)) {
            if (!tag.closing)
                i = pastEndTag(lower, i, tag.name);
            continue;
        }
        if (isDroppedTag(tag.name))
            continue;
        result += tag.rebuilt;
    }
    return result;
}

} // namespace parlivo
