// The card at the pointer on a headless sway: the seat's pointer moved with
// swaymsg, its position read back through a see-through surface, and the
// card's place on sway's tree against the placement rule's answer.
#include "card/Card.h"
#include "card/CardController.h"
#include "card/CardPlacement.h"
#include "platform/api/Services.h"
#include "platform/qt/QtMainQueue.h"
#include "platform/wayland/common/PointerProbe.h"
#include "platform/wayland/common/WaylandConnection.h"
#include "platform/wayland/sway/SwayWindowPositioner.h"

#include "CompositorTestMain.h"
#include "SwaySession.h"
#include "VirtualPointer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>

using namespace parlivo;
using namespace parlivo::test;
using namespace std::chrono_literals;

namespace {

bool movePointer(QPoint to)
{
    return runTool("swaymsg", {"seat", "-", "cursor", "set", QString::number(to.x()), QString::number(to.y())}).exitCode
        == 0;
}

TEST(PointerProbe, WithoutAPointerOnTheSeatThereIsNoPositionAndNoWait)
{
    WaylandConnection connection;
    wayland::PointerProbe probe(connection);
    ASSERT_TRUE(probe.available());
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(probe.locate(), std::nullopt);
    EXPECT_LT(clock.elapsed(), 20);
}

TEST(PointerProbe, ReadsWhereThePointerIsOnTheOutput)
{
    VirtualPointer pointer;
    ASSERT_TRUE(pointer.available());
    WaylandConnection connection;
    wayland::PointerProbe probe(connection);
    std::vector<double> took;
    for (const QPoint at : {QPoint(640, 400), QPoint(0, 0), QPoint(1279, 799), QPoint(13, 777), QPoint(1200, 5)}) {
        ASSERT_TRUE(movePointer(at));
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(probe.locate(), at);
        took.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(took.begin(), took.end());
    std::printf(
        "pointer probe: median %.2f ms, slowest %.2f ms of %zu\n", took[took.size() / 2], took.back(), took.size());
}

TEST(PointerProbe, ACompositorThatSaysNothingInTimeCostsTheBoundOnly)
{
    VirtualPointer pointer;
    WaylandConnection connection;
    wayland::PointerProbe probe(connection);
    ASSERT_TRUE(movePointer({100, 100}));
    ASSERT_EQ(probe.locate(), QPoint(100, 100));
    // No compositor answers within no time at all.
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(probe.locate(0ms), std::nullopt);
    EXPECT_LT(clock.elapsed(), 20);
    // The answers that came too late confuse no later probe.
    ASSERT_TRUE(movePointer({300, 200}));
    EXPECT_EQ(probe.locate(), QPoint(300, 200));
}

struct SwayWindow {
    QRect rect;
    QString border;
    QString type;
};

std::optional<SwayWindow> findIn(const QJsonObject& node, qint64 pid, const QString& title)
{
    if (node.value("pid").toInteger() == pid && node.value("name").toString() == title) {
        const auto rect = node.value("rect").toObject();
        return SwayWindow{QRect(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
                              rect.value("height").toInt()),
            node.value("border").toString(), node.value("type").toString()};
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const auto& child : node.value(children).toArray()) {
            if (auto found = findIn(child.toObject(), pid, title))
                return found;
        }
    }
    return std::nullopt;
}

// Our window of that title as sway shows it.
std::optional<SwayWindow> swayWindow(const QString& title)
{
    const auto tree = runTool("swaymsg", {"-t", "get_tree", "-r"});
    return findIn(QJsonDocument::fromJson(tree.out).object(), QCoreApplication::applicationPid(), title);
}

// The outputs as sway has them, not as Qt read them.
std::vector<CardScreen> swayOutputs()
{
    std::vector<CardScreen> screens;
    const auto outputs = QJsonDocument::fromJson(runTool("swaymsg", {"-t", "get_outputs", "-r"}).out).array();
    for (const auto& output : outputs) {
        const auto rect = output.toObject().value("rect").toObject();
        const QRect frame(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
            rect.value("height").toInt());
        screens.push_back({frame, frame});
    }
    return screens;
}

class CardOnSway : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pointer.available());
        services().windowPositioner = &positioner;
    }
    void TearDown() override
    {
        controller.close();
        services().windowPositioner = nullptr;
    }

    // Shows a card for the pointer at `at`: the place the placement rule
    // gives it on `outputs`, and the card as sway shows it once it is there
    // (or as it is after three seconds).
    struct Shown {
        QRect expected;
        std::optional<SwayWindow> window;
    };
    Shown showCard(QPoint at, const std::vector<CardScreen>& outputs)
    {
        controller.show({.header = title.toStdString(),
            .body = "Good morning",
            .original = "Guten Morgen",
            .translation = parlivo::CardContent::Translation{.text = "Good morning"}});
        if (!controller.cardWindow())
            return {};
        const QSize size = controller.cardWindow()->size();
        Shown shown{QRect(cardTopLeft(at, outputs, 0, size).value_or(QPoint(-1, -1)), size), std::nullopt};
        spinUntil(
            [&] {
                shown.window = swayWindow(title);
                return shown.window && shown.window->rect.topLeft() == shown.expected.topLeft();
            },
            3s);
        return shown;
    }

    const QString title = "German → English";
    VirtualPointer pointer;
    WaylandConnection connection;
    QtMainQueue mainQueue;
    wayland::PointerProbe probe{connection};
    wayland::SwayWindowPositioner positioner{probe, mainQueue, qEnvironmentVariable("SWAYSOCK")};
    CardController controller;
};

