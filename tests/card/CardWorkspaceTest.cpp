// The card as a small workspace: another target in place, Pin, Edit, zoom,
// and every control by keyboard and screen reader.
#include "Doubles.h"
#include "XcbKeyEvents.h"
#include "card/Card.h"
#include "card/CardController.h"
#include "card/CardTextField.h"
#include "platform/api/Services.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;
using parlivo::Card;
using parlivo::CardContent;
using parlivo::CardController;
using parlivo::TargetChoice;
using parlivo::TranslationRequest;
using parlivo::test::FakeFocusedProgram;
using parlivo::test::XKey;

namespace {

const XKey controlP{Qt::Key_P, Qt::ControlModifier, 33, 0x70, 0x4, "\x10"};
const XKey controlE{Qt::Key_E, Qt::ControlModifier, 26, 0x65, 0x4, "\x05"};
const XKey controlC{Qt::Key_C, Qt::ControlModifier, 54, 0x63, 0x4, "\x03"};
const XKey controlV{Qt::Key_V, Qt::ControlModifier, 55, 0x76, 0x4, "\x16"};
const XKey controlPlus{Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 21, 0x2b, 0x5, "+"};
const XKey controlEqual{Qt::Key_Equal, Qt::ControlModifier, 21, 0x3d, 0x4, "="};
const XKey controlMinus{Qt::Key_Minus, Qt::ControlModifier, 20, 0x2d, 0x4, "-"};
const XKey controlZero{Qt::Key_0, Qt::ControlModifier, 19, 0x30, 0x4, "0"};
const XKey controlReturn{Qt::Key_Return, Qt::ControlModifier, 36, 0xff0d, 0x4, "\r"};
const XKey returnKey{Qt::Key_Return, Qt::NoModifier, 36, 0xff0d, 0x0, "\r"};
const XKey tab{Qt::Key_Tab, Qt::NoModifier, 23, 0xff09, 0x0, "\t"};
const XKey backtab{Qt::Key_Backtab, Qt::ShiftModifier, 23, 0xfe20, 0x1, ""};
const XKey letterX{Qt::Key_X, Qt::NoModifier, 53, 0x78, 0x0, "x"};

template <typename Widget> Widget* part(Card* card, const char* name)
{
    return card ? card->findChild<Widget*>(name) : nullptr;
}

// "German → English" with its target, as the translate command makes it.
CardContent translated(const std::string& body = "Good morning", const std::string& original = "Guten Morgen")
{
    return {.header = "German → English",
        .body = body,
        .original = original,
        .translation = CardContent::Translation{.text = body, .pasteWindow = FakeFocusedProgram::editor},
        .target = CardContent::Target{.code = "EN-US", .start = std::string("German → ").size(), .length = 7},
        .originalWindow = FakeFocusedProgram::editor};
}

} // namespace

class CardWorkspaceTest : public testing::Test, protected parlivo::test::Doubles {
protected:
    CardWorkspaceTest()
    {
        installAll();
        QCursor::setPos(400, 200);
        controller->setRequests({.targets =
                                     [this](const std::string& current) {
                                         asksForTargets.push_back(current);
                                         return std::vector<std::vector<TargetChoice>>{{{"CS", "Czech"}},
                                             {{"FR", "French"}}, {{"DE", "German"}, {"EN-US", "English (US)"}}};
                                     },
            .translate = [this](const TranslationRequest& request) { requests.push_back(request); }});
    }

    ~CardWorkspaceTest() override
    {
        controller.reset();
        settle();
    }

