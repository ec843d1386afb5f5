#pragma once

#include <cstdint>
#include <string>

namespace parlivo {

// `value` in the decimal style of a locale, with its grouping separators, as
// UTF-8. `posixLocale` is a C library locale name ("de_DE.UTF-8", "C"); a name
// ICU does not know formats like ICU's default locale. When ICU cannot format
// at all, the plain decimal digits.
std::string formatDecimal(std::int64_t value, const std::string& posixLocale);

// The C library's current numeric locale, which Qt sets from the environment
// when the application starts. ICU's own default ignores LC_NUMERIC.
std::string currentNumericLocale();

} // namespace parlivo
