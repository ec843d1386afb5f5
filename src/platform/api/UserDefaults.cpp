#include "platform/api/UserDefaults.h"

#include <charconv>

namespace parlivo {

namespace {

std::optional<std::int64_t> parseInteger(const std::string& text)
{
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc{} || ptr != end || begin == end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::string> UserDefaults::stringForKey(std::string_view key) const
{
    auto value = object(key);
    if (!value)
        return std::nullopt;
    if (auto* text = std::get_if<std::string>(&*value))
        return *text;
    if (auto* number = std::get_if<std::int64_t>(&*value))
        return std::to_string(*number);
    return std::nullopt;
}

std::optional<std::int64_t> UserDefaults::integerForKey(std::string_view key) const
{
    auto value = object(key);
    if (!value)
        return std::nullopt;
    if (auto* number = std::get_if<std::int64_t>(&*value))
        return *number;
    if (auto* flag = std::get_if<bool>(&*value))
        return *flag ? 1 : 0;
    return parseInteger(std::get<std::string>(*value));
}

std::optional<bool> UserDefaults::boolForKey(std::string_view key) const
{
    auto value = object(key);
    if (!value)
        return std::nullopt;
    if (auto* flag = std::get_if<bool>(&*value))
        return *flag;
    if (auto* number = std::get_if<std::int64_t>(&*value))
        return *number != 0;
    const auto& text = std::get<std::string>(*value);
    if (text == "true" || text == "YES")
        return true;
    if (text == "false" || text == "NO")
        return false;
    if (auto number = parseInteger(text))
        return *number != 0;
    return std::nullopt;
}

} // namespace parlivo
