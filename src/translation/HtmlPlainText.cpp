#include "translation/HtmlPlainText.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace parlivo {

namespace {

bool endsLine(std::string_view tag)
{
    constexpr std::array<std::string_view, 17> names{"br", "/p", "/div", "/li", "/tr", "/h1", "/h2", "/h3", "/h4",
        "/h5", "/h6", "/blockquote", "/pre", "/ul", "/ol", "/table", "/dt"};
    return std::find(names.begin(), names.end(), tag) != names.end();
}

// The tag's name in lower case, with a leading "/" for an end tag.
std::string tagName(std::string_view tag)
{
    std::string name;
    for (std::size_t i = 1; i < tag.size(); ++i) {
        const char c = tag[i];
        if (c == '>' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || (c == '/' && !name.empty()))
            break;
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

// The character an entity at `at` stands for, as UTF-8, and its length.
std::pair<std::string, std::size_t> entity(std::string_view html, std::size_t at)
{
    const std::size_t end = html.find(';', at);
    if (end == std::string_view::npos || end - at > 10)
        return {"&", 1};
    const std::string_view name = html.substr(at + 1, end - at - 1);
    constexpr std::array<std::pair<std::string_view, std::string_view>, 6> named{
        {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00a0"}}};
    for (const auto& [entityName, text] : named) {
        if (name == entityName)
            return {std::string(text), end - at + 1};
    }
    if (name.size() > 1 && name[0] == '#') {
        bool ok = false;
        const QString digits = QString::fromLatin1(name.data() + 1, static_cast<qsizetype>(name.size() - 1));
        const uint code = (digits.startsWith(QLatin1Char('x')) || digits.startsWith(QLatin1Char('X')))
            ? digits.mid(1).toUInt(&ok, 16)
            : digits.toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
            const char32_t character = code;
            return {QString::fromUcs4(&character, 1).toStdString(), end - at + 1};
        }
    }
    return {"&", 1};
}

} // namespace

std::string plainTextOfHtml(std::string_view html)
{
    std::string text;
    bool space = false; // white space waits until something follows it
    const auto put = [&](std::string_view part) {
        if (space && !text.empty() && text.back() != '\n')
            text += ' ';
        space = false;
        text += part;
    };
    for (std::size_t i = 0; i < html.size();) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t close = html.find('>', i);
            const std::size_t end = close == std::string_view::npos ? html.size() : close + 1;
            if (endsLine(tagName(html.substr(i, end - i)))) {
                text += '\n';
                space = false;
            }
            i = end;
        } else if (c == '&') {
            auto [decoded, length] = entity(html, i);
            put(decoded);
            i += length;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            space = true;
            ++i;
        } else {
            put(html.substr(i, 1));
            ++i;
        }
    }
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

} // namespace parlivo
