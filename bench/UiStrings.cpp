#include "UiStrings.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>

namespace parlivo::bench {

namespace {

// The 32-bit word at `offset`, in the byte order the magic number showed.
std::optional<std::uint32_t> word(const std::string& data, std::size_t offset, bool swapped)
{
    if (offset > data.size() || data.size() - offset < 4)
        return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(data[offset + (swapped ? 3 - i : i)]));
        value |= byte << (8 * i);
    }
    return value;
}

// The string of table entry `index` (length, then offset), up to its first NUL.
std::optional<std::string> entry(const std::string& data, std::uint32_t table, std::uint32_t index, bool swapped)
{
    const std::size_t at = std::size_t{table} + std::size_t{index} * 8;
    const auto length = word(data, at, swapped);
    const auto offset = word(data, at + 4, swapped);
    if (!length || !offset || *offset > data.size() || data.size() - *offset < *length)
        return std::nullopt;
    std::string text = data.substr(*offset, *length);
    return text.substr(0, text.find('\0'));
}

} // namespace

std::vector<Message> readMoFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto magic = word(data, 0, false);
    if (!magic || (*magic != 0x950412deU && *magic != 0xde120495U))
        return {};
    const bool swapped = *magic == 0xde120495U;
    const auto count = word(data, 8, swapped);
    const auto originals = word(data, 12, swapped);
    const auto translations = word(data, 16, swapped);
    if (!count || !originals || !translations)
        return {};

    std::vector<Message> messages;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto original = entry(data, *originals, i, swapped);
        const auto translation = entry(data, *translations, i, swapped);
        if (!original || !translation)
            break;
        if (original->empty())
            continue; // the catalogue's header
        // A message with a context is stored as "context\x04original".
        const auto context = original->find('\x04');
        messages.push_back({context == std::string::npos ? *original : original->substr(context + 1), *translation});
    }
    return messages;
}

std::string languageOfLocale(const std::string& locale)
{
    std::string language = locale.substr(0, locale.find_first_of("_@."));
    for (char& c : language) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return language == "no" ? "nb" : language;
}

std::string shownText(const std::string& message)
{
    static const std::regex markup("<[^<>]*>");
    static const std::regex directive(
        "%(\\d+\\$)?[-+ #0']*(\\d+|\\*)?(\\.\\d+)?(hh|h|ll|l|L|q|j|z|t|I)?[diouxXeEfFgGaAcspS%]");
    static const std::regex timeDirective("%[-_0^#]?[A-Za-z]");
    static const std::regex mnemonic("_(?=[^_\\s])");
    static const std::regex space("\\s+");
    std::string text = std::regex_replace(message, markup, " ");
    text = std::regex_replace(text, directive, "");
    text = std::regex_replace(text, timeDirective, "");
    text = std::regex_replace(text, mnemonic, "");
    text = std::regex_replace(text, space, " ");
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<UiString> collectUiStrings(const std::filesystem::path& localeDir, const std::vector<std::string>& domains)
{
    std::vector<UiString> strings;
    std::error_code error;
    for (const auto& locale : std::filesystem::directory_iterator(localeDir, error)) {
        // English in the Shavian alphabet: not a text anyone selects to translate.
        if (locale.path().filename() == "en@shaw")
            continue;
        const std::string language = languageOfLocale(locale.path().filename().string());
        for (const std::string& domain : domains) {
            const auto file = locale.path() / "LC_MESSAGES" / (domain + ".mo");
            if (!std::filesystem::is_regular_file(file, error))
                continue;
            for (const Message& message : readMoFile(file)) {
                if (message.translation.empty() || message.translation == message.original)
                    continue;
                strings.push_back({shownText(message.translation), language});
                strings.push_back({shownText(message.original), "en"});
            }
        }
    }
    return strings;
}

} // namespace parlivo::bench