    Card* show(CardContent content = translated())
    {
        controller->show(std::move(content));
        Card* card = controller->cardWindow();
        if (card) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(card));
        }
        return card;
    }

    // Picks `code` in the menu "Translate into" opens, with the keyboard, as
    // a person without a mouse does.
    void chooseTarget(Card* card, const std::string& code)
    {
        auto* looking = new QTimer;
        QObject::connect(looking, &QTimer::timeout, [looking, code] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            looking->deleteLater();
            looking->stop();
            for (QAction* item : menu->actions()) {
                if (item->data().toString().toStdString() == code) {
                    menu->setActiveAction(item);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            ADD_FAILURE() << "no " << code << " in the menu";
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        looking->start(10);
        part<QToolButton>(card, "translateInto")->click();
    }

    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::unique_ptr<CardController> controller = std::make_unique<CardController>();
    std::vector<TranslationRequest> requests;
    std::vector<std::string> asksForTargets;
};

TEST_F(CardWorkspaceTest, AnotherTargetTranslatesTheSameTextIntoTheSameWindow)
{
    Card* card = show();
    ASSERT_TRUE(card);
    auto* into = part<QToolButton>(card, "translateInto");
    ASSERT_TRUE(into);
    EXPECT_EQ(part<QLabel>(card, "header")->text(), "GERMAN → ");
    EXPECT_EQ(into->text(), "ENGLISH ▾");
    const QPoint where = card->pos();

    chooseTarget(card, "FR");

    EXPECT_EQ(asksForTargets, std::vector<std::string>{"EN-US"});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].text, "Guten Morgen");
    EXPECT_EQ(requests[0].target, "FR");
    EXPECT_EQ(requests[0].pasteWindow, FakeFocusedProgram::editor);
    EXPECT_FALSE(requests[0].typed);
    EXPECT_EQ(controller->cardWindow(), card);
    EXPECT_TRUE(part<QWidget>(card, "spinner")) << "the card waits with the spinner";

    CardContent french = translated("Bonjour");
    french.header = "German → French";
    french.target = CardContent::Target{.code = "FR", .start = std::string("German → ").size(), .length = 6};
    controller->update(french);

    EXPECT_EQ(controller->cardWindow(), card) << "no second window";
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->pos(), where) << "it stays where it was";
    EXPECT_EQ(part<QTextEdit>(card, "body")->toPlainText(), "Bonjour");
    EXPECT_EQ(part<QToolButton>(card, "translateInto")->text(), "FRENCH ▾");
    EXPECT_EQ(part<QWidget>(card, "spinner"), nullptr);
    EXPECT_EQ(card->windowTitle(), "German → French");

    // Copy and Replace take the new translation; Replace only into the window of the press.
    part<QPushButton>(card, "replace")->click();
    queue.advance(1s);
    EXPECT_EQ(pasteboard.string(), "Bonjour");
    EXPECT_EQ(
        focusedProgram.pasted, (std::vector<FakeFocusedProgram::Pasted>{{FakeFocusedProgram::editor, "Bonjour"}}));
}

TEST_F(CardWorkspaceTest, AnOutcomeForACardClosedMeanwhileShowsNothing)
{
    Card* card = show();
    chooseTarget(card, "CS");
    controller->close();
    settle();
    controller->update(translated("Dobré ráno"));
    EXPECT_EQ(controller->cardWindow(), nullptr);
}

TEST_F(CardWorkspaceTest, APinnedCardStaysOnClicksElsewhereAndTakesTheNextOutcomeWhereItStands)
{
    Card* card = show();
    ASSERT_TRUE(card);
    auto* pin = part<QToolButton>(card, "pin");
    ASSERT_TRUE(pin);
    EXPECT_FALSE(pin->isChecked());

    parlivo::test::type(card, {controlP});
    EXPECT_TRUE(controller->pinned());
    EXPECT_TRUE(part<QToolButton>(card, "pin")->isChecked());

    card->move(150, 120); // where the user dragged it
    focus.focused = "the window clicked";
    clicks.clickElsewhere();
    EXPECT_TRUE(card->isVisible()) << "a click elsewhere leaves a pinned card";
    EXPECT_EQ(controller->cardWindow(), card);

    QCursor::setPos(700, 500);
    controller->show(translated("Good evening", "Guten Abend"));
    EXPECT_EQ(controller->cardWindow(), card) << "the next outcome comes into the pinned card";
    EXPECT_EQ(card->pos(), QPoint(150, 120));
    EXPECT_EQ(part<QTextEdit>(card, "body")->toPlainText(), "Good evening");
    EXPECT_TRUE(part<QToolButton>(card, "pin")->isChecked());

    // Copy leaves it open for the next text; unpinned, a click elsewhere ends it.
    part<QPushButton>(card, "copy")->click();
    EXPECT_EQ(pasteboard.string(), "Good evening");
    EXPECT_TRUE(card->isVisible());
    part<QToolButton>(card, "pin")->click();
    EXPECT_FALSE(controller->pinned());
    clicks.clickElsewhere();
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(controller->cardWindow(), nullptr);
}

TEST_F(CardWorkspaceTest, EscAndCloseEndAPinnedCardAndTheNextOneIsNotPinned)
{
    for (const bool withEsc : {true, false}) {
        SCOPED_TRACE(withEsc ? "Esc" : "Close");
        Card* card = show();
        controller->setPinned(true);
        if (withEsc)
            parlivo::test::type(card, {{Qt::Key_Escape, Qt::NoModifier, 9, 0xff1b, 0x0, "\x1b"}});
        else
            part<QPushButton>(card, "close")->click();
        EXPECT_FALSE(card->isVisible());
        Card* next = show();
        EXPECT_NE(next, card);
        EXPECT_FALSE(controller->pinned());
        EXPECT_FALSE(part<QToolButton>(next, "pin")->isChecked());
        controller->close();
        settle();
    }
}

