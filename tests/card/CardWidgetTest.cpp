#include "Doubles.h"
#include "FakeWindowPositioner.h"
#include "XcbKeyEvents.h"
#include "card/Card.h"
#include "card/CardController.h"
#include "card/CardLook.h"
#include "platform/api/Services.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace std::chrono_literals;
using parlivo::Card;
using parlivo::CardContent;
using parlivo::CardController;
using parlivo::FocusedProgram;
using parlivo::test::FakePasteboard;

namespace {

using parlivo::test::XKey;

// Key presses on a US keyboard (X state Lock 0x2 besides the modifiers).
const XKey controlC{Qt::Key_C, Qt::ControlModifier, 54, 0x63, 0x4, "\x03"};
const XKey controlV{Qt::Key_V, Qt::ControlModifier, 55, 0x76, 0x4, "\x16"};
const XKey controlShiftC{Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, 54, 0x43, 0x5, "\x03"};
const XKey controlCWithCapsLock{Qt::Key_C, Qt::ControlModifier, 54, 0x43, 0x6, "\x03"};
const XKey controlAltC{Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, 54, 0x63, 0xc, "\x03"};
const XKey superC{Qt::Key_C, Qt::MetaModifier, 54, 0x63, 0x40, "c"};
const XKey plainC{Qt::Key_C, Qt::NoModifier, 54, 0x63, 0x0, "c"};
const XKey returnKey{Qt::Key_Return, Qt::NoModifier, 36, 0xff0d, 0x0, "\r"};
const XKey shiftReturn{Qt::Key_Return, Qt::ShiftModifier, 36, 0xff0d, 0x1, "\r"};
const XKey escape{Qt::Key_Escape, Qt::NoModifier, 9, 0xff1b, 0x0, "\x1b"};

template <typename Widget> Widget* part(Card* card, const char* name)
{
    return card ? card->findChild<Widget*>(name) : nullptr;
}

// Lines of text, each short enough never to wrap.
std::string lines(int count)
{
    std::string text;
    for (int line = 1; line <= count; ++line)
        text += (line > 1 ? "\n" : "") + std::string("line ") + std::to_string(line);
    return text;
}

} // namespace

// A desktop made of doubles: the editor has the keyboard before any card.
class CardControllerTest : public testing::Test, protected parlivo::test::Doubles {
protected:
    CardControllerTest()
    {
        installAll();
        QCursor::setPos(400, 200);
    }

    ~CardControllerTest() override
    {
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A card whose Copy and Replace, when enabled, act on "the translation"
    // and paste into `pasteWindow`.
    Card* showCard(const std::string& body = "Good morning",
        const std::optional<std::string>& original = "Guten Morgen", bool copyEnabled = true,
        FocusedProgram::Window pasteWindow = parlivo::test::FakeFocusedProgram::editor)
    {
        CardContent content{.header = "German → English", .body = body, .original = original};
        if (copyEnabled)
            content.translation = CardContent::Translation{.text = "the translation", .pasteWindow = pasteWindow};
        controller->show(std::move(content));
        Card* card = controller->cardWindow();
        if (card) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(card));
        }
        return card;
    }

    // Lets closed cards go, as the event loop does.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::unique_ptr<CardController> controller = std::make_unique<CardController>();
};

TEST_F(CardControllerTest, AScreenReaderNamesTheButtonsByTheirActionsAndTheTexts)
{
    Card* card = showCard();
    ASSERT_TRUE(card);
    const std::pair<const char*, const char*> named[] = {
        {"copy", "Copy"},
        {"replace", "Replace selection"},
        {"close", "Close"},
        {"body", "Translation"},
        {"original", "Original text"},
        {"header", "GERMAN → ENGLISH"},
    };
    for (const auto& [part, name] : named) {
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(card->findChild<QWidget*>(part));
        ASSERT_NE(shown, nullptr) << part;
        EXPECT_EQ(shown->text(QAccessible::Name), name) << part;
    }
    // The texts themselves are read as the card shows them.
    auto* body = QAccessible::queryAccessibleInterface(part<QTextEdit>(card, "body"));
    ASSERT_NE(body->textInterface(), nullptr);
    EXPECT_EQ(body->textInterface()->text(0, body->textInterface()->characterCount()), "Good morning");
}

