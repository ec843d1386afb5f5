#pragma once

#include "translation/LanguageCatalogue.h"
#include "translation/Translate.h"

#include <string>
#include <vector>

namespace parlivo {

// What the card's "Translate into" offers and sends.
namespace TranslateInto {

// How many targets used last the menu keeps.
inline constexpr std::size_t recentCount = 5;

// The menu for a card translated into `current`, in groups: first the user's
// languages (home and other) it was not translated into, then the last ones
// used (newest first), then every DeepL target in the order of their shown
// names. A language of an earlier
// group does not come again in the next but the last.
std::vector<std::vector<const Lang*>> menu(const std::string& current, const std::string& home,
    const std::string& other, const std::vector<std::string>& recent);

// The targets used last, newest first, as stored ("recentTargets"): only
// catalogue codes, at most recentCount.
std::vector<std::string> recent();
// `code` was translated into: it leads the recent ones now. The two language
// preferences stay as they are.
void noteUsed(const std::string& code);

// The request for a translation into `code` chosen on the card: that target
// exactly, with the formality stored for it, the source left to DeepL.
LanguageChoice choiceFor(const std::string& code);

} // namespace TranslateInto

} // namespace parlivo
