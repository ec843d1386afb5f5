#include "translation/LanguageName.h"

#include <unicode/ucol.h>
#include <unicode/udisplaycontext.h>
#include <unicode/uldnames.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <vector>

namespace parlivo {

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string utf8(const std::vector<UChar>& text, int32_t length)
{
    std::string converted(static_cast<std::size_t>(length) * 3, '\0');
    int32_t convertedLength = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(
        converted.data(), static_cast<int32_t>(converted.size()), &convertedLength, text.data(), length, &status);
    if (U_FAILURE(status))
        return {};
    converted.resize(static_cast<std::size_t>(convertedLength));
    return converted;
}

// Runs an ICU call that writes UTF-16 into a buffer, once more with a buffer
// of the size it asked for; its text in UTF-8, or empty when it failed, fell
// back to the root locale or wrote nothing.
template <typename Call> std::string icuText(Call call)
{
    std::vector<UChar> text(96);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = call(text.data(), static_cast<int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        text.resize(static_cast<std::size_t>(length) + 1);
        status = U_ZERO_ERROR;
        length = call(text.data(), static_cast<int32_t>(text.size()), &status);
    }
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0)
        return {};
    return utf8(text, length);
}

// ICU reads anything it is given as a locale id ("_", "@" and "." start
// further parts, "" is the root locale), so only plain letters can be a
// language code.
bool isLanguageCode(const std::string& language)
{
    return !language.empty() && std::all_of(language.begin(), language.end(), isAsciiLetter);
}

// ICU's English name of a lower-case language code, or an empty string when
// it has none (for an unknown code ICU echoes the code and warns).
std::string icuEnglishName(const std::string& language)
{
    if (!isLanguageCode(language))
        return {};
    return icuText([&](UChar* text, int32_t capacity, UErrorCode* status) {
        return uloc_getDisplayLanguage(language.c_str(), "en", text, capacity, status);
    });
}

using DisplayNames = std::unique_ptr<ULocaleDisplayNames, decltype(&uldn_close)>;

// ICU's names in `locale`, capitalised for `capitalization`, without
// stand-ins for the names it does not have.
DisplayNames displayNames(const std::string& locale, UDisplayContext capitalization)
{
    UDisplayContext contexts[]
        = {UDISPCTX_STANDARD_NAMES, capitalization, UDISPCTX_LENGTH_FULL, UDISPCTX_NO_SUBSTITUTE};
    UErrorCode status = U_ZERO_ERROR;
    DisplayNames names(
        uldn_openForContext(locale.c_str(), contexts, static_cast<int32_t>(std::size(contexts)), &status), uldn_close);
    if (U_FAILURE(status))
        names.reset();
    return names;
}

// ICU's name of a lower-case language code in `locale`, written as a label of
// its own starts, or an empty string when it has none.
std::string icuLanguageName(const std::string& language, const std::string& locale)
{
    if (!isLanguageCode(language))
        return {};
    const DisplayNames names = displayNames(locale, UDISPCTX_CAPITALIZATION_FOR_STANDALONE);
    if (!names)
        return {};
    return icuText([&](UChar* text, int32_t capacity, UErrorCode* status) {
        return uldn_languageDisplayName(names.get(), language.c_str(), text, capacity, status);
    });
}

// A DeepL code as an ICU locale id: "ZH-HANS" gives "zh_Hans", "PT-BR"
// "pt_BR", "ES-419" "es_419"; nothing for a code of other pieces.
std::string icuLocaleId(std::string_view code)
{
    std::string id;
    std::size_t start = 0;
    for (int piece = 0; start <= code.size(); ++piece) {
        const std::size_t end = std::min(code.find('-', start), code.size());
        std::string part(code.substr(start, end - start));
        const bool letters = !part.empty() && std::all_of(part.begin(), part.end(), isAsciiLetter);
        const bool digits = !part.empty() && std::all_of(part.begin(), part.end(), isAsciiDigit);
        for (char& c : part)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (piece == 0 && letters && part.size() <= 3) {
            id = part;
        } else if (piece > 0 && letters && part.size() == 4) {
            part[0] = static_cast<char>(part[0] - 'a' + 'A');
            id += "_" + part;
        } else if (piece > 0 && ((letters && part.size() == 2) || (digits && part.size() == 3))) {
            for (char& c : part)
                c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            id += "_" + part;
        } else {
            return {};
        }
        start = end + 1;
    }
    return id;
}

std::mutex nameLanguageMutex;
std::string& nameLanguageSlot()
{
    static std::string locale;
    return locale;
}

// English, or no language: "", "C", "POSIX", "en", "en_GB", "en-US".
bool isEnglish(const std::string& locale)
{
    const std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    return language.empty() || language == "en" || language == "C" || language == "POSIX";
}

// ICU's name of the whole code, from names made for menu items.
std::string icuShownName(const ULocaleDisplayNames* names, const std::string& code)
{
    const std::string id = icuLocaleId(code);
    if (!names || id.empty())
        return {};
    return icuText([&](UChar* text, int32_t capacity, UErrorCode* status) {
        return uldn_localeDisplayName(names, id.c_str(), text, capacity, status);
    });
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

void setNameLanguage(std::string locale)
{
    const std::lock_guard lock(nameLanguageMutex);
    nameLanguageSlot() = std::move(locale);
}

std::string nameLanguage()
{
    const std::lock_guard lock(nameLanguageMutex);
    return nameLanguageSlot();
}

std::string languageName(std::string_view code)
{
    const std::string base = languageBase(code);
    const std::string locale = nameLanguage();
    std::string name = isEnglish(locale) ? std::string() : icuLanguageName(base, locale);
    if (name.empty())
        name = icuEnglishName(base);
    return name.empty() ? std::string(code) : name;
}

std::optional<std::string> languageNamed(std::string_view name)
{
    for (const Lang& lang : deeplTargets()) {
        std::string base = languageBase(lang.code);
        if (languageName(base) == name) {
            std::transform(base.begin(), base.end(), base.begin(), [](unsigned char c) { return std::toupper(c); });
            return base;
        }
    }
    return std::nullopt;
}

std::string shownName(const Lang& lang)
{
    const std::string locale = nameLanguage();
    if (isEnglish(locale))
        return lang.name;
    std::string name = icuShownName(displayNames(locale, UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU).get(), lang.code);
    return name.empty() ? lang.name : name;
}

std::vector<ShownLanguage> shownTargets()
{
    std::vector<ShownLanguage> shown;
    const std::string locale = nameLanguage();
    if (isEnglish(locale)) {
        for (const Lang& lang : deeplTargets())
            shown.push_back({&lang, lang.name});
        return shown;
    }
    const DisplayNames names = displayNames(locale, UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU);
    for (const Lang& lang : deeplTargets()) {
        std::string name = icuShownName(names.get(), lang.code);
        shown.push_back({&lang, name.empty() ? lang.name : std::move(name)});
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCollator, decltype(&ucol_close)> collator(ucol_open(locale.c_str(), &status), ucol_close);
    if (U_FAILURE(status) || !collator)
        return shown;
    std::stable_sort(shown.begin(), shown.end(), [&collator](const ShownLanguage& a, const ShownLanguage& b) {
        UErrorCode compared = U_ZERO_ERROR;
        return ucol_strcollUTF8(collator.get(), a.name.data(), static_cast<int32_t>(a.name.size()), b.name.data(),
                   static_cast<int32_t>(b.name.size()), &compared)
            == UCOL_LESS;
    });
    return shown;
}

} // namespace parlivo
