// A screen area read and translated, on doubles: the languages it is read in,
// the second reading in the language found, the card under the area without
// Replace, the cards for what went wrong, the clipboard left alone, and the
// second shortcut.
#include "AppOnDoubles.h"

#include "hotkey/ShortcutSetting.h"
#include "platform/api/Services.h"
#include "settings/SettingsWindowController.h"
#include "translation/Prefs.h"

using namespace parlivo::test;
using parlivo::ScreenAreaPicker;
using parlivo::TextRecognizer;
using Status = TextRecognizer::Status;

namespace {

const QRect chosenRect(100, 200, 300, 50);

// An area of `chosenRect` with a picture at twice its size, as a HiDPI output gives.
ScreenAreaPicker::Area chosenArea()
{
    ScreenAreaPicker::Area area;
    area.image.width = 600;
    area.image.height = 100;
    area.image.bytesPerLine = 2400;
    area.image.pixels.assign(2400 * 100, 0xff);
    area.image.devicePixelRatio = 2.0;
    area.x = chosenRect.x();
    area.y = chosenRect.y();
    area.width = chosenRect.width();
    area.height = chosenRect.height();
    return area;
}

TextRecognizer::Result reading(Status status, std::string text = {}, std::vector<std::string> missing = {})
{
    return {status, std::move(text), std::move(missing)};
}

class TranslateArea : public AppOnDoubles {
protected:
    TranslateArea()
    {
        recognizer.otherwise = "de";
        parlivo::Prefs::setHomeLang("EN-US");
        parlivo::Prefs::setOtherLang("DE");
        started();
        app->command().takeNoTrayNotice();
    }

    // The command runs, the key is read, and the user drags `chosenArea()`.
    void areaChosen()
    {
        app->command().translateArea();
        queue.runUntilIdle();
        ASSERT_TRUE(areaPicker.open()) << "no choice of an area";
        areaPicker.answer(ScreenAreaPicker::Outcome::Chosen, chosenArea());
        queue.runUntilIdle();
    }

    const parlivo::CardContent* shown() const { return app->command().card().shown(); }
};

} // namespace

TEST_F(TranslateArea, TheTextReadIsTranslatedOnACardUnderTheAreaWithoutReplaceAndTheClipboardStays)
{
    textRecognizer.answers = {reading(Status::Read, "Guten Morgen")};
    areaChosen();
    ASSERT_EQ(textRecognizer.asked.size(), 1u);
    // The user's two languages; English the recognizer adds itself.
    EXPECT_EQ(textRecognizer.asked[0].languages, (std::vector<std::string>{"en-us", "de"}));
    // The picture as chosen, at the output's own resolution.
    EXPECT_EQ(textRecognizer.asked[0].image.width, 600);
    EXPECT_EQ(textRecognizer.asked[0].image.devicePixelRatio, 2.0);
    EXPECT_EQ(sentText(), "Guten Morgen");

    deeplAnswers("Good morning");
    const auto shownCard = card();
    ASSERT_TRUE(shownCard);
    EXPECT_EQ(shownCard->body, "Good morning");
    EXPECT_EQ(shownCard->original, "Guten Morgen");
    EXPECT_TRUE(shownCard->copyEnabled);
    EXPECT_FALSE(app->command().card().cardWindow()->findChild<QPushButton*>("replace")->isEnabled());
    // Under the area, its left edge with the area's.
    const QPoint topLeft = app->command().card().cardWindow()->pos();
    EXPECT_EQ(topLeft.x(), chosenRect.left());
    EXPECT_EQ(topLeft.y(), chosenRect.bottom() + 8);
    EXPECT_EQ(pasteboard.writes, 0);
    EXPECT_EQ(pasteboard.clears, 0);
    EXPECT_TRUE(focusedProgram.requests.empty()) << "nothing is copied from the program in front";
}

