#pragma once

#include "translation/Formality.h"

#include <optional>
#include <string>

namespace parlivo {

// A glossary chosen for a language pair: its id, which requests carry, and
// its name, which the user reads.
struct ChosenGlossary {
    std::string id;
    std::string name;

    bool operator==(const ChosenGlossary&) const = default;
};

// The two chosen languages, kept in the user-defaults store. Every read asks
// the store, so a change made anywhere is seen by the next read. A missing
// value reads as its default, which is never written back; so does one too
// long to be a language code (over 64 bytes). The defaults follow the
// desktop's language once the program has said which it is.
namespace Prefs {

// Text in any other language is translated into this one ("homeLang";
// default the desktop's language, "EN-US" before it is known).
std::string homeLang();
void setHomeLang(const std::string& code);

// Text in the home language is translated into this one ("otherLang";
// default "EN-US", or "CS" on an English desktop and before it is known).
std::string otherLang();
void setOtherLang(const std::string& code);

// The formality chosen for a target language ("formality/CODE"), Default
// when none or an unknown one is stored.
Formality formalityFor(const std::string& code);
void setFormalityFor(const std::string& code, Formality formality);

// The glossary chosen for translations from `source` into `target`
// ("glossary/DE-EN" and "glossaryName/DE-EN"), by their language parts:
// "EN-GB" and "en" are the same pair's English, as for DeepL's glossaries.
std::optional<ChosenGlossary> glossaryFor(const std::string& source, const std::string& target);
// Nothing removes the choice.
void setGlossaryFor(
    const std::string& source, const std::string& target, const std::optional<ChosenGlossary>& glossary);

// The desktop's interface language as a BCP 47 tag ("de-DE"), which the
// defaults follow from now on (languageDefaultsFor). Set once at start-up.
void setDesktopLanguage(const std::string& uiLanguage);

} // namespace Prefs

} // namespace parlivo
