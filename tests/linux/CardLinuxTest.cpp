#include "DesktopSession.h"
#include "ScopedServices.h"
#include "card/Card.h"
#include "card/CardController.h"
#include "platform/keys/KeyEventNames.h"
#include "platform/qt/QtMainQueue.h"
#include "platform/x11/AtomCache.h"
#include "platform/x11/ServerKeymap.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11DesktopPinning.h"
#include "platform/x11/X11FocusKeeper.h"
#include "platform/x11/X11FocusedProgram.h"
#include "platform/x11/X11Pasteboard.h"
#include "platform/x11/X11Windows.h"
#include "platform/x11/XInputMouseDownMonitor.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace std::chrono_literals;
using parlivo::Card;
using parlivo::test::clipboardTextSeenByXclip;
using parlivo::test::runTool;
using parlivo::test::spinFor;
using parlivo::test::spinUntil;

namespace {

bool xdotool(const QStringList& arguments)
{
    return runTool("xdotool", arguments).has_value();
}

xcb_window_t focusedWindow()
{
    auto* connection = parlivo::qtX11Connection();
    parlivo::XcbReply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return reply ? reply->focus : XCB_NONE;
}

// Whether the keyboard focus is on `toplevel` or inside it: GTK puts it on a
// small child window of its own.
bool focusIn(xcb_window_t toplevel)
{
    auto* connection = parlivo::qtX11Connection();
    for (xcb_window_t window = focusedWindow(); window != XCB_NONE;) {
        if (window == toplevel)
            return true;
        parlivo::XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree || tree->parent == tree->root)
            return false;
        window = tree->parent;
    }
    return false;
}

