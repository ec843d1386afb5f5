#pragma once

#include <string>
#include <string_view>

namespace parlivo::standin {

struct Translation {
    std::string text;
    std::string detectedSource; // upper-case base code, "DE"
};

// The address a translation takes, as DeepL's formality sets it.
enum class Address { Default, Formal, Informal };

// True for the targets DeepL translates with a formality.
bool hasFormality(std::string_view targetLang);

// The stand-in's deterministic "translator": a few phrases in English, German,
// Czech and French. A known phrase (surrounding white space aside) comes back in
// the target language; anything else comes back as "[TARGET] text", detected as
// English, so a test sees at once which target was asked for. A formal or an
// informal address picks the phrase's form for it where it has one, and marks
// anything else "[TARGET formal] text" or "[TARGET informal] text".
Translation translate(std::string_view text, std::string_view targetLang, Address address = Address::Default);

// The same for HTML, as DeepL's tag_handling=html does it: the tags stay as
// they are and each text between them is translated on its own.
Translation translateHtml(std::string_view html, std::string_view targetLang, Address address = Address::Default);

// Unicode code points, which is what the usage counter adds up.
long countCharacters(std::string_view text);
// Those of the text outside the tags: DeepL bills no tag with tag_handling.
long countHtmlCharacters(std::string_view html);

} // namespace parlivo::standin
