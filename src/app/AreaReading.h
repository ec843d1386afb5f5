#pragma once

#include "platform/api/TextRecognizer.h"
#include "translation/OutcomeCard.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace parlivo {

// The languages a screen area is read in, as the text recognizer takes them:
// the user's two DeepL languages ("EN-US", "PT-BR") as lower-case codes ("en",
// "pt-br"), each once. English the recognizer adds itself.
std::vector<std::string> areaLanguages(const std::string& homeLang, const std::string& otherLang);

// Reads `image` in `languages`. When the text read is in a language that was
// not among them, it is read once more with that language as well, and that
// reading counts where it gives text; the language data then missing is that
// language's alone, the one that matters for this text. `done` runs once, on
// the main queue.
void readScreenArea(
    ScreenImage image, std::vector<std::string> languages, std::function<void(TextRecognizer::Result)> done);

// The card of a reading that gave nothing to translate; nothing for a text read.
std::optional<OutcomeCard> areaReadingCard(const TextRecognizer::Result& reading);

// The card of a desktop that gives no program a picture of the screen.
OutcomeCard noScreenImageCard();

// The line that names the language data to install for a better reading;
// nothing when none is missing.
std::optional<std::string> missingLanguageNote(const std::vector<std::string>& packages);

} // namespace parlivo
