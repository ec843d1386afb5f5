#include "settings/DecimalFormat.h"

#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <clocale>
#include <iterator>
#include <memory>
#include <optional>

namespace parlivo {

namespace {

struct FormatCloser {
    void operator()(UNumberFormat* format) const { unum_close(format); }
};

std::optional<std::string> icuDecimal(std::int64_t value, const std::string& posixLocale)
{
    // "de_DE.UTF-8" becomes "de_DE", "C" and "POSIX" become en_US_POSIX.
    char locale[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_canonicalize(posixLocale.c_str(), locale, sizeof locale, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING)
        return std::nullopt;

    std::unique_ptr<UNumberFormat, FormatCloser> format(unum_open(UNUM_DECIMAL, nullptr, 0, locale, nullptr, &status));
    if (U_FAILURE(status))
        return std::nullopt;
    UChar digits[64];
    const int32_t length = unum_formatInt64(format.get(), value, digits, std::size(digits), nullptr, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || length <= 0)
        return std::nullopt;

    char text[256];
    int32_t bytes = 0;
    u_strToUTF8(text, sizeof text, &bytes, digits, length, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING)
        return std::nullopt;
    return std::string(text, static_cast<std::size_t>(bytes));
}

} // namespace

std::string formatDecimal(std::int64_t value, const std::string& posixLocale)
{
    return icuDecimal(value, posixLocale).value_or(std::to_string(value));
}

std::string currentNumericLocale()
{
    const char* name = std::setlocale(LC_NUMERIC, nullptr);
    return name ? name : "C";
}

} // namespace parlivo
