#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace parlivo::bench {

// One user-interface string in a known language.
struct UiString {
    std::string text;
    std::string language; // lower-case ISO 639 code from the catalogue's locale, "pt" for pt_BR
};

// The messages of one gettext catalogue (.mo): the original and the
// translation of each, first plural form only, the header left out. Nothing
// when the file is not a readable catalogue.
struct Message {
    std::string original;
    std::string translation;
};
std::vector<Message> readMoFile(const std::filesystem::path& file);

// The language of a locale directory's name: "pt_BR" and "pt" give "pt",
// "sr@latin" gives "sr", "no" gives "nb".
std::string languageOfLocale(const std::string& locale);

// What a person selecting the string on screen would see: mnemonic
// underscores, printf and strftime directives and markup removed, white space runs made
// one space, the ends trimmed.
std::string shownText(const std::string& message);

// The translations of the given domains under `localeDir` (each catalogue's
// language from its directory) and, as English, their originals. Strings
// left untranslated (the same as the original) are skipped.
std::vector<UiString> collectUiStrings(const std::filesystem::path& localeDir, const std::vector<std::string>& domains);

} // namespace parlivo::bench
