// The card on a headless KWin where the placement puts it for the pointer:
// the pointer moved, read back through the probe, the card's place given to
// KWin through the Plasma shell on Qt's own connection, and where KWin showed
// it read from its window list. Each card is shown by a second process of
// this program, a Qt application on KWin's socket.
#include "card/Card.h"
#include "card/CardController.h"
#include "platform/api/Services.h"
#include "platform/wayland/common/PointerProbe.h"
#include "platform/wayland/common/WaylandConnection.h"
#include "platform/wayland/kwin/PlasmaShellPositioner.h"
#include "platform/wayland/wlroots/LayerShellAreaPicker.h"

#include "CompositorTestMain.h"
#include "KwinKeys.h"
#include "KwinSession.h"
#include "KwinWindowWatch.h"
#include "SwaySession.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <optional>
#include <string_view>

#include <unistd.h>

using namespace parlivo;
using namespace parlivo::test;
using namespace std::chrono_literals;

namespace {

// The pointer moved to `point`, a card shown as the program shows one (put in
// place through KWin's shell when `placed`), and one line:
// "pointer X,Y shown X,Y WxH".
int showCard(int argc, char** argv, QPoint point, bool placed)
{
    ::setenv("QT_QPA_PLATFORM", "wayland", 1);
    QApplication application(argc, argv);
    WaylandConnection connection;
    KwinKeys hands(connection);
    KwinWindowWatch watch(connection);
    wayland::PointerProbe probe(connection);
    wayland::PlasmaShellPositioner positioner(probe);
    if (!hands.available() || !watch.available()) {
        std::fprintf(stderr, "KWin withholds fake input or its window list\n");
        return 2;
    }
    hands.pointerTo(point.x(), point.y());
    connection.roundtrip(std::chrono::steady_clock::now() + 1s);
    if (placed)
        services().windowPositioner = &positioner;
    const auto pointer = positioner.pointerPosition();
    if (!pointer) {
        std::fprintf(stderr, "the probe found no pointer\n");
        return 3;
    }

    CardController cards;
    cards.show({.header = "German → English",
        .body = "Good morning",
        .translation = CardContent::Translation{.text = "Good morning"}});
    if (!cards.cardWindow())
        return 4;
    const QSize size = cards.cardWindow()->size();
    std::optional<QRect> shown;
    spinUntil(
        [&] {
            for (const auto& window : watch.windows()) {
                if (window.pid == ::getpid() && window.rect.size() == size)
                    shown = window.rect;
            }
            return shown.has_value();
        },
        3s);
    if (!shown) {
        std::fprintf(stderr, "KWin lists no card\n");
        return 5;
    }
    std::printf("pointer %d,%d shown %d,%d %dx%d\n", pointer->x(), pointer->y(), shown->x(), shown->y(), shown->width(),
        shown->height());
    cards.close();
    services().windowPositioner = nullptr;
    return 0;
}

struct Shown {
    QPoint pointer;
    QRect card;
};

std::optional<Shown> cardShown(QPoint pointer, const char* mode = "--show-card")
{
    const auto outcome = runTool(
        QCoreApplication::applicationFilePath(), {mode, QString("%1,%2").arg(pointer.x()).arg(pointer.y())}, {}, 20s);
    EXPECT_EQ(outcome.exitCode, 0);
    int px = 0, py = 0, x = 0, y = 0, width = 0, height = 0;
    if (std::sscanf(outcome.out.constData(), "pointer %d,%d shown %d,%d %dx%d", &px, &py, &x, &y, &width, &height) != 6)
        return std::nullopt;
    return Shown{{px, py}, {x, y, width, height}};
}

constexpr QRect screen(0, 0, 1280, 800);
constexpr int margin = 8;

TEST(KwinCard, ShowsThirtyLeftOfThePointerAndTwentyFourBelowIt)
{
    const auto shown = cardShown({640, 400});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->pointer, QPoint(640, 400)) << "the probe read the pointer elsewhere";
    EXPECT_EQ(shown->card.topLeft(), QPoint(610, 424));
}

TEST(KwinCard, NearTheCornerStaysInsideTheScreen)
{
    const auto shown = cardShown({1270, 790});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->pointer, QPoint(1270, 790));
    EXPECT_EQ(shown->card.right(), screen.right() - margin);
    EXPECT_EQ(shown->card.bottom(), screen.bottom() - margin);
}

// The control: left to itself, KWin shows the card somewhere else.
TEST(KwinCard, UnplacedItIsWhereKwinChooses)
{
    const auto shown = cardShown({640, 400}, "--show-unplaced-card");
    ASSERT_TRUE(shown);
    EXPECT_NE(shown->card.topLeft(), QPoint(610, 424));
}

// KWin has the layer shell the chooser draws on, but not wlroots' screen copy.
TEST(KwinAreaChooser, IsAbsentWithoutAScreenCopy)
{
    WaylandConnection connection;
    ASSERT_TRUE(connection.connected());
    EXPECT_TRUE(wayland::OverlayShell(connection).bound());
    wayland::LayerShellAreaPicker picker(connection);
    EXPECT_FALSE(picker.available());
    // Asked all the same, it says so once, after the call.
    int answers = 0;
    std::optional<ScreenAreaPicker::Outcome> outcome;
    picker.pick([&](ScreenAreaPicker::Outcome said, ScreenAreaPicker::Area) {
        ++answers;
        outcome = said;
    });
    EXPECT_EQ(answers, 0);
    ASSERT_TRUE(spinUntil([&] { return answers > 0; }, 2s));
    EXPECT_EQ(outcome, ScreenAreaPicker::Outcome::NoScreenImage);
    spinFor(50ms);
    EXPECT_EQ(answers, 1);
}

} // namespace

CompositorTests parlivo::test::compositorTests(int, char**)
{
    return {.compositor = "kwin", .otherMode = [](int argc, char** argv) -> std::optional<int> {
                // The card shown as a program of its own, on the test's KWin.
                const std::string_view mode = argc == 3 ? argv[1] : "";
                if (mode != "--show-card" && mode != "--show-unplaced-card")
                    return std::nullopt;
                const QStringList xy = QString::fromLocal8Bit(argv[2]).split(',');
                return showCard(argc, argv, {xy.value(0).toInt(), xy.value(1).toInt()}, mode == "--show-card");
            }};
}