TEST_F(CardWorkspaceTest, ReplaceOnAPinnedCardPastesAndTheCardStays)
{
    Card* card = show();
    controller->setPinned(true);
    focus.focused = "card";
    part<QPushButton>(card, "replace")->click();
    queue.advance(1s);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(
        focusedProgram.pasted, (std::vector<FakeFocusedProgram::Pasted>{{FakeFocusedProgram::editor, "Good morning"}}));
}

TEST_F(CardWorkspaceTest, EditTurnsTheOriginalIntoAFieldThatTranslatesWhenTypingPauses)
{
    Card* card = show();
    ASSERT_TRUE(part<QTextEdit>(card, "original"));
    parlivo::test::type(card, {controlE});

    auto* field = part<parlivo::CardTextField>(card, "field");
    ASSERT_TRUE(field);
    EXPECT_EQ(part<QTextEdit>(card, "original"), nullptr);
    EXPECT_EQ(field->toPlainText(), "Guten Morgen");
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->accessibleName(), "Text to translate");
    EXPECT_TRUE(part<QToolButton>(card, "edit")->isChecked());

    parlivo::test::type(card, {letterX});
    EXPECT_EQ(field->toPlainText(), "Guten Morgenx");
    queue.advance(599ms);
    EXPECT_TRUE(requests.empty()) << "typing has not paused long enough";
    parlivo::test::type(card, {letterX});
    queue.advance(599ms);
    EXPECT_TRUE(requests.empty()) << "each key starts the pause again";
    queue.advance(1ms);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].text, "Guten Morgenxx");
    EXPECT_FALSE(requests[0].target) << "the usual target";
    EXPECT_TRUE(requests[0].typed);
    EXPECT_EQ(requests[0].pasteWindow, parlivo::FocusedProgram::noWindow);

    // Its outcome keeps the field as the user left it, the keyboard in it.
    CardContent outcome = translated("Good morningxx", "Guten Morgenxx");
    outcome.typed = true;
    controller->update(outcome);
    EXPECT_EQ(part<parlivo::CardTextField>(card, "field"), field);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(part<QTextEdit>(card, "body")->toPlainText(), "Good morningxx");
    EXPECT_TRUE(part<QPushButton>(card, "copy")->isEnabled());
    EXPECT_FALSE(part<QPushButton>(card, "replace")->isEnabled()) << "a typed text has no selection to replace";
}

TEST_F(CardWorkspaceTest, CtrlReturnTranslatesAtOnceAndThePauseSendsNothingMore)
{
    CardContent typing{.header = "Translate", .body = "", .original = "Dobré ráno", .typed = true, .editing = true};
    Card* card = show(typing);
    auto* field = part<parlivo::CardTextField>(card, "field");
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(part<QWidget>(card, "bodyScroll"), nullptr) << "no empty body above the field";
    parlivo::test::type(card, {letterX, controlReturn});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].text, "Dobré ránox");
    queue.advance(2s);
    EXPECT_EQ(requests.size(), 1u);
    // An empty field asks for nothing.
    field->clear();
    queue.advance(2s);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(CardWorkspaceTest, InTheFieldCtrlCAndCtrlVAreTheFieldsOwn)
{
    Card* card = show();
    parlivo::test::type(card, {controlE});
    auto* field = part<parlivo::CardTextField>(card, "field");
    ASSERT_TRUE(field && field->hasFocus());
    field->selectAll();
    const int writes = pasteboard.writes;
    parlivo::test::type(card, {controlC});
    EXPECT_EQ(pasteboard.writes, writes) << "the card's Copy did not run";
    EXPECT_TRUE(card->isVisible());
    parlivo::test::type(card, {controlV});
    queue.advance(1s);
    EXPECT_TRUE(focusedProgram.pasted.empty()) << "the card's Replace did not run";
    EXPECT_TRUE(card->isVisible());
}