bool viewable(xcb_window_t window)
{
    auto* connection = parlivo::qtX11Connection();
    parlivo::XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Whether the X server has the window where Qt believes it is: the window
// manager may still be placing it when it is already viewable, and a click
// aimed from Qt's geometry would land beside it.
bool placedAsQtSees(xcb_window_t window, const QWidget& widget)
{
    auto* connection = parlivo::qtX11Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    parlivo::XcbReply<xcb_translate_coordinates_reply_t> onRoot(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
    return onRoot && QPoint(onRoot->dst_x, onRoot->dst_y) == widget.mapToGlobal(QPoint(0, 0));
}

// Clicks with the real pointer at a point of the desktop.
bool clickAt(QPoint point)
{
    // Not --sync: that waits for ever when the pointer is there already.
    return xdotool(
        {"mousemove", QString::number(point.x()), QString::number(point.y()), "sleep", "0.05", "click", "1"});
}

QPoint centreOf(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// The controller deletes a card soon after it closes it: a card gone counts as closed.
bool closed(const QPointer<Card>& card)
{
    return !card || !card->isVisible();
}

} // namespace

// The program's real services, on a private desktop with a real editor that
// holds "Guten Morgen, Welt" with the word "Morgen" selected.
class CardOverEditor : public ::testing::Test {
protected:
    static constexpr const char* text = "Guten Morgen, Welt";

    CardOverEditor()
    {
        scoped->mainQueue = &mainQueue;
        scoped->pasteboard = &pasteboard;
        scoped->focusedProgram = &focusedProgram;
        scoped->focusKeeper = &focusKeeper;
        scoped->desktopPinning = &desktopPinning;
        scoped->mouseDownMonitor = &monitor;
        scoped->keyNames = &keyNames;
    }

    void SetUp() override
    {
        ASSERT_TRUE(monitor.available());
        ASSERT_TRUE(directory.isValid());
        path = directory.filePath("note.txt");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        auto shown = session.startWindow("mousepad", {path}, "mousepad");
        ASSERT_TRUE(shown) << "mousepad showed no window";
        editor = shown->toUInt();
        // Without a window manager nobody activates windows: focus it directly.
        ASSERT_TRUE(xdotool({"windowactivate", "--sync", *shown}) || xdotool({"windowfocus", "--sync", *shown}));
        ASSERT_TRUE(spinUntil([&] { return focusIn(editor); }, 5s)) << "the editor never had the keyboard";
        // Select "Morgen": the start of the line, one word on, one word selected.
        ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+Home", "ctrl+Right", "Right", "ctrl+shift+Right"}));
        ASSERT_TRUE(xdotool({"mousemove", "--window", *shown, "200", "150"}));
    }

    // The card's Pin, Edit and Translate into, its requests kept in `asked`.
    void offerWorkspace()
    {
        controller.setRequests({.targets =
                                    [](const std::string&) {
                                        return std::vector<std::vector<parlivo::TargetChoice>>{{{"FR", "French"}}};
                                    },
            .translate = [this](const parlivo::TranslationRequest& request) { asked.push_back(request); }});
    }

    // Shows a success card and waits until it has the keyboard.
    QPointer<Card> showCard(const std::string& translation = "morning", bool copyEnabled = true)
    {
        parlivo::CardContent content{.header = "German → English", .body = translation, .original = "Morgen"};
        // As a capture remembers it: the window the text is copied from.
        if (copyEnabled)
            content.translation
                = parlivo::CardContent::Translation{.text = translation, .pasteWindow = focusedProgram.focusedWindow()};
        controller.show(std::move(content));
        QPointer<Card> card = controller.cardWindow();
        if (!card)
            return nullptr;
        const auto window = static_cast<xcb_window_t>(card->winId());
        if (!spinUntil([&] { return viewable(window) && focusIn(window); }, 5s))
            ADD_FAILURE() << "the card never took the keyboard";
        if (!spinUntil([&] { return placedAsQtSees(window, *card); }, 2s))
            ADD_FAILURE() << "the card is not where Qt believes it is";
        return card;
    }

    // What the editor holds once it has changed, as saved to its file; the
    // text it was opened with when nothing changed within a few seconds.
    QString editedText()
    {
        // The editor marks a changed document in its title.
        const auto changed = [&] {
            return runTool("xdotool", {"getwindowname", QString::number(editor)}).value_or("").startsWith('*');
        };
        if (!spinUntil(changed, 3s))
            return text;
        xdotool({"key", "--clearmodifiers", "ctrl+s"});
        spinUntil([&] { return !changed(); }, 5s);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    parlivo::test::ScopedServices scoped;
    parlivo::QtMainQueue mainQueue;
    parlivo::X11Pasteboard pasteboard;
    parlivo::X11FocusedProgram focusedProgram;
    parlivo::X11FocusKeeper focusKeeper;
    parlivo::X11DesktopPinning desktopPinning;
    parlivo::XInputMouseDownMonitor monitor;
    parlivo::KeyEventNames keyNames{parlivo::serverKeymap};
    parlivo::test::DesktopSession session;
    parlivo::CardController controller;
    std::vector<parlivo::TranslationRequest> asked;
    QTemporaryDir directory;
    QString path;
    xcb_window_t editor = XCB_NONE;
};

TEST_F(CardOverEditor, EscClosesTheCardAndTheEditorHasTheKeyboardAgain)
{
    QPointer<Card> card = showCard();
    ASSERT_TRUE(card);

    ASSERT_TRUE(xdotool({"key", "Escape"}));

    EXPECT_TRUE(spinUntil([&] { return closed(card); }, 2s));
    EXPECT_TRUE(spinUntil([&] { return focusIn(editor); }, 2s));
    // Typing goes on where it was: over the selected word.
    ASSERT_TRUE(xdotool({"type", "Abend"}));
    EXPECT_EQ(editedText(), "Guten Abend, Welt");
}

TEST_F(CardOverEditor, AClickOnTheCardKeepsItAndAClickElsewhereClosesIt)
{
    QPointer<Card> card = showCard();
    ASSERT_TRUE(card);
    auto* body = card->findChild<QTextEdit*>("body");
    ASSERT_TRUE(body);

    ASSERT_TRUE(clickAt(centreOf(body)));
    // Room for the click to close the card.
    spinFor(300ms);
    ASSERT_FALSE(closed(card)) << "a click on the card's own body closed it";
    EXPECT_EQ(monitor.registrations(), 1u);

    // Into the editor, below the card.
    const QRect frame = card->frameGeometry();
    const QPoint elsewhere(frame.center().x(), frame.bottom() + 40);
    ASSERT_TRUE(clickAt(elsewhere));

    EXPECT_TRUE(spinUntil([&] { return closed(card); }, 2s))
        << "clicked at " << elsewhere.x() << "," << elsewhere.y() << " below the card at " << frame.x() << ","
        << frame.y() << " " << frame.width() << "x" << frame.height()
        << "; the pointer: " << runTool("xdotool", {"getmouselocation"}).value_or("(unknown)").toStdString();
    EXPECT_EQ(controller.cardWindow(), nullptr);
    EXPECT_EQ(monitor.registrations(), 0u);
    EXPECT_TRUE(spinUntil([&] { return focusIn(editor); }, 2s));
}

TEST_F(CardOverEditor, AClickOnTheDesktopClosesTheCardAndTheKeyboardGoesWhereTheClickSendsIt)
{
    ASSERT_TRUE(xdotool({"windowmove", "--sync", QString::number(editor), "400", "300"}));
    const QPoint desktop(5, 5);
    // Where such a click sends the keyboard with no card about: openbox gives
    // it to a window of its own; with no window manager it stays.
    ASSERT_TRUE(clickAt(desktop));
    spinFor(300ms);
    const xcb_window_t withoutCard = focusedWindow();
    ASSERT_TRUE(xdotool({"windowfocus", "--sync", QString::number(editor)}));
    ASSERT_TRUE(spinUntil([&] { return focusIn(editor); }, 2s));
    QPointer<Card> card = showCard();
    ASSERT_TRUE(card);

    ASSERT_TRUE(clickAt(desktop));

    EXPECT_TRUE(spinUntil([&] { return closed(card); }, 2s));
    EXPECT_EQ(monitor.registrations(), 0u);
    if (runTool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).value_or("").contains("window id")) {
        // Where openbox handles the card going away after the click, it hands
        // the keyboard back to the editor instead: either is its choice.
        EXPECT_TRUE(spinUntil([&] { return focusedWindow() == withoutCard || focusIn(editor); }, 2s))
            << "focus: " << focusedWindow();
    } else {
        // Closing the card dropped the keyboard on the root: it goes back.
        EXPECT_TRUE(spinUntil([&] { return focusIn(editor); }, 2s));
    }
}

TEST_F(CardOverEditor, ReplacePutsTheTranslationOverTheSelectedWord)
{
    QPointer<Card> card = showCard("morning");
    ASSERT_TRUE(card);

    ASSERT_TRUE(clickAt(centreOf(card->findChild<QPushButton*>("replace"))));

    EXPECT_TRUE(spinUntil([&] { return closed(card); }, 2s));
    EXPECT_EQ(editedText(), "Guten morning, Welt");
    EXPECT_EQ(clipboardTextSeenByXclip(), "morning");
}

TEST_F(CardOverEditor, CtrlVOnTheCardReplacesTooAndCtrlCCopies)
{
    QPointer<Card> card = showCard("evening");
    ASSERT_TRUE(card);
    ASSERT_TRUE(xdotool({"key", "ctrl+v"}));
    EXPECT_TRUE(spinUntil([&] { return closed(card); }, 2s));
    EXPECT_EQ(editedText(), "Guten evening, Welt");

    card = showCard("zwei");
    ASSERT_TRUE(card);
    ASSERT_TRUE(xdotool({"key", "ctrl+c"}));
    EXPECT_TRUE(spinUntil([&] { return closed(card); }, 2s));
    EXPECT_EQ(clipboardTextSeenByXclip(), "zwei");
    EXPECT_TRUE(spinUntil([&] { return focusIn(editor); }, 2s));
}

TEST_F(CardOverEditor, CopyLeavesTheTranslationOnTheClipboard)
{
    ASSERT_TRUE(session.ownClipboardWithXclip("the user's clipboard"));
    QPointer<Card> card = showCard("good morning");
    ASSERT_TRUE(card);

    ASSERT_TRUE(clickAt(centreOf(card->findChild<QPushButton*>("copy"))));

    EXPECT_TRUE(spinUntil([&] { return closed(card); }, 2s));
    EXPECT_EQ(clipboardTextSeenByXclip(), "good morning");
    EXPECT_TRUE(spinUntil([&] { return focusIn(editor); }, 2s));
    // Nothing was pasted: the editor still holds its text.
    spinFor(300ms);
    ASSERT_TRUE(xdotool({"type", "x"}));
    EXPECT_EQ(editedText(), "Guten x, Welt");
}

TEST_F(CardOverEditor, ASecondCardReplacesTheFirstAndOneMonitorRemains)
{
    QPointer<Card> first = showCard("first");
    ASSERT_TRUE(first);
    const auto firstWindow = static_cast<xcb_window_t>(first->winId());
    QPointer<Card> second = showCard("second");
    ASSERT_TRUE(second);

    EXPECT_FALSE(viewable(firstWindow));
    EXPECT_EQ(monitor.registrations(), 1u);

    const QRect frame = second->frameGeometry();
    ASSERT_TRUE(clickAt({frame.center().x(), frame.bottom() + 40}));
    EXPECT_TRUE(spinUntil([&] { return closed(second); }, 2s));
    EXPECT_EQ(monitor.registrations(), 0u);
}

TEST_F(CardOverEditor, APinnedCardStaysThroughAClickIntoTheEditorIsDraggedAndTakesTheNextCardThere)
{
    offerWorkspace();
    QPointer<Card> card = showCard();
    ASSERT_TRUE(card);
    ASSERT_TRUE(xdotool({"key", "ctrl+p"}));
    ASSERT_TRUE(spinUntil([&] { return controller.pinned(); }, 2s)) << "Ctrl+P did not pin the card";

    const QRect frame = card->frameGeometry();
    ASSERT_TRUE(clickAt({frame.center().x(), frame.bottom() + 40}));
    // A window manager gives the editor the keyboard: the focus leaving the card does not close it.
    if (runTool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).value_or("").contains("window id")) {
        EXPECT_TRUE(spinUntil([&] { return focusIn(editor); }, 2s)) << "the click gave the editor the keyboard";
    }
    // Room for the click to close the card.
    spinFor(300ms);
    ASSERT_FALSE(closed(card)) << "a click elsewhere closed the pinned card";
    EXPECT_EQ(monitor.registrations(), 1u);

    // Dragged by its ground above the header, with the real pointer.
    const QPoint from = card->mapToGlobal(QPoint(card->width() / 2, 5));
    const QPoint to = from + QPoint(-150, 120);
    ASSERT_TRUE(xdotool({"mousemove", QString::number(from.x()), QString::number(from.y()), "sleep", "0.1", "mousedown",
        "1", "sleep", "0.1", "mousemove", QString::number(from.x() - 50), QString::number(from.y() + 40), "sleep",
        "0.1", "mousemove", QString::number(to.x()), QString::number(to.y()), "sleep", "0.2", "mouseup", "1"}));
    const auto window = static_cast<xcb_window_t>(card->winId());
    ASSERT_TRUE(spinUntil(
        [&] {
            return (card->frameGeometry().topLeft() - (frame.topLeft() + QPoint(-150, 120))).manhattanLength() <= 4;
        },
        3s))
        << "the card is at " << card->x() << "," << card->y() << ", was at " << frame.x() << "," << frame.y();
    ASSERT_TRUE(spinUntil([&] { return placedAsQtSees(window, *card); }, 2s));
    const QPoint dropped = card->pos();

    // The next outcome goes into it where it stands.
    ASSERT_TRUE(xdotool({"mousemove", "600", "500"}));
    controller.show({.header = "German → English", .body = "evening", .original = "Abend"});
    EXPECT_EQ(controller.cardWindow(), card.data());
    EXPECT_EQ(card->pos(), dropped);
    EXPECT_EQ(card->findChild<QTextEdit*>("body")->toPlainText(), "evening");
    // Room for the window to move or go.
    spinFor(200ms);
    EXPECT_TRUE(viewable(window));
    EXPECT_TRUE(placedAsQtSees(window, *card)) << "the window moved";

    // Close ends it, pinned or not.
    ASSERT_TRUE(clickAt(centreOf(card->findChild<QPushButton*>("close"))));
    EXPECT_TRUE(spinUntil([&] { return closed(card); }, 2s));
    EXPECT_FALSE(controller.pinned());
}

TEST_F(CardOverEditor, TabReachesEveryControlWithTheRealKeyboardAndSpacePressesIt)
{
    offerWorkspace();
    QPointer<Card> card = showCard();
    ASSERT_TRUE(card);
    std::vector<std::string> reached;
    for (int press = 0; press < 5; ++press) {
        ASSERT_TRUE(xdotool({"key", "Tab"}));
        const auto before = reached.size();
        spinUntil(
            [&] {
                auto* focused = QApplication::focusWidget();
                const std::string name = focused ? focused->objectName().toStdString() : "";
                if (!name.empty() && (reached.empty() || reached.back() != name))
                    reached.push_back(name);
                return reached.size() > before;
            },
            2s);
    }
    // This card has no target of its own to change: its header is plain.
    EXPECT_EQ(reached, (std::vector<std::string>{"edit", "pin", "copy", "replace", "close"}));
    ASSERT_TRUE(xdotool({"key", "shift+Tab", "shift+Tab", "shift+Tab"}));
    ASSERT_TRUE(spinUntil(
        [] { return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "pin"; }, 2s));
    ASSERT_TRUE(xdotool({"key", "space"}));
    EXPECT_TRUE(spinUntil([&] { return controller.pinned(); }, 2s));
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    EXPECT_TRUE(spinUntil([&] { return closed(card); }, 2s));
    EXPECT_TRUE(spinUntil([&] { return focusIn(editor); }, 2s));
}

TEST_F(CardOverEditor, EditTakesTypingFromTheRealKeyboardAndTranslatesOnceItPauses)
{
    offerWorkspace();
    QPointer<Card> card = showCard();
    ASSERT_TRUE(card);
    ASSERT_TRUE(xdotool({"key", "ctrl+e"}));
    ASSERT_TRUE(spinUntil([&] { return controller.editing(); }, 2s));
    ASSERT_TRUE(xdotool({"key", "End", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace"}));
    ASSERT_TRUE(xdotool({"type", "--delay", "30", "Abend"}));
    ASSERT_TRUE(spinUntil([&] { return !asked.empty(); }, 3s)) << "the pause translated nothing";
    EXPECT_EQ(asked.back().text, "Abend");
    EXPECT_TRUE(asked.back().typed);
    EXPECT_EQ(asked.size(), 1u) << "one request after typing stopped, not one a key";
    // Ctrl+C in the field copies from the field, and the card stays.
    ASSERT_TRUE(xdotool({"key", "ctrl+a", "ctrl+c"}));
    EXPECT_TRUE(spinUntil([] { return clipboardTextSeenByXclip() == "Abend"; }, 2s));
    EXPECT_FALSE(closed(card));
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    EXPECT_TRUE(spinUntil([&] { return focusIn(editor); }, 2s));
    EXPECT_EQ(editedText(), text) << "the editor kept its text";
}

// The child of the root that holds `window` (its window manager's frame).
xcb_window_t topLevelOf(xcb_window_t window)
{
    auto* connection = parlivo::qtX11Connection();
    while (window != XCB_NONE) {
        parlivo::XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree)
            return XCB_NONE;
        if (tree->parent == tree->root)
            return window;
        window = tree->parent;
    }
    return XCB_NONE;
}

// Where the X server stacks the window among the root's children, 0 lowest.
std::ptrdiff_t stackedAt(xcb_window_t window)
{
    auto* connection = parlivo::qtX11Connection();
    parlivo::XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, parlivo::rootWindow(connection)), nullptr));
    if (!tree)
        return -1;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    const auto found = std::find(children, children + count, topLevelOf(window));
    return found == children + count ? -1 : found - children;
}

