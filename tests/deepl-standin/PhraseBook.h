#pragma once

#include <string>
#include <string_view>

namespace parlivo::standin {

struct Translation {
    std::string text;
    std::string detectedSource; // upper-case base code, "DE"
};

// The stand-in's deterministic "translator": a few phrases in English, German,
// Czech and French. A known phrase (surrounding white space aside) comes back in
// the target language; anything else comes back as "[TARGET] text", detected as
// English, so a test sees at once which target was asked for.
Translation translate(std::string_view text, std::string_view targetLang);

// Unicode code points, which is what the usage counter adds up.
long countCharacters(std::string_view text);

} // namespace parlivo::standin