TEST_F(CardControllerTest, TheCardIsLightOnALightDesktopAndDarkOnADarkOne)
{
    const QPalette saved = QApplication::palette();
    for (const bool darkDesktop : {false, true}) {
        QPalette desktop = saved;
        desktop.setColor(QPalette::Window, darkDesktop ? QColor(0x2b, 0x2b, 0x2b) : QColor(0xef, 0xef, 0xef));
        QApplication::setPalette(desktop);
        Card* card = showCard();
        ASSERT_TRUE(card);
        const QColor ground = parlivo::CardLook::background();
        const QColor text = part<QTextEdit>(card, "body")->palette().color(QPalette::Text);
        EXPECT_EQ(ground.lightness() < 128, darkDesktop);
        // Whatever the ground, the text stands apart from it.
        EXPECT_GT(std::abs(text.lightness() - ground.lightness()), 150) << darkDesktop;
        controller->close();
        settle();
    }
    QApplication::setPalette(saved);
}

TEST_F(CardControllerTest, ALargerDesktopFontMakesTheCardLargerAndItsButtonsFit)
{
    const QFont saved = QApplication::font();
    QFont large = saved;
    large.setPixelSize(20); // a 15 pt desktop font at 96 dpi
    QApplication::setFont(large);
    Card* card = showCard();
    ASSERT_TRUE(card);
    EXPECT_GT(part<QTextEdit>(card, "body")->font().pixelSize(), 17);
    EXPECT_GT(card->width(), 460);
    for (const char* name : {"copy", "replace", "close"}) {
        auto* button = part<QPushButton>(card, name);
        EXPECT_GE(button->width(), button->sizeHint().width()) << name << " is cut";
        EXPECT_LE(button->mapTo(card, QPoint(button->width(), 0)).x(), card->width()) << name << " runs off the card";
    }
    controller->close();
    settle();
    QApplication::setFont(saved);
}