TEST_F(CardWorkspaceTest, ZoomStepsFromTheDesktopSizeToThreeTimesAndIsRemembered)
{
    Card* card = show();
    const auto bodySize = [&] { return part<QTextEdit>(controller->cardWindow(), "body")->font().pixelSize(); };
    EXPECT_EQ(bodySize(), 17);
    EXPECT_EQ(card->width(), 460);

    parlivo::test::type(card, {controlPlus});
    EXPECT_EQ(controller->cardWindow(), card) << "zoomed in place";
    EXPECT_EQ(bodySize(), 19);
    EXPECT_EQ(card->width(), 506);
    EXPECT_EQ(defaults.integerForKey("cardZoom"), 110);
    parlivo::test::type(card, {controlEqual});
    EXPECT_EQ(defaults.integerForKey("cardZoom"), 125);
    parlivo::test::type(card, {controlMinus});
    EXPECT_EQ(defaults.integerForKey("cardZoom"), 110);

    // Remembered by the next card.
    controller->close();
    settle();
    card = show();
    EXPECT_EQ(bodySize(), 19);

    // Up to three times, the card never wider than its screen.
    for (int i = 0; i < 12; ++i)
        parlivo::test::type(card, {controlPlus});
    EXPECT_EQ(defaults.integerForKey("cardZoom"), 300);
    EXPECT_EQ(bodySize(), 51);
    const QRect screen = card->screen()->availableGeometry();
    EXPECT_LE(card->width(), screen.width() - 16);
    EXPECT_LE(card->geometry().right(), screen.right());
    for (const char* name : {"copy", "replace", "close"}) {
        auto* button = part<QPushButton>(card, name);
        EXPECT_LE(button->mapTo(card, QPoint(button->width(), 0)).x(), card->width()) << name << " runs off the card";
    }

    parlivo::test::type(card, {controlZero});
    EXPECT_EQ(bodySize(), 17);
    EXPECT_EQ(defaults.integerForKey("cardZoom"), 100);
    parlivo::test::type(card, {controlMinus});
    EXPECT_EQ(defaults.integerForKey("cardZoom"), 100) << "never below the desktop's size";
}

TEST_F(CardWorkspaceTest, CtrlWheelZoomsAlsoOverTheText)
{
    Card* card = show();
    auto* body = part<QTextEdit>(card, "body");
    const QPoint at(10, 5);
    QWheelEvent up(at, body->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(body->viewport(), &up);
    EXPECT_EQ(defaults.integerForKey("cardZoom"), 110);
    EXPECT_EQ(part<QTextEdit>(card, "body")->font().pixelSize(), 19);
}

TEST_F(CardWorkspaceTest, TabReachesEveryControlInTheOrderTheyReadAndReturnPressesTheOneReached)
{
    Card* card = show();
    const std::vector<std::string> order{"translateInto", "edit", "pin", "copy", "replace", "close"};
    std::vector<std::string> reached;
    for (std::size_t i = 0; i < order.size() + 1; ++i) {
        parlivo::test::type(card, {tab});
        QWidget* focused = QApplication::focusWidget();
        reached.push_back(focused ? focused->objectName().toStdString() : "");
    }
    auto expected = order;
    expected.push_back(order.front());
    EXPECT_EQ(reached, expected);
    parlivo::test::type(card, {backtab});
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "close");

    // Return presses the button Tab reached, not the default one.
    parlivo::test::type(card, {returnKey});
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(pasteboard.writes, 0);
}

TEST_F(CardWorkspaceTest, TheControlTabReachedIsDrawnApart)
{
    Card* card = show();
    auto* close = part<QPushButton>(card, "close");
    const auto picture = [&] { return close->grab().toImage(); };
    const QImage unfocused = picture();
    while (QApplication::focusWidget() != close)
        parlivo::test::type(card, {tab});
    EXPECT_NE(picture(), unfocused) << "no visible focus";
}

TEST_F(CardWorkspaceTest, AScreenReaderReadsADialogNamedByItsHeaderWithEveryControlNamed)
{
    Card* card = show();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(card);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    EXPECT_EQ(window->text(QAccessible::Name), "German → English");
    const std::pair<const char*, const char*> named[] = {
        {"translateInto", "Translate into"},
        {"edit", "Edit text"},
        {"pin", "Pin"},
        {"copy", "Copy"},
        {"replace", "Replace selection"},
        {"close", "Close"},
    };
    for (const auto& [name, spoken] : named) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(card->findChild<QWidget*>(name));
        ASSERT_TRUE(control) << name;
        EXPECT_EQ(control->text(QAccessible::Name), spoken) << name;
    }
    parlivo::test::type(card, {controlE});
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(card->findChild<QWidget*>("field"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(QAccessible::Name), "Text to translate");
}

TEST_F(CardWorkspaceTest, CardsWithoutATextOfferNoWorkspace)
{
    // A shortcut that could not be registered, say: nothing to translate again.
    Card* card = show({.header = "Shortcut unavailable", .body = "Another program uses it."});
    for (const char* name : {"translateInto", "edit", "pin"})
        EXPECT_EQ(part<QWidget>(card, name), nullptr) << name;
    parlivo::test::type(card, {controlP});
    EXPECT_FALSE(controller->pinned());
    // An error has no target to change, but its text can still be edited.
    controller->close();
    settle();
    card = show({.header = "Error", .body = "DeepL rejected the API key.", .original = "Guten Morgen"});
    EXPECT_EQ(part<QWidget>(card, "translateInto"), nullptr);
    EXPECT_TRUE(part<QWidget>(card, "edit"));
}
