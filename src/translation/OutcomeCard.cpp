#include "translation/OutcomeCard.h"

#include "translation/LanguageName.h"
#include "translation/Whitespace.h"

namespace parlivo {

bool isNothingSelected(const std::optional<std::string>& captured)
{
    return !captured || trimmedWhitespaceAndNewlines(*captured).empty();
}

OutcomeCard nothingSelectedCard()
{
    return {"Translate", "No text selected.", std::nullopt, false};
}

OutcomeCard clipboardUnansweredCard()
{
    return {"Translate",
        "The app that owns the clipboard did not answer. Nothing was copied and your clipboard was not changed.",
        std::nullopt, false};
}

std::string translationHeader(std::string_view sourceName, std::string_view targetCode)
{
    return std::string(sourceName) + " → " + languageName(targetCode);
}

OutcomeCard translationCard(const std::optional<std::string>& translation, std::string_view sourceName,
    std::string_view targetCode, const std::optional<std::string>& error, const std::string& captured)
{
    if (!translation)
        return {"Error", error.value_or("Unknown error"), captured, false};
    return {translationHeader(sourceName, targetCode), *translation, captured, true};
}

} // namespace parlivo
