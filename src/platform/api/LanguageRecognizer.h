#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlivo {

// Tells the dominant language of a whole text.
class LanguageRecognizer {
public:
    virtual ~LanguageRecognizer() = default;

    // A BCP 47 style tag: a lower-case ISO 639 code, optionally followed by a
    // hyphen and a script or region ("de", "zh-Hant"). Nothing when the text
    // has nothing to judge (empty, digits only, emoji only).
    virtual std::optional<std::string> dominantLanguage(std::string_view utf8Text) = 0;
};

} // namespace parlivo
