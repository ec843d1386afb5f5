#include "app/AreaReading.h"

#include "platform/api/LanguageRecognizer.h"
#include "platform/api/Log.h"
#include "platform/api/MainQueue.h"
#include "platform/api/Services.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

namespace parlivo {

namespace {

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string words(const char* text)
{
    return QCoreApplication::translate("AreaReading", text).toStdString();
}

std::string packageList(const std::vector<std::string>& packages)
{
    QStringList names;
    for (const auto& package : packages)
        names << QString::fromStdString(package);
    return names.join(QStringLiteral(" ")).toStdString();
}

// The language of a text read, as a code the recognizer takes; nothing when
// it is one of `languages`, English, or not known.
std::optional<std::string> otherLanguageOf(const std::string& text, const std::vector<std::string>& languages)
{
    auto* recognizer = services().languageRecognizer;
    if (!recognizer)
        return std::nullopt;
    const auto found = recognizer->dominantLanguage(text);
    if (!found)
        return std::nullopt;
    const std::string code = lowerCase(*found);
    const auto primary = code.substr(0, code.find('-'));
    if (primary == "en" || std::find(languages.begin(), languages.end(), code) != languages.end()
        || std::find(languages.begin(), languages.end(), primary) != languages.end())
        return std::nullopt;
    return code;
}

// Runs `done` on the main queue with what the recognizer answered, on its thread.
void recognizeOnMain(
    ScreenImage image, std::vector<std::string> languages, std::function<void(TextRecognizer::Result)> done)
{
    services().textRecognizer->recognize(
        std::move(image), std::move(languages), [done = std::move(done)](TextRecognizer::Result result) {
            services().mainQueue->async([done, result = std::move(result)]() mutable { done(std::move(result)); });
        });
}

} // namespace

std::vector<std::string> areaLanguages(const std::string& homeLang, const std::string& otherLang)
{
    std::vector<std::string> codes;
    for (const auto& lang : {homeLang, otherLang})
        if (auto code = lowerCase(lang); !code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(std::move(code));
    return codes;
}

void readScreenArea(
    ScreenImage image, std::vector<std::string> languages, std::function<void(TextRecognizer::Result)> done)
{
    if (!services().textRecognizer) {
        done({});
        return;
    }
    // Kept for a second reading.
    auto kept = std::make_shared<ScreenImage>(image);
    recognizeOnMain(
        std::move(image), languages, [kept, languages, done = std::move(done)](TextRecognizer::Result first) mutable {
            const auto other
                = first.status == TextRecognizer::Status::Read ? otherLanguageOf(first.text, languages) : std::nullopt;
            if (!other) {
                done(std::move(first));
                return;
            }
            qCInfo(lcApp) << "the area's text is in" << QString::fromStdString(*other) << "; read again with it";
            languages.push_back(*other);
            recognizeOnMain(std::move(*kept), std::move(languages),
                [first = std::move(first), done = std::move(done)](TextRecognizer::Result second) mutable {
                    // The text is in the language found: only its data counts as missing.
                    std::vector<std::string> missing;
                    for (const auto& package : second.missingPackages)
                        if (std::find(first.missingPackages.begin(), first.missingPackages.end(), package)
                            == first.missingPackages.end())
                            missing.push_back(package);
                    TextRecognizer::Result& counted = second.status == TextRecognizer::Status::Read ? second : first;
                    counted.missingPackages = std::move(missing);
                    done(std::move(counted));
                });
        });
}

std::optional<OutcomeCard> areaReadingCard(const TextRecognizer::Result& reading)
{
    const std::string header = QCoreApplication::translate("OutcomeCard", "Translate").toStdString();
    std::string body;
    switch (reading.status) {
    case TextRecognizer::Status::Read:
        return std::nullopt;
    case TextRecognizer::Status::NoText:
        body = words(QT_TRANSLATE_NOOP("AreaReading", "No text found in the area."));
        if (const auto note = missingLanguageNote(reading.missingPackages))
            body += "\n\n" + *note;
        break;
    case TextRecognizer::Status::NoLanguageData:
        body = QCoreApplication::translate("AreaReading",
            "Text on the screen can't be read: no language data for the text recognition is installed. "
            "Install %1.")
                   .arg(QString::fromStdString(
                       packageList(reading.missingPackages.empty() ? std::vector<std::string>{"tesseract-ocr-eng"}
                                                                   : reading.missingPackages)))
                   .toStdString();
        break;
    case TextRecognizer::Status::TimedOut:
        body = words(QT_TRANSLATE_NOOP(
            "AreaReading", "Reading the area took more than 5 seconds and was stopped. Try a smaller area."));
        break;
    case TextRecognizer::Status::Failed:
        body = words(QT_TRANSLATE_NOOP("AreaReading", "The text in the area could not be read."));
        break;
    }
    return OutcomeCard{header, body, std::nullopt, false};
}

OutcomeCard noScreenImageCard()
{
    return {QCoreApplication::translate("OutcomeCard", "Translate").toStdString(),
        words(QT_TRANSLATE_NOOP(
            "AreaReading", "This desktop gives Parlivo no picture of the screen, so no area of it can be read.")),
        std::nullopt, false};
}

std::optional<std::string> missingLanguageNote(const std::vector<std::string>& packages)
{
    if (packages.empty())
        return std::nullopt;
    return QCoreApplication::translate(
        "AreaReading", "Some of your languages have no text recognition data, so the text may be misread: install %1.")
        .arg(QString::fromStdString(packageList(packages)))
        .toStdString();
}

} // namespace parlivo
