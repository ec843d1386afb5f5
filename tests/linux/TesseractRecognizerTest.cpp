// Tesseract with the language data scripts/setup --test installs, reading
// text the test draws with the DejaVu fonts of the same setup.
#include "platform/core/TesseractRecognizer.h"
#include "platform/core/TesseractLanguages.h"

#include "ScopedEnvironment.h"
#include "TextPicture.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <future>

namespace parlivo {
namespace {

using Result = TextRecognizer::Result;
using Status = TextRecognizer::Status;

// What is read, not how fast: a loaded test machine (or the sanitizers'
// allocator) can take longer than the user's limit over a reading.
constexpr std::chrono::seconds readingLimit{120};

ScreenImage pictureOf(const QString& text, int pixelSize, QColor ink = Qt::black, QColor ground = Qt::white)
{
    return test::textPicture(text, test::dejaVuFont("DejaVuSans", pixelSize), ink, ground);
}

Result readSync(TextRecognizer& recognizer, ScreenImage image, std::vector<std::string> languages)
{
    std::promise<Result> done;
    recognizer.recognize(std::move(image), std::move(languages), [&](Result result) { done.set_value(result); });
    auto answer = done.get_future();
    EXPECT_EQ(answer.wait_for(readingLimit + std::chrono::seconds(2)), std::future_status::ready);
    return answer.get();
}

TEST(TesseractLanguages, MapsCodesToDataAndPackages)
{
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{{"de", "deu"}, {"cs", "ces"},
        {"en-gb", "eng"}, {"PT-BR", "por"}, {"zh", "chi_sim"}, {"zh-hans", "chi_sim"}, {"zh-hant", "chi_tra"},
        {"nb", "nor"}, {"xx", std::nullopt}, {"", std::nullopt}};
    for (const auto& [code, name] : cases)
        EXPECT_EQ(tesseractLanguage(code), name) << code;
    EXPECT_EQ(tesseractPackage("chi_sim"), "tesseract-ocr-chi-sim");
    EXPECT_EQ(tesseractPackage("deu"), "tesseract-ocr-deu");
}

TEST(TesseractLanguages, UsesTheDataThereAndNamesThePackagesMissing)
{
    QTemporaryDir folder;
    for (const char* name : {"eng", "deu"})
        std::ofstream(folder.filePath(QString("%1.traineddata").arg(name)).toStdString()) << "x";
    const std::string path = folder.path().toStdString();

    auto choice = chooseTesseractLanguages({"de", "cs", "de", "en-us"}, path);
    EXPECT_EQ(choice.languages, "deu+eng");
    EXPECT_EQ(choice.missingPackages, std::vector<std::string>{"tesseract-ocr-ces"});

    choice = chooseTesseractLanguages({"xx"}, path);
    EXPECT_EQ(choice.languages, "eng");
    EXPECT_TRUE(choice.missingPackages.empty());

    QTemporaryDir empty;
    choice = chooseTesseractLanguages({"de"}, empty.path().toStdString());
    EXPECT_EQ(choice.languages, "");
    EXPECT_EQ(choice.missingPackages, (std::vector<std::string>{"tesseract-ocr-deu", "tesseract-ocr-eng"}));

    test::ScopedEnvironment environment;
    environment.set("TESSDATA_PREFIX", path);
    EXPECT_EQ(tessdataFolder(), path);
}

TEST(TesseractRecognizer, ReadsGermanAndCzechUiText)
{
    TesseractRecognizer recognizer{readingLimit};
    const std::vector<std::tuple<QString, std::vector<std::string>, int>> cases{
        {QString::fromUtf8("Die Änderungen wurden gespeichert."), {"de", "en"}, 13},
        {QString::fromUtf8("Soubor se nepodařilo uložit."), {"cs", "en"}, 15},
        {QString::fromUtf8("Größere Schrift für Überschriften"), {"de", "cs"}, 24},
    };
    for (const auto& [text, languages, size] : cases) {
        const Result result = readSync(recognizer, pictureOf(text, size), languages);
        EXPECT_EQ(result.status, Status::Read) << text.toStdString();
        EXPECT_EQ(QString::fromStdString(result.text), text);
        EXPECT_TRUE(result.missingPackages.empty());
    }
}

TEST(TesseractRecognizer, ReadsLightTextOnADarkGround)
{
    TesseractRecognizer recognizer{readingLimit};
    const Result result
        = readSync(recognizer, pictureOf("Settings saved", 14, QColor(230, 230, 230), QColor(40, 40, 40)), {"en"});
    EXPECT_EQ(result.text, "Settings saved");
}

TEST(TesseractRecognizer, TellsAnEmptyAreaAndAMissingPack)
{
    TesseractRecognizer recognizer{readingLimit};
    EXPECT_EQ(readSync(recognizer, pictureOf("", 14), {"de"}).status, Status::NoText);
    EXPECT_EQ(readSync(recognizer, ScreenImage{10, 10, 8, {}, 1.0}, {"de"}).status, Status::Failed);

    QTemporaryDir onlyEnglish;
    ASSERT_TRUE(QFile::copy(
        QString::fromStdString(tessdataFolder()) + "/eng.traineddata", onlyEnglish.filePath("eng.traineddata")));
    test::ScopedEnvironment environment;
    environment.set("TESSDATA_PREFIX", onlyEnglish.path().toStdString());
    Result result = readSync(recognizer, pictureOf("Open file", 16), {"de", "en"});
    EXPECT_EQ(result.status, Status::Read);
    EXPECT_EQ(result.text, "Open file");
    EXPECT_EQ(result.missingPackages, std::vector<std::string>{"tesseract-ocr-deu"});

    QTemporaryDir none;
    environment.set("TESSDATA_PREFIX", none.path().toStdString());
    result = readSync(recognizer, pictureOf("Open file", 16), {"de"});
    EXPECT_EQ(result.status, Status::NoLanguageData);
    EXPECT_EQ(result.missingPackages, (std::vector<std::string>{"tesseract-ocr-deu", "tesseract-ocr-eng"}));
}

TEST(TesseractRecognizer, ReadingsPastTheLimitTimeOut)
{
    // Pages of dense text, each of which takes Tesseract a while: the ones
    // still queued or under way at their limit complete then, as TimedOut.
    TesseractRecognizer recognizer;
    QImage page(1800, 1000, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setFont(test::dejaVuFont("DejaVuSans", 11));
    for (int y = 12; y < page.height(); y += 13)
        painter.drawText(0, y, QString("Lorem ipsum dolor sit amet consectetur ").repeated(10));
    painter.end();
    const ScreenImage dense = test::screenImageOf(page);

    std::vector<std::promise<Result>> done(12);
    std::vector<std::future<Result>> results;
    const auto start = std::chrono::steady_clock::now();
    for (auto& promise : done) {
        results.push_back(promise.get_future());
        recognizer.recognize(dense, {"en"}, [&promise](Result result) { promise.set_value(result); });
    }
    for (auto& result : results)
        result.wait();
    EXPECT_LT(std::chrono::steady_clock::now() - start, TextRecognizer::timeLimit + std::chrono::seconds(1));
    EXPECT_EQ(results.back().get().status, Status::TimedOut);
}

} // namespace
} // namespace parlivo
