#include "translation/LanguageName.h"

#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <vector>

namespace parlivo {

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// ICU's name of a lower-case language code, or an empty string when it has none.
std::string icuEnglishName(const std::string& language)
{
    // ICU reads anything it is given as a locale id ("_", "@" and "." start
    // further parts, "" is the root locale), so only plain letters can be a
    // language code; for an unknown code it echoes the code and warns.
    if (language.empty() || !std::all_of(language.begin(), language.end(), isAsciiLetter))
        return {};
    std::vector<UChar> name(64);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length
        = uloc_getDisplayLanguage(language.c_str(), "en", name.data(), static_cast<int32_t>(name.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        name.resize(static_cast<std::size_t>(length) + 1);
        status = U_ZERO_ERROR;
        length
            = uloc_getDisplayLanguage(language.c_str(), "en", name.data(), static_cast<int32_t>(name.size()), &status);
    }
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0)
        return {};

    std::string utf8(static_cast<std::size_t>(length) * 3, '\0');
    int32_t utf8Length = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8(utf8.data(), static_cast<int32_t>(utf8.size()), &utf8Length, name.data(), length, &status);
    if (U_FAILURE(status))
        return {};
    utf8.resize(static_cast<std::size_t>(utf8Length));
    return utf8;
}

} // namespace

std::string languageBase(std::string_view code)
{
    std::string lower(code);
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    const auto start = lower.find_first_not_of('-');
    if (start == std::string::npos)
        return lower;
    const auto end = lower.find('-', start);
    return lower.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string languageName(std::string_view code)
{
    std::string name = icuEnglishName(languageBase(code));
    return name.empty() ? std::string(code) : name;
}

} // namespace parlivo