TEST_F(CardOverEditor, TheCardShowsAboveAFullScreenEditor)
{
    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "F11"}));
    ASSERT_TRUE(spinUntil(
        [&] {
            return runTool("xprop", {"-id", QString::number(editor), "_NET_WM_STATE"})
                .value_or("")
                .contains("FULLSCREEN");
        },
        5s))
        << runTool("xprop", {"-id", QString::number(editor), "_NET_WM_STATE"}).value_or("(xprop failed)").toStdString();
    QPointer<Card> card = showCard();
    ASSERT_TRUE(card);
    ASSERT_GE(stackedAt(editor), 0);
    // openbox lowers the full-screen window once it has lost the keyboard to the card.
    const auto cardWindow = static_cast<xcb_window_t>(card->winId());
    EXPECT_TRUE(spinUntil([&] { return stackedAt(cardWindow) > stackedAt(editor); }, 2s))
        << "below the full-screen editor";
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    EXPECT_TRUE(spinUntil([&] { return focusIn(editor); }, 2s));
}

// The window manager's _NET_WM_DESKTOP of the frame around `window`, as the
// window manager keeps it on the client window.
std::optional<std::uint32_t> desktopOf(xcb_window_t window)
{
    auto* connection = parlivo::qtX11Connection();
    const auto atom = parlivo::AtomCache(connection).intern("_NET_WM_DESKTOP");
    parlivo::XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return std::nullopt;
    return *static_cast<std::uint32_t*>(xcb_get_property_value(reply.get()));
}