TEST_F(CardOnSway, TheCardIsWhereThePlacementRulePutsItForThePointer)
{
    const auto outputs = swayOutputs();
    ASSERT_EQ(outputs.size(), 1u);
    // The middle, and near each corner, where the card is kept inside.
    for (const QPoint at : {QPoint(640, 400), QPoint(3, 2), QPoint(1278, 798), QPoint(1250, 30), QPoint(20, 760)}) {
        ASSERT_TRUE(movePointer(at));
        const auto shown = showCard(at, outputs);
        ASSERT_TRUE(shown.window) << "sway shows no card for the pointer at " << at.x() << "," << at.y();
        EXPECT_EQ(shown.window->rect, shown.expected) << "for the pointer at " << at.x() << "," << at.y();
        EXPECT_EQ(shown.window->type, "floating_con");
        EXPECT_EQ(shown.window->border, "none");
        controller.close();
        ASSERT_TRUE(spinUntil([&] { return !swayWindow(title); }, 3s));
    }
}

// Pinned, the card stays where sway has it for the next card, which it
// takes in place: the compositor is asked to move nothing.
TEST_F(CardOnSway, APinnedCardTakesTheNextCardWhereItStands)
{
    const auto outputs = swayOutputs();
    ASSERT_TRUE(movePointer({640, 300}));
    const auto shown = showCard({640, 300}, outputs);
    ASSERT_TRUE(shown.window);
    controller.setPinned(true);
    const QPoint there = shown.window->rect.topLeft();

    ASSERT_TRUE(movePointer({1000, 700}));
    controller.show({.header = title.toStdString(),
        .body = "Good evening, dear neighbours, and a good night afterwards as well, with a longer text than before",
        .original = "Guten Abend"});
    // Sway shows the new height once the card has resized.
    std::optional<SwayWindow> window;
    spinUntil(
        [&] {
            window = swayWindow(title);
            return window && window->rect.height() == controller.cardWindow()->height();
        },
        3s);
    ASSERT_TRUE(window) << "the pinned card went away";
    EXPECT_EQ(window->rect.topLeft(), there) << "the next card moved it";
    EXPECT_EQ(window->rect.height(), controller.cardWindow()->height()) << "its height follows the new text";
    EXPECT_TRUE(controller.cardWindow()
                    ->findChild<QWidget*>("body")
                    ->property("plainText")
                    .toString()
                    .startsWith("Good evening"));
}

// Last: the output it adds stays for the rest of this sway's life.
TEST_F(CardOnSway, OnASecondOutputThePointerAndTheCardAreOnTheOutputThePointerIsOn)
{
    ASSERT_EQ(runTool("swaymsg", {"create_output"}).exitCode, 0);
    ASSERT_TRUE(spinUntil([] { return swayOutputs().size() == 2; }, 3s));
    const auto outputs = swayOutputs();
    const QRect second = outputs[0].frame.x() == 0 ? outputs[1].frame : outputs[0].frame;
    ASSERT_NE(second.topLeft(), QPoint(0, 0));
    for (const QPoint at : {second.topLeft() + QPoint(100, 50), QPoint(20, 30), second.bottomRight()}) {
        ASSERT_TRUE(movePointer(at));
        EXPECT_EQ(probe.locate(), at);
    }

    // The card stays inside the output the pointer is on.
    ASSERT_TRUE(spinUntil([] { return QGuiApplication::screens().size() == 2; }, 3s));
    const QPoint at = second.bottomRight() - QPoint(5, 5);
    ASSERT_TRUE(movePointer(at));
    const auto shown = showCard(at, outputs);
    EXPECT_TRUE(second.contains(shown.expected));
    ASSERT_TRUE(shown.window);
    EXPECT_EQ(shown.window->rect, shown.expected) << "not where the rule puts it on the second output";
}

} // namespace

CompositorTests parlivo::test::compositorTests(int, char**)
{
    return {.compositor = "sway", .widgets = true};
}
