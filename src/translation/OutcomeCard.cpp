#include "translation/OutcomeCard.h"

#include "translation/LanguageName.h"
#include "translation/Whitespace.h"

#include <QCoreApplication>

namespace parlivo {

namespace {

std::string text(const char* source)
{
    return QCoreApplication::translate("OutcomeCard", source).toStdString();
}

} // namespace

bool isNothingSelected(const std::optional<std::string>& captured)
{
    return !captured || trimmedWhitespaceAndNewlines(*captured).empty();
}

OutcomeCard nothingSelectedCard()
{
    return {text(QT_TRANSLATE_NOOP("OutcomeCard", "Translate")),
        text(QT_TRANSLATE_NOOP("OutcomeCard", "No text selected.")), std::nullopt, false};
}

OutcomeCard clipboardUnansweredCard()
{
    return {text(QT_TRANSLATE_NOOP("OutcomeCard", "Translate")),
        text(QT_TRANSLATE_NOOP("OutcomeCard",
            "The app that owns the clipboard is too slow to answer in full. Nothing was copied and your clipboard was "
            "not "
            "changed.")),
        std::nullopt, false};
}

std::string translationHeader(std::string_view sourceName, std::string_view targetCode)
{
    //: A translation's header: the language of the text, then the one it was translated into.
    return QCoreApplication::translate("OutcomeCard", "%1 → %2")
        .arg(QString::fromUtf8(sourceName.data(), static_cast<qsizetype>(sourceName.size())),
            QString::fromStdString(languageName(targetCode)))
        .toStdString();
}

OutcomeCard translationCard(const std::optional<std::string>& translation, std::string_view sourceName,
    std::string_view targetCode, const std::optional<std::string>& error, const std::string& captured)
{
    if (!translation)
        return {text(QT_TRANSLATE_NOOP("OutcomeCard", "Error")),
            error.value_or(text(QT_TRANSLATE_NOOP("OutcomeCard", "Unknown error"))), captured, false};
    return {translationHeader(sourceName, targetCode), *translation, captured, true};
}

} // namespace parlivo
