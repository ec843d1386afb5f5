#pragma once

#include "translation/LanguageCatalogue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlivo {

// The language part of a code or tag, lower-cased: "EN-US" and "en" give "en",
// "zh-Hant" gives "zh". A code without any part ("", "--") comes back
// lower-cased as it is.
std::string languageBase(std::string_view code);

// The language language names are shown in, as an ICU locale id ("de_DE",
// "cs"): the language of the program's texts, set once at start-up before
// any name is asked for. Empty, the default, is English.
void setNameLanguage(std::string locale);
std::string nameLanguage();

// The short name of the code's language ("EN-GB" gives "English", "Englisch"
// in German), or the code exactly as passed when there is no such name: ICU's
// name in the name language, its English name where ICU has none there. Safe
// on any thread.
std::string languageName(std::string_view code);

// The language whose languageName() is `name` now, as its upper-case base
// code ("DE" for "German", or "Deutsch" in German); nothing when no DeepL
// language has that name. Safe on any thread.
std::optional<std::string> languageNamed(std::string_view name);

// The name a person reads for a catalogue language: in English the
// catalogue's own name ("English (UK)"); in another language ICU's name of
// the whole code there ("Englisch (Vereinigtes Königreich)"), written as a
// menu item starts, or the catalogue's name where ICU has none.
std::string shownName(const Lang& lang);

// A catalogue language and the name it is shown by.
struct ShownLanguage {
    const Lang* lang;
    std::string name;
};

// Every DeepL target with its shown name, in the order of the name language's
// alphabet; in English the catalogue's own order.
std::vector<ShownLanguage> shownTargets();

} // namespace parlivo