TEST_F(CardOverEditor, TheCardIsOnEveryDesktopAndStaysInSightWhenTheDesktopChanges)
{
    constexpr std::uint32_t everyDesktop = 0xFFFFFFFF;
    ASSERT_TRUE(xdotool({"set_desktop", "2"}));
    QPointer<Card> card = showCard();
    ASSERT_TRUE(card);
    const auto window = static_cast<xcb_window_t>(card->winId());
    EXPECT_EQ(desktopOf(window), everyDesktop);

    for (const char* desktop : {"0", "3", "2"}) {
        SCOPED_TRACE(desktop);
        ASSERT_TRUE(xdotool({"set_desktop", desktop}));
        // Room for the window manager to hide the card.
        spinFor(200ms);
        EXPECT_TRUE(viewable(window)) << "hidden with the desktop it was shown on";
        EXPECT_EQ(controller.cardWindow(), card.data());
    }
    // Still the card's own keys: Esc closes it.
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    EXPECT_TRUE(spinUntil([&] { return closed(card); }, 2s));
}

// The focus keeper itself, with nobody else moving the focus in between.
using FocusKeeperOverEditor = CardOverEditor;

TEST_F(FocusKeeperOverEditor, GivesTheFocusBackAtOnceFromWhereverItFell)
{
    auto* connection = parlivo::qtX11Connection();
    focusKeeper.remember();
    // Off the editor: GTK takes back a focus on the root while the pointer is over it.
    ASSERT_TRUE(xdotool({"windowmove", "--sync", QString::number(editor), "400", "300"}));
    ASSERT_TRUE(xdotool({"mousemove", "--sync", "5", "5"}));
    struct Case {
        const char* name;
        xcb_window_t to;
    };
    for (const auto& c : {Case{"the root window", parlivo::rootWindow(connection)},
             Case{"pointer root", XCB_INPUT_FOCUS_POINTER_ROOT}, Case{"no window", XCB_NONE}}) {
        SCOPED_TRACE(c.name);
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_NONE, c.to, XCB_CURRENT_TIME);
        ASSERT_FALSE(focusIn(editor));
        // A window manager takes a focus that fell nowhere into a window of its own.
        spinFor(200ms);
        EXPECT_TRUE(focusKeeper.restore());
        EXPECT_TRUE(focusIn(editor)) << "not at once";
    }
}

TEST_F(FocusKeeperOverEditor, ReportsAWindowThatIsGoneOrNothingRemembered)
{
    auto* connection = parlivo::qtX11Connection();
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_NONE, parlivo::rootWindow(connection), XCB_CURRENT_TIME);
    focusKeeper.remember();
    EXPECT_FALSE(focusKeeper.restore()) << "the root window is nothing to go back to";

    ASSERT_TRUE(xdotool({"windowfocus", "--sync", QString::number(editor)}));
    ASSERT_TRUE(spinUntil([&] { return focusIn(editor); }, 2s));
    focusKeeper.remember();
    ASSERT_TRUE(xdotool({"windowunmap", "--sync", QString::number(editor)}));
    EXPECT_FALSE(focusKeeper.restore());
}
