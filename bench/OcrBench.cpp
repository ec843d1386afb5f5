// How well and how fast a screen area is read: known strings drawn as a
// window would show them, in several fonts and sizes, in English and Czech
// (a fresh installation's two languages) and German, read by Tesseract with
// the language data of the tests' setup. Prints the share of characters read
// right (one minus the edit distance over the length) per size and the time
// per area, and for a full 800×200 area. A report: it asserts nothing.
//
//   bench_ocr (QT_QPA_PLATFORM=offscreen)

#include "TextPicture.h"

#include "platform/core/TesseractRecognizer.h"

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <map>
#include <numeric>
#include <vector>

namespace {

using parlivo::ScreenImage;
using parlivo::TesseractRecognizer;
using parlivo::TextRecognizer;

struct Sample {
    const char* language;
    const char* text;
};

// Strings of the kind a dialog, menu or status line shows.
constexpr Sample samples[] = {
    {"en", "The file could not be saved because the disk is full."},
    {"en", "Check your internet connection and try again."},
    {"en", "Show hidden files and folders"},
    {"en", "Remember this decision for all downloads"},
    {"cs", "Soubor se nepodařilo uložit, protože disk je plný."},
    {"cs", "Zkontrolujte připojení k internetu a zkuste to znovu."},
    {"cs", "Zobrazit skryté soubory a složky"},
    {"cs", "Příliš žluťoučký kůň úpěl ďábelské ódy."},
    {"de", "Die Datei konnte nicht gespeichert werden."},
    {"de", "Überprüfen Sie Ihre Internetverbindung."},
    {"de", "Versteckte Dateien und Ordner anzeigen"},
    {"de", "Größe ändern und Änderungen übernehmen"},
};
const char* const fonts[] = {"DejaVuSans", "DejaVuSans-Bold", "DejaVuSerif", "DejaVuSansMono"};
constexpr int sizes[] = {12, 13, 14, 16};

std::size_t editDistance(const std::u32string& a, const std::u32string& b)
{
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

struct Reading {
    TextRecognizer::Result result;
    double milliseconds;
};

Reading readOnce(TextRecognizer& recognizer, ScreenImage image, std::vector<std::string> languages)
{
    std::promise<TextRecognizer::Result> done;
    const auto start = std::chrono::steady_clock::now();
    recognizer.recognize(std::move(image), std::move(languages),
        [&done](TextRecognizer::Result result) { done.set_value(std::move(result)); });
    TextRecognizer::Result result = done.get_future().get();
    return {
        std::move(result), std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    TesseractRecognizer recognizer;
    // English with the other language, as the user's two languages ask.
    const std::map<std::string, std::vector<std::string>> languagesFor{
        {"en", {"en", "cs"}}, {"cs", {"cs", "en"}}, {"de", {"de", "en"}}};
    // The engine loads once per language set: not part of an area's time.
    for (const auto& [language, languages] : languagesFor)
        readOnce(
            recognizer, parlivo::test::textPicture("warm", parlivo::test::dejaVuFont("DejaVuSans", 14)), languages);

    std::printf("%-6s %-16s %10s %12s\n", "size", "font", "chars", "ms/area");
    std::map<std::string, std::pair<std::size_t, std::size_t>> perLanguage; // errors, characters
    std::size_t allErrors = 0, allCharacters = 0;
    for (const int size : sizes) {
        std::size_t sizeErrors = 0, sizeCharacters = 0;
        for (const char* font : fonts) {
            std::size_t errors = 0, characters = 0;
            std::vector<double> times;
            for (const Sample& sample : samples) {
                const QString text = QString::fromUtf8(sample.text);
                const auto languages = languagesFor.at(sample.language);
                Reading reading = readOnce(
                    recognizer, parlivo::test::textPicture(text, parlivo::test::dejaVuFont(font, size)), languages);
                const std::u32string expected = text.toStdU32String();
                const std::u32string got = QString::fromStdString(reading.result.text).toStdU32String();
                const std::size_t wrong = std::min(editDistance(expected, got), expected.size());
                errors += wrong;
                characters += expected.size();
                perLanguage[sample.language].first += wrong;
                perLanguage[sample.language].second += expected.size();
                times.push_back(reading.milliseconds);
            }
            std::printf("%-6d %-16s %9.2f%% %12.1f\n", size, font,
                100.0 * double(characters - errors) / double(characters), median(times));
            sizeErrors += errors;
            sizeCharacters += characters;
        }
        std::printf(
            "%-6d %-16s %9.2f%%\n", size, "all", 100.0 * double(sizeCharacters - sizeErrors) / double(sizeCharacters));
        allErrors += sizeErrors;
        allCharacters += sizeCharacters;
    }
    for (const auto& [language, counts] : perLanguage)
        std::printf("language %s: %.2f%% characters right\n", language.c_str(),
            100.0 * double(counts.second - counts.first) / double(counts.second));
    std::printf("12-16 px, all fonts and languages: %.2f%% characters right (goal 98%%)\n",
        100.0 * double(allCharacters - allErrors) / double(allCharacters));

    // A full 800x200 area of a dialog's text at 14 px.
    QString paragraph;
    for (int i = 4; i < 8; ++i)
        paragraph += QString::fromUtf8(samples[i].text) + ' ';
    std::vector<double> areaTimes;
    for (int run = 0; run < 7; ++run)
        areaTimes.push_back(readOnce(recognizer,
            parlivo::test::textPicture(paragraph.trimmed(), parlivo::test::dejaVuFont("DejaVuSans", 14), Qt::black,
                Qt::white, QSize(800, 200)),
            languagesFor.at("cs"))
                                .milliseconds);
    std::printf("800x200 area, 14 px Czech text: median %.1f ms, slowest %.1f ms of 7 (goal < 300 ms)\n",
        median(areaTimes), *std::max_element(areaTimes.begin(), areaTimes.end()));
    return 0;
}