TEST_F(TranslateArea, TextInAnotherLanguageIsReadAgainWithItAndTheMissingDataIsNamed)
{
    struct Case {
        const char* what;
        TextRecognizer::Result second;
        std::string sent;
    };
    const Case cases[] = {
        {"the second reading gives text",
            reading(Status::Read, "Bonjour à tous", {"tesseract-ocr-deu", "tesseract-ocr-fra"}), "Bonjour à tous"},
        {"the second reading gives none", reading(Status::NoText, {}, {"tesseract-ocr-deu", "tesseract-ocr-fra"}),
            "Bonjour a tous"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        textRecognizer.asked.clear();
        http.requests.clear();
        recognizer.answers["Bonjour a tous"] = "fr";
        textRecognizer.answers = {reading(Status::Read, "Bonjour a tous", {"tesseract-ocr-deu"}), c.second};
        areaChosen();
        ASSERT_EQ(textRecognizer.asked.size(), 2u);
        EXPECT_EQ(textRecognizer.asked[1].languages, (std::vector<std::string>{"en-us", "de", "fr"}));
        EXPECT_EQ(textRecognizer.asked[1].image.pixels, textRecognizer.asked[0].image.pixels);
        ASSERT_EQ(sentText(), c.sent);
        deeplAnswers("Hello everyone", "FR");
        const auto shownCard = card();
        ASSERT_TRUE(shownCard);
        // Copy takes the translation alone; the card names the data of the
        // text's language, not of the user's other one.
        EXPECT_EQ(copyText(), "Hello everyone");
        EXPECT_EQ(shownCard->body,
            "Hello everyone\n\nSome of your languages have no text recognition data, so the text may be misread: "
            "install tesseract-ocr-fra.");
    }
}

TEST_F(TranslateArea, TextInTheUsersLanguagesOrEnglishIsReadOnce)
{
    for (const char* language : {"de", "en", "en-GB", "DE"}) {
        SCOPED_TRACE(language);
        textRecognizer.asked.clear();
        recognizer.answers["Some text"] = language;
        textRecognizer.answers = {reading(Status::Read, "Some text")};
        areaChosen();
        EXPECT_EQ(textRecognizer.asked.size(), 1u);
    }
}

TEST_F(TranslateArea, WhatWentWrongIsSaidOnTheCardAndNothingGoesToDeepL)
{
    struct Case {
        const char* what;
        std::optional<ScreenAreaPicker::Outcome> outcome; // nothing: no picker on this desktop
        TextRecognizer::Result reading;
        std::optional<std::string> body; // nothing: no card at all
    };
    using Outcome = ScreenAreaPicker::Outcome;
    const Case cases[] = {
        {"nothing read", Outcome::Chosen, reading(Status::NoText), "No text found in the area."},
        {"nothing read, a language missing", Outcome::Chosen, reading(Status::NoText, {}, {"tesseract-ocr-deu"}),
            "No text found in the area.\n\nSome of your languages have no text recognition data, so the text may "
            "be misread: install tesseract-ocr-deu."},
        {"no language data at all", Outcome::Chosen,
            reading(Status::NoLanguageData, {}, {"tesseract-ocr-deu", "tesseract-ocr-eng"}),
            "Text on the screen can't be read: no language data for the text recognition is installed. Install "
            "tesseract-ocr-deu tesseract-ocr-eng."},
        {"too slow", Outcome::Chosen, reading(Status::TimedOut),
            "Reading the area took more than 5 seconds and was stopped. Try a smaller area."},
        {"the engine failed", Outcome::Chosen, reading(Status::Failed), "The text in the area could not be read."},
        {"the desktop gave no picture", Outcome::NoScreenImage, {},
            "This desktop gives Parlivo no picture of the screen, so no area of it can be read."},
        {"a desktop without a picker", std::nullopt, {},
            "This desktop gives Parlivo no picture of the screen, so no area of it can be read."},
        {"cancelled", Outcome::Cancelled, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app->command().card().close();
        textRecognizer.answers = {c.reading};
        parlivo::services().screenAreaPicker = c.outcome ? &areaPicker : nullptr;
        app->command().translateArea();
        queue.runUntilIdle();
        if (c.outcome) {
            ASSERT_TRUE(areaPicker.answer(*c.outcome, chosenArea()));
            queue.runUntilIdle();
        }
        queue.advance(std::chrono::seconds(1));
        EXPECT_TRUE(http.requests.empty());
        const auto shownCard = card();
        ASSERT_EQ(shownCard.has_value(), c.body.has_value());
        if (!shownCard)
            continue;
        EXPECT_EQ(shownCard->body, *c.body);
        EXPECT_FALSE(shownCard->copyEnabled);
    }
    parlivo::services().screenAreaPicker = &areaPicker;
}

TEST_F(TranslateArea, WithoutAKeyTheSettingsOpenAndNoAreaIsAskedFor)
{
    keys.items.clear();
    app->command().translateArea();
    queue.runUntilIdle();
    EXPECT_EQ(areaPicker.picks, 0);
    EXPECT_TRUE(app->settings().window()->isVisible());
}

TEST_F(TranslateArea, TheSecondShortcutIsRegisteredBesideTheFirstAndOpensTheChoice)
{
    const parlivo::KeyCombination defaultArea{
        parlivo::KeyModifier::Control | parlivo::KeyModifier::Alt | parlivo::KeyModifier::Super, "o"};
    ASSERT_EQ(areaHotkey.attempts.size(), 1u);
    EXPECT_EQ(areaHotkey.attempts[0], (FakeGlobalHotkey::Attempt{defaultArea, true}));
    ASSERT_TRUE(areaHotkey.press(defaultArea));
    queue.runUntilIdle();
    EXPECT_EQ(areaPicker.picks, 1);
    EXPECT_TRUE(focusedProgram.requests.empty());

    // A refusal of the second one alone is told with its own label.
    const parlivo::KeyCombination taken{parlivo::KeyModifier::Control | parlivo::KeyModifier::Alt, "o"};
    parlivo::areaShortcut().save(taken);
    areaHotkey.refusals.push_back({taken, parlivo::HotkeyRefusal::HeldElsewhere});
    app->registerHotKey();
    queue.runUntilIdle();
    const auto shownCard = card();
    ASSERT_TRUE(shownCard);
    EXPECT_EQ(shownCard->body, "Couldn't register Ctrl+Alt+O — another app already owns it. Pick another in Settings.");
    EXPECT_EQ(hotkey.attempts.back(), (FakeGlobalHotkey::Attempt{defaultShortcut, true}));
}
