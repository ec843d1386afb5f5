#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlivo {

// What one translation run shows the user: the result card's words, which the
// command-line tool prints as well.
struct OutcomeCard {
    std::string header;
    std::string body;
    std::optional<std::string> original;
    bool copyEnabled = false;

    bool operator==(const OutcomeCard&) const = default;
};

// Whether a capture gave nothing to translate: no text at all, or text that is
// only white space and line breaks (see trimmedWhitespaceAndNewlines).
bool isNothingSelected(const std::optional<std::string>& captured);

// "Translate" over "No text selected.".
OutcomeCard nothingSelectedCard();

// "Translate" over the news that the program owning the clipboard did not
// answer, so that nothing was copied and the clipboard is as it was.
OutcomeCard clipboardUnansweredCard();

// The header of a translation: the source language's name, an arrow and the
// target language's name ("German → English").
std::string translationHeader(std::string_view sourceName, std::string_view targetCode);

// The card of a finished request: the translation under its header, Copy and
// Replace enabled; or "Error" over the message, "Unknown error" when there is
// none. Either way the captured text, exactly as captured, below it.
OutcomeCard translationCard(const std::optional<std::string>& translation, std::string_view sourceName,
    std::string_view targetCode, const std::optional<std::string>& error, const std::string& captured);

} // namespace parlivo