TEST_F(CardControllerTest, LaysOutHeaderBodyOriginalAndButtonsInOrder)
{
    Card* card = showCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->width(), 460);
    EXPECT_TRUE(card->windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));

    auto* header = part<QLabel>(card, "header");
    auto* body = part<QTextEdit>(card, "body");
    auto* scroll = part<QScrollArea>(card, "bodyScroll");
    auto* original = part<QTextEdit>(card, "original");
    auto* copy = part<QPushButton>(card, "copy");
    auto* replace = part<QPushButton>(card, "replace");
    auto* close = part<QPushButton>(card, "close");
    ASSERT_TRUE(header && body && scroll && original && copy && replace && close);

    EXPECT_EQ(header->text(), "GERMAN → ENGLISH");
    EXPECT_EQ(card->windowTitle(), "German → English") << "the window is named by the header as given";
    EXPECT_EQ(header->font().pixelSize(), 10);
    EXPECT_EQ(header->font().weight(), QFont::DemiBold);
    EXPECT_FALSE(header->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(body->toPlainText(), "Good morning");
    EXPECT_EQ(body->font().pixelSize(), 17);
    EXPECT_EQ(body->width(), 420);
    EXPECT_TRUE(body->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(original->toPlainText(), "Guten Morgen");
    EXPECT_EQ(original->font().pixelSize(), 11);
    EXPECT_EQ(copy->text(), "Copy  Ctrl+C");
    EXPECT_EQ(replace->text(), "Replace selection  Ctrl+V");
    EXPECT_EQ(close->text(), "Close");
    EXPECT_EQ(part<QWidget>(card, "spinner"), nullptr);

    // Secondary and tertiary text: fainter than the body, the original faintest.
    const auto alpha = [](QWidget* label) { return label->palette().color(QPalette::Text).alpha(); };
    EXPECT_LT(alpha(header), alpha(body));
    EXPECT_LT(alpha(original), alpha(header));

    // Top to bottom, 16 points in from the top, 8 apart, 20 in from the left.
    auto top = [&](QWidget* widget) { return widget->mapTo(card, QPoint(0, 0)).y(); };
    auto left = [&](QWidget* widget) { return widget->mapTo(card, QPoint(0, 0)).x(); };
    EXPECT_EQ(top(header), 16);
    EXPECT_EQ(top(scroll), top(header) + header->height() + 8);
    EXPECT_EQ(top(original), top(scroll) + scroll->height() + 8);
    EXPECT_EQ(top(copy), top(original) + original->height() + 8);
    EXPECT_EQ(card->height(), top(copy) + copy->height() + 16);
    for (QWidget* widget : {static_cast<QWidget*>(header), static_cast<QWidget*>(scroll),
             static_cast<QWidget*>(original), static_cast<QWidget*>(copy)})
        EXPECT_EQ(left(widget), 20);
    EXPECT_EQ(left(replace), left(copy) + copy->width() + 8);
    EXPECT_EQ(left(close), left(replace) + replace->width() + 8);
}

TEST_F(CardControllerTest, TheMarksOfCapitalsInTheHeaderStayInsideIt)
{
    for (const char* header : {"Čeština → Angličtina", "Französisch → Dänisch", "German → English"}) {
        controller->show({.header = header, .body = "x"});
        ASSERT_TRUE(controller->cardWindow());
        auto* label = part<QLabel>(controller->cardWindow(), "header");
        ASSERT_TRUE(label);
        label->ensurePolished();
        const QFontMetrics metrics(label->font());
        // The label centres its line: the baseline is the spare height's half and the ascent below its top.
        const int baseline = (label->height() - metrics.height()) / 2 + metrics.ascent();
        const QRect ink = metrics.tightBoundingRect(label->text());
        EXPECT_GE(baseline + ink.top(), 0) << header;
        EXPECT_LE(baseline + ink.bottom(), label->height()) << header;
    }
}

TEST_F(CardControllerTest, ASpinnerAskedForTurnsAfterTheCloseButton)
{
    controller->show({.header = "Translate", .body = "Working", .spinner = true});
    Card* card = controller->cardWindow();
    ASSERT_TRUE(card);
    auto* spinner = part<QWidget>(card, "spinner");
    auto* close = part<QPushButton>(card, "close");
    ASSERT_TRUE(spinner && close);
    EXPECT_EQ(spinner->mapTo(card, QPoint(0, 0)).x(), close->mapTo(card, QPoint(0, 0)).x() + close->width() + 8);
}

TEST_F(CardControllerTest, TheBodyScrollsOnlyOnceItIs340PointsTall)
{
    struct Case {
        const char* name;
        std::string body;
        bool scrolls;
    };
    for (const auto& c :
        {Case{"six lines", lines(6), false}, Case{"a single word", "Hello", false},
            Case{"thirty lines", lines(30), true}, Case{"one long paragraph", std::string(3000, 'w') + " end", true}}) {
        SCOPED_TRACE(c.name);
        Card* card = showCard(c.body);
        auto* body = part<QTextEdit>(card, "body");
        auto* scroll = part<QScrollArea>(card, "bodyScroll");
        ASSERT_TRUE(body && scroll);
        const int natural = static_cast<int>(std::ceil(body->document()->size().height()));
        EXPECT_EQ(body->height(), natural);
        EXPECT_EQ(scroll->width(), 420);
        if (c.scrolls) {
            EXPECT_GT(natural, 340);
            EXPECT_EQ(scroll->height(), 342);
            EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
            // Wrapped beside the scroller, not under it.
            EXPECT_EQ(body->width() + scroll->verticalScrollBar()->width(), 420);
        } else {
            EXPECT_LT(natural, 340);
            EXPECT_EQ(body->width(), 420);
            EXPECT_EQ(scroll->height(), natural + 2);
            EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        }
    }
}

TEST_F(CardControllerTest, AMegabyteWithoutABreakShowsItsBeginningWrappedAndCopiesWhole)
{
    const std::string megabyte(1 << 20, 'x');
    controller->show({.header = "German → English",
        .body = megabyte,
        .original = megabyte,
        .translation = CardContent::Translation{.text = megabyte}});
    Card* card = controller->cardWindow();
    ASSERT_TRUE(card);
    ASSERT_TRUE(QTest::qWaitForWindowActive(card));
    auto* body = part<QTextEdit>(card, "body");
    auto* scroll = part<QScrollArea>(card, "bodyScroll");
    ASSERT_TRUE(body && scroll);

    EXPECT_TRUE(body->toPlainText().endsWith(QStringLiteral("…")));
    EXPECT_LT(body->toPlainText().size(), 100000);
    // Wrapped inside the card, not one line running off it.
    EXPECT_LE(body->document()->size().width(), 420);
    EXPECT_GT(body->document()->size().height(), 340);
    EXPECT_EQ(scroll->height(), 342);
    EXPECT_EQ(card->width(), 460);

    part<QPushButton>(card, "copy")->click();
    EXPECT_EQ(pasteboard.string(), megabyte);
}

TEST_F(CardControllerTest, TheWarmUpShowsNothingAndTakesNothing)
{
    controller->warmUp();
    settle();
    for (auto* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
    EXPECT_EQ(controller->cardWindow(), nullptr);
    EXPECT_EQ(clicks.registrations(), 0u);
    EXPECT_EQ(focus.remembers, 0);
    EXPECT_EQ(pasteboard.writes, 0);

    // Cards after it are as before.
    Card* card = showCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(part<QTextEdit>(card, "body")->toPlainText(), "Good morning");
}

// Each card is a new window, made ready while nothing happened: the warm-up's
// for the first card, one made a little after each card for the next.
TEST_F(CardControllerTest, EachCardShowsInAWindowMadeReadyBeforeIt)
{
    const auto hiddenCards = [] {
        std::vector<Card*> cards;
        for (auto* widget : QApplication::topLevelWidgets())
            if (auto* card = dynamic_cast<Card*>(widget); card && !card->isVisible())
                cards.push_back(card);
        return cards;
    };
    controller->warmUp();
    auto ready = hiddenCards();
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_NE(ready[0]->internalWinId(), 0u) << "its window is made";

    Card* first = showCard("First");
    EXPECT_EQ(first, ready[0]);
    EXPECT_EQ(part<QTextEdit>(first, "body")->toPlainText(), "First");
    EXPECT_TRUE(hiddenCards().empty());
    queue.advance(1s);
    ready = hiddenCards();
    ASSERT_EQ(ready.size(), 1u) << "the next card's window, made once this one is up";
    EXPECT_NE(ready[0]->internalWinId(), 0u);

    Card* second = showCard("Second");
    settle();
    EXPECT_EQ(second, ready[0]);
    EXPECT_EQ(part<QTextEdit>(second, "body")->toPlainText(), "Second");
    EXPECT_EQ(second->findChildren<QWidget*>("content").size(), 1);
    for (auto* widget : QApplication::topLevelWidgets())
        EXPECT_NE(widget, static_cast<QWidget*>(first)) << "the first card's window is gone";
}

TEST_F(CardControllerTest, SixLinesOfBodyMakeAScrollViewTwoPointsTallerThanThem)
{
    Card* card = showCard(lines(6));
    auto* body = part<QTextEdit>(card, "body");
    ASSERT_TRUE(body);
    // A line of text is as tall as the font plus its leading, rounded up to
    // a whole point: 6 x 20 + 2 = 122 with DejaVu Sans at 17 points, which
    // has no leading, and 6 x 24 + 2 = 146 with Noto Sans, which has some.
    const QFontMetricsF metrics(body->font());
    const int line = static_cast<int>(std::ceil(metrics.height() + std::max<qreal>(0, metrics.leading())));
    EXPECT_EQ(part<QScrollArea>(card, "bodyScroll")->height(), 6 * line + 2);
}

TEST_F(CardControllerTest, TheOriginalLineIsCutAndHeldToThreeLines)
{
    const std::string flag = "\U0001F1E8\U0001F1FF";
    struct Case {
        const char* name;
        std::optional<std::string> original;
        bool shown;
        bool marked;
    };
    const Case cases[] = {
        {"none", std::nullopt, false, false},
        {"empty", std::string(), false, false},
        {"one word", std::string("Haus"), true, false},
        {"a single space is not empty", std::string(" "), true, false},
        {"401 characters ending in a flag", std::string(400, 'a') + flag, true, true},
        {"long prose", std::string(200, 'x') + " " + std::string(300, 'y') + " " + std::string(300, 'z'), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Card* card = showCard("Body", c.original);
        auto* original = part<QTextEdit>(card, "original");
        ASSERT_EQ(original != nullptr, c.shown);
        if (!original)
            continue;
        EXPECT_LE(original->height(), 3 * QFontMetrics(original->font()).lineSpacing() + 1);
        EXPECT_EQ(original->toPlainText().endsWith(QStringLiteral("…")), c.marked);
        if (!c.marked) {
            EXPECT_EQ(original->toPlainText().toStdString(), *c.original);
        }
    }
}

TEST_F(CardControllerTest, CopyAndReplaceAreEnabledOnlyForATranslation)
{
    for (bool copyEnabled : {true, false}) {
        SCOPED_TRACE(copyEnabled);
        Card* card = showCard("Body", "Text", copyEnabled);
        EXPECT_EQ(part<QPushButton>(card, "copy")->isEnabled(), copyEnabled);
        EXPECT_EQ(part<QPushButton>(card, "replace")->isEnabled(), copyEnabled);
        EXPECT_TRUE(part<QPushButton>(card, "close")->isEnabled());
        EXPECT_EQ(static_cast<bool>(card->onCopy), copyEnabled);
        EXPECT_EQ(static_cast<bool>(card->onPaste), copyEnabled);
    }
}

TEST_F(CardControllerTest, TheCardKeysActOnlyOnTheShortcutModifierAlone)
{
    enum Outcome { Copied, Pasted, Closed, Stays, FallsThrough };
    struct Case {
        const char* name;
        bool copyEnabled;
        XKey key;
        Outcome outcome;
    };
    const Case cases[] = {
        {"Ctrl+C", true, controlC, Copied},
        {"Ctrl+V", true, controlV, Pasted},
        {"Ctrl+Shift+C", true, controlShiftC, Stays},
        {"Ctrl+C with Caps Lock", true, controlCWithCapsLock, FallsThrough},
        {"Ctrl+Alt+C", true, controlAltC, Stays},
        {"Super+C", true, superC, Stays},
        {"C alone", true, plainC, Stays},
        {"Ctrl+C on an error card", false, controlC, FallsThrough},
        {"Ctrl+V on an error card", false, controlV, FallsThrough},
        {"Return with Copy enabled", true, returnKey, Copied},
        {"Return with Copy disabled", false, returnKey, Stays},
        {"Shift+Return", true, shiftReturn, Stays},
        {"Esc", true, escape, Closed},
        {"Esc on an error card", false, escape, Closed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Card* card = showCard("Body", "Text", c.copyEnabled);
        ASSERT_TRUE(card);
        // The program's own Copy and Paste, which get every key the card does not take.
        int fellThrough = 0;
        QAction editCopy;
        QAction editPaste;
        editCopy.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
        editPaste.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
        card->addAction(&editCopy);
        card->addAction(&editPaste);
        QObject::connect(&editCopy, &QAction::triggered, [&] { ++fellThrough; });
        QObject::connect(&editPaste, &QAction::triggered, [&] { ++fellThrough; });
        const int writesBefore = pasteboard.writes;
        const auto pressesBefore = focusedProgram.requests.size();

        parlivo::test::type(card, {c.key});
        queue.advance(200ms);

        const bool wrote = pasteboard.writes > writesBefore;
        const bool pasted = focusedProgram.requests.size() > pressesBefore;
        EXPECT_EQ(wrote, c.outcome == Copied || c.outcome == Pasted);
        EXPECT_EQ(pasted, c.outcome == Pasted);
        EXPECT_EQ(fellThrough, c.outcome == FallsThrough ? 1 : 0);
        if (wrote) {
            EXPECT_EQ(pasteboard.string(), "the translation");
        }
        const bool closing = c.outcome == Copied || c.outcome == Pasted || c.outcome == Closed;
        EXPECT_EQ(card->isVisible(), !closing);
        // Esc closes the window behind the controller's back: it keeps the card.
        EXPECT_EQ(controller->cardWindow() == card, !closing || c.outcome == Closed);
        controller->close();
        settle();
    }
}

TEST_F(CardControllerTest, CopyPutsTheTranslationNotTheBodyOnTheClipboardAndGivesTheKeyboardBack)
{
    pasteboard.otherProgramWrites({FakePasteboard::textItem("what the user had")});
    Card* card = showCard("A body that differs from the translation");
    ASSERT_EQ(focus.remembers, 1);
    focus.focused = "card";

    part<QPushButton>(card, "copy")->click();

    EXPECT_EQ(pasteboard.string(), "the translation");
    EXPECT_EQ(pasteboard.clears, 1);
    EXPECT_EQ(pasteboard.items().size(), 1u);
    EXPECT_EQ(controller->cardWindow(), nullptr);
    EXPECT_EQ(clicks.registrations(), 0u);
    EXPECT_EQ(focus.focused, "editor");
    queue.advance(1s);
    EXPECT_TRUE(focusedProgram.requests.empty());
}

TEST_F(CardControllerTest, CopyAndReplaceActOnlyOnWhatTheCardShownCarries)
{
    ASSERT_TRUE(showCard());
    ASSERT_TRUE(controller->shown());
    ASSERT_TRUE(controller->shown()->translation);
    EXPECT_EQ(controller->shown()->translation->text, "the translation");
    controller->close();
    EXPECT_EQ(controller->shown(), nullptr);
    settle();

    ASSERT_TRUE(showCard("DeepL rejected the API key.", "Text", false));
    controller->copyIt();
    ASSERT_TRUE(showCard("DeepL rejected the API key.", "Text", false));
    controller->pasteIt();
    queue.advance(1s);
    EXPECT_EQ(pasteboard.writes, 0) << "a card without a translation copies none from before";
    EXPECT_TRUE(focusedProgram.requests.empty());
}

TEST_F(CardControllerTest, ReplaceClosesAtOnceAndPastesAfterAFifteenthOfASecond)
{
    Card* card = showCard();
    focus.focused = "card";

    part<QPushButton>(card, "replace")->click();

    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(controller->cardWindow(), nullptr);
    EXPECT_EQ(pasteboard.string(), "the translation");
    EXPECT_EQ(focus.focused, "editor");
    queue.advance(149ms);
    EXPECT_TRUE(focusedProgram.requests.empty());
    queue.advance(1ms);
    ASSERT_EQ(focusedProgram.requests.size(), 1u);
    using parlivo::test::FakeFocusedProgram;
    EXPECT_EQ(focusedProgram.requests[0], (FakeFocusedProgram::Request{FakeFocusedProgram::Paste, 150ms}));
    const std::vector<FakeFocusedProgram::Pasted> pasted{{FakeFocusedProgram::editor, "the translation"}};
    EXPECT_EQ(focusedProgram.pasted, pasted);
    // Nothing puts the old clipboard back.
    queue.advance(5s);
    EXPECT_EQ(pasteboard.string(), "the translation");
}

TEST_F(CardControllerTest, ReplacePastesOnlyIntoTheWindowTheTextCameFrom)
{
    using parlivo::test::FakeFocusedProgram;
    struct Case {
        const char* name;
        FocusedProgram::Window focusedAtShow;
        FocusedProgram::Window textCameFrom;
        bool textWindowClosed;
        std::vector<FakeFocusedProgram::Pasted> pasted;
    };
    const Case cases[] = {
        {"the user went on to another window", FakeFocusedProgram::otherWindow, FakeFocusedProgram::editor, false,
            {{FakeFocusedProgram::editor, "the translation"}}},
        {"the text's window was closed meanwhile", FakeFocusedProgram::otherWindow, FakeFocusedProgram::editor, true,
            {}},
        {"nothing had the keyboard at the press", FakeFocusedProgram::editor, FocusedProgram::noWindow, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        focusedProgram.pasted.clear();
        focusedProgram.focused = c.focusedAtShow;
        focusedProgram.closedWindows.clear();
        if (c.textWindowClosed)
            focusedProgram.closedWindows.insert(c.textCameFrom);
        Card* card = showCard("Good morning", "Guten Morgen", true, c.textCameFrom);
        part<QPushButton>(card, "replace")->click();
        queue.advance(1s);
        EXPECT_EQ(focusedProgram.pasted, c.pasted);
        EXPECT_EQ(pasteboard.string(), "the translation");
        settle();
    }
}

// At a prompt a line break at the end would run the line: what Replace puts
// on the clipboard for a terminal has none, nor any control character.
TEST_F(CardControllerTest, ReplaceIntoATerminalPastesNoLineBreakAtTheEndNorAnEscape)
{
    using parlivo::test::FakeFocusedProgram;
    for (const bool terminal : {true, false}) {
        SCOPED_TRACE(terminal ? "a terminal" : "an editor");
        focusedProgram.pasted.clear();
        focusedProgram.terminals.clear();
        if (terminal)
            focusedProgram.terminals.insert(FakeFocusedProgram::editor);
        controller->show({.header = "German → English",
            .body = "Good morning",
            .translation
            = CardContent::Translation{.text = "echo hi\x1b[201~\n", .pasteWindow = FakeFocusedProgram::editor}});
        ASSERT_TRUE(QTest::qWaitForWindowActive(controller->cardWindow()));
        part<QPushButton>(controller->cardWindow(), "replace")->click();
        queue.advance(1s);
        const std::string expected = terminal ? "echo hi[201~" : "echo hi\x1b[201~\n";
        EXPECT_EQ(pasteboard.string(), expected);
        const std::vector<FakeFocusedProgram::Pasted> pasted{{FakeFocusedProgram::editor, expected}};
        EXPECT_EQ(focusedProgram.pasted, pasted);
        settle();
    }
}

// A window that takes the keyboard right before the keys gets nothing, and a
// card says the translation was not pasted; Copy on it still has it.
TEST_F(CardControllerTest, AWindowTakingTheKeyboardBeforeThePasteGetsNothingAndTheCardSaysSo)
{
    using parlivo::test::FakeFocusedProgram;
    focusedProgram.takesTheKeyboardAtPaste = FakeFocusedProgram::otherWindow;
    Card* card = showCard();
    part<QPushButton>(card, "replace")->click();
    queue.advance(1s);

    EXPECT_TRUE(focusedProgram.pasted.empty());
    Card* told = controller->cardWindow();
    ASSERT_NE(told, nullptr);
    EXPECT_TRUE(told->isVisible());
    EXPECT_EQ(told->windowTitle(), "Not pasted");
    part<QPushButton>(told, "copy")->click();
    EXPECT_EQ(pasteboard.string(), "the translation");
}

TEST_F(CardControllerTest, ANewCardWithinTheFifteenthOfASecondTakesThePasteAway)
{
    Card* first = showCard();
    part<QPushButton>(first, "replace")->click();
    queue.advance(50ms);
    Card* second = showCard("Second");

    queue.advance(1s);

    EXPECT_TRUE(focusedProgram.requests.empty()) << "the paste would have gone to the new card";
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(pasteboard.string(), "the translation");
}

TEST_F(CardControllerTest, ANewCardReplacesTheOldOneAndOneMonitorRemains)
{
    Card* first = showCard("First");
    QPointer<Card> firstAlive(first);
    EXPECT_EQ(clicks.registrations(), 1u);

    Card* second = showCard("Second");
    settle();

    EXPECT_NE(second, first);
    EXPECT_TRUE(firstAlive.isNull());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(clicks.registrations(), 1u);
    EXPECT_EQ(clicks.added, 2);
    EXPECT_EQ(clicks.removed, 1);
    EXPECT_EQ(part<QTextEdit>(second, "body")->toPlainText(), "Second");
}

// The outcome arrives in the card already on screen: the same window at the
// same place with the keyboard, its buttons and keys now those of the outcome.
TEST_F(CardControllerTest, AnUpdateFillsTheCardOnScreenInPlace)
{
    controller->show({.header = "Translate", .body = "Translating…", .original = "Guten Morgen", .spinner = true});
    Card* card = controller->cardWindow();
    ASSERT_TRUE(card && QTest::qWaitForWindowActive(card));
    const QPoint place = card->pos();
    const int waitingHeight = card->height();
    ASSERT_TRUE(part<QWidget>(card, "spinner"));
    EXPECT_FALSE(part<QPushButton>(card, "copy")->isEnabled());
    parlivo::test::type(card, {controlC});
    EXPECT_EQ(pasteboard.writes, 0) << "the waiting card has nothing to copy";
    ASSERT_TRUE(card->isVisible());

    EXPECT_TRUE(controller->update({.header = "German → English",
        .body = lines(4),
        .original = "Guten Morgen",
        .translation = CardContent::Translation{.text = "the translation"}}));
    QCoreApplication::processEvents();
    settle();

    EXPECT_EQ(controller->cardWindow(), card);
    EXPECT_TRUE(card->isVisible());
    EXPECT_TRUE(card->isActiveWindow());
    EXPECT_EQ(card->pos(), place);
    EXPECT_GT(card->height(), waitingHeight) << "four lines of body are taller than one";
    EXPECT_EQ(card->windowTitle(), "German → English");
    EXPECT_EQ(part<QLabel>(card, "header")->text(), "GERMAN → ENGLISH");
    EXPECT_EQ(part<QTextEdit>(card, "body")->toPlainText().toStdString(), lines(4));
    EXPECT_TRUE(part<QTextEdit>(card, "body")->isVisible());
    EXPECT_EQ(part<QWidget>(card, "spinner"), nullptr);
    EXPECT_EQ(card->findChildren<QWidget*>("content").size(), 1);
    EXPECT_EQ(focus.remembers, 1) << "the keyboard's owner is remembered once, by the show";
    EXPECT_EQ(clicks.added, 1);
    EXPECT_EQ(clicks.registrations(), 1u);

    // Its keys and Return now act on the outcome.
    parlivo::test::type(card, {controlC});
    EXPECT_EQ(pasteboard.string(), "the translation");
    EXPECT_FALSE(card->isVisible());
}

TEST_F(CardControllerTest, OnlyACardOnScreenIsUpdatedAndANewCardReplacesAnUpdatedOne)
{
    const CardContent outcome{.header = "German → English", .body = "Good morning"};
    EXPECT_FALSE(controller->update(outcome)) << "no card";

    Card* card = showCard("Waiting");
    parlivo::test::type(card, {escape});
    ASSERT_FALSE(card->isVisible());
    EXPECT_FALSE(controller->update(outcome)) << "closed with Esc";
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(part<QTextEdit>(card, "body")->toPlainText(), "Waiting");

    card = showCard("Waiting");
    ASSERT_TRUE(controller->update(outcome));
    Card* next = showCard("Next");
    settle();
    EXPECT_NE(next, card);
    EXPECT_EQ(clicks.registrations(), 1u);
}

// The waiting card's owner hears of its end, however it ends, once; content
// put in by an update brings its own.
TEST_F(CardControllerTest, WhenClosedRunsOnceForTheContentThatLeavesTheScreen)
{
    enum Ending { Escape, CloseButton, ClickElsewhere, NewCard, Copy };
    for (const Ending ending : {Escape, CloseButton, ClickElsewhere, NewCard, Copy}) {
        SCOPED_TRACE(ending);
        int waitingClosed = 0;
        int outcomeClosed = 0;
        controller->show({.header = "Translate", .body = "Translating…"}, [&] { ++waitingClosed; });
        Card* card = controller->cardWindow();
        ASSERT_TRUE(card);
        if (ending == Copy) {
            ASSERT_TRUE(controller->update({.header = "German → English",
                                               .body = "Good morning",
                                               .translation = CardContent::Translation{.text = "Good morning"}},
                [&] { ++outcomeClosed; }));
        }
        switch (ending) {
        case Escape:
            parlivo::test::type(card, {escape});
            break;
        case CloseButton:
            part<QPushButton>(card, "close")->click();
            break;
        case ClickElsewhere:
            clicks.clickElsewhere();
            break;
        case NewCard:
            showCard();
            break;
        case Copy:
            part<QPushButton>(card, "copy")->click();
            break;
        }
        EXPECT_EQ(waitingClosed, ending == Copy ? 0 : 1);
        EXPECT_EQ(outcomeClosed, ending == Copy ? 1 : 0);
        controller->close();
        settle();
        EXPECT_EQ(waitingClosed + outcomeClosed, 1);
    }
}

TEST_F(CardControllerTest, AClickElsewhereClosesTheCardAndLeavesTheKeyboardToTheClick)
{
    struct Case {
        const char* name;
        std::string focusedAfterClick;
        std::string focusedAfterwards;
    };
    for (const auto& c : {Case{"into another window", "the window clicked", "the window clicked"},
             Case{"into the editor", "editor", "editor"}, Case{"the keyboard fell nowhere", "", "editor"}}) {
        SCOPED_TRACE(c.name);
        Card* card = showCard();
        focus.focused = c.focusedAfterClick;

        clicks.clickElsewhere();

        EXPECT_FALSE(card->isVisible());
        EXPECT_EQ(controller->cardWindow(), nullptr);
        EXPECT_EQ(clicks.registrations(), 0u);
        EXPECT_EQ(focus.focused, c.focusedAfterwards);
        EXPECT_EQ(pasteboard.writes, 0);
        settle();
        focus.focused = "editor";
    }
    EXPECT_EQ(focus.restoresIfDropped, 3);
}

TEST_F(CardControllerTest, AfterEscTheNextClickElsewhereClearsWhatEscLeft)
{
    Card* card = showCard();
    focus.focused = "card";
    parlivo::test::type(card, {escape});
    ASSERT_FALSE(card->isVisible());
    EXPECT_EQ(focus.focused, "editor");
    EXPECT_EQ(controller->cardWindow(), card);
    EXPECT_EQ(clicks.registrations(), 1u);

    focus.focused = "terminal";
    clicks.clickElsewhere();

    EXPECT_EQ(controller->cardWindow(), nullptr);
    EXPECT_EQ(clicks.registrations(), 0u);
    EXPECT_EQ(focus.restores, 1) << "a closed card moved the keyboard again";
    EXPECT_EQ(focus.restoresIfDropped, 0);
    EXPECT_EQ(focus.focused, "terminal");
    controller->close();
    EXPECT_EQ(focus.restores, 1);
}

TEST_F(CardControllerTest, WithoutAMonitorTheCardStillShowsAndItsButtonsWork)
{
    clicks.unavailable = true;
    Card* card = showCard();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isVisible());
    part<QPushButton>(card, "close")->click();
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(controller->cardWindow(), nullptr);
}

TEST_F(CardControllerTest, TheCardSitsBelowAndLeftOfThePointer)
{
    QCursor::setPos(300, 150);
    Card* card = showCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->pos(), QPoint(270, 174));
}

// Where windows cannot place themselves, the pointer comes from the desktop
// and the card is put where the same rule says, as it appears.
TEST_F(CardControllerTest, WhereTheDesktopPlacesWindowsTheCardIsAskedForAtThePointerItTells)
{
    parlivo::test::FakeWindowPositioner positioner;
    parlivo::services().windowPositioner = &positioner;
    QCursor::setPos(900, 700);
    positioner.pointer = QPoint(300, 150);
    Card* card = showCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(positioner.placed,
        (std::vector<parlivo::test::FakeWindowPositioner::Placement>{{"German → English", false, QPoint(270, 174)}}))
        << "placed before it shows, by the pointer the desktop told";

    // A desktop that does not say where the pointer is places the card itself.
    positioner.pointer.reset();
    card = showCard();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(positioner.placed.size(), 1u);
    EXPECT_EQ(positioner.pointerQuestions, 2);
    parlivo::services().windowPositioner = nullptr;
}

TEST_F(CardControllerTest, AGoneControllerLeavesTheCardKeysInert)
{
    Card* card = showCard();
    const auto onCopy = card->onCopy;
    controller.reset();
    settle();
    onCopy();
    EXPECT_EQ(pasteboard.writes, 0);
    EXPECT_EQ(clicks.registrations(), 0u);
}
