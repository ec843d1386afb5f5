// The screen area chosen on a headless sway: a window of known blocks of
// colour fills an output, the pointer drags over it through sway's seat, and
// the picture handed back must be the window's own pixels there.
#include "platform/wayland/common/WaylandConnection.h"
#include "platform/wayland/wlroots/LayerShellAreaPicker.h"

#include "CompositorTestMain.h"
#include "SwaySession.h"
#include "VirtualPointer.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

using namespace parlivo;
using namespace parlivo::test;
using namespace std::chrono_literals;

namespace {

using Outcome = ScreenAreaPicker::Outcome;

constexpr int block = 20; // logical pixels

// Neighbours always differ, and no turn or mirror of the pattern matches it.
QRgb blockColour(int column, int row)
{
    return qRgb((column * 37 + 11) & 255, (row * 53 + 7) & 255, ((column ^ row) * 29 + 3) & 255);
}

// The colour the pattern has at a logical point of its window.
QRgb patternAt(QPointF point)
{
    return blockColour(qFloor(point.x() / block), qFloor(point.y() / block));
}

class PatternWindow final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int row = 0; row * block < height(); ++row) {
            for (int column = 0; column * block < width(); ++column)
                painter.fillRect(column * block, row * block, block, block, QColor(blockColour(column, row)));
        }
    }
};

struct SwayOutput {
    QString name;
    QRect rect;
};

std::vector<SwayOutput> swayOutputs()
{
    std::vector<SwayOutput> outputs;
    for (const auto& output : QJsonDocument::fromJson(runTool("swaymsg", {"-t", "get_outputs", "-r"}).out).array()) {
        const auto rect = output.toObject().value("rect").toObject();
        outputs.push_back({output.toObject().value("name").toString(),
            QRect(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
                rect.value("height").toInt())});
    }
    return outputs;
}

bool sway(const QStringList& command)
{
    return runTool("swaymsg", command).exitCode == 0;
}

// The box around every output, which the virtual pointer's moves span.
QRect layout()
{
    QRect box;
    for (const auto& output : swayOutputs())
        box |= output.rect;
    return box;
}

// What the screen shows in `area` (logical), as grim takes it, at 1 device
// pixel a logical one.
QImage screen(const QRect& area)
{
    const QString geometry = QString("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    return QImage::fromData(runTool("grim", {"-s", "1", "-g", geometry, "-t", "ppm", "-"}).out, "PPM");
}

QRgb screenPixel(QPoint at)
{
    const QImage shot = screen(QRect(at, QSize(1, 1)));
    return shot.isNull() ? 0 : shot.pixel(0, 0) | 0xff000000;
}

bool dimmed(QRgb shown, QRgb colour)
{
    const auto darker = [](int on, int of) { return on <= of * 7 / 10 + 1; };
    return shown != colour && darker(qRed(shown), qRed(colour)) && darker(qGreen(shown), qGreen(colour))
        && darker(qBlue(shown), qBlue(colour));
}

class AreaOnSway : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pointer.available());
        ASSERT_TRUE(picker.available());
        outputs = swayOutputs();
        ASSERT_FALSE(outputs.empty());
    }

    void TearDown() override
    {
        if (!picked && opened) {
            runTool("wtype", {"-k", "Escape"});
            spinUntil([&] { return picked.has_value(); }, 3s);
        }
    }

    // The pattern over the whole of `output`, shown once sway shows it.
    void showPattern(const SwayOutput& output)
    {
        ASSERT_TRUE(sway({"focus", "output", output.name}));
        window = std::make_unique<PatternWindow>();
        window->setTitle("pattern on " + output.name);
        // Qt asks for full screen on the window's own screen.
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->name() == output.name) {
                window->setScreen(screen);
                window->setGeometry(screen->geometry());
            }
        }
        window->showFullScreen();
        const QPoint probe = output.rect.topLeft() + QPoint(block * 3 + 5, block * 2 + 5);
        ASSERT_TRUE(spinUntil([&] { return screenPixel(probe) == patternAt(probe - output.rect.topLeft()); }, 5s))
            << "sway does not show the pattern on " << output.name.toStdString();
        patternOrigin = output.rect.topLeft();
    }

    // Opens the chooser and waits until its surface dims the screen at `at`.
    // The pointer waits in a corner first: a headless sway draws it into the
    // screen's picture.
    void open(QPoint at)
    {
        pointer.moveTo({1275, 3}, layout());
        picked.reset();
        opened = true;
        picker.pick([this](Outcome outcome, ScreenAreaPicker::Area area) {
            ASSERT_FALSE(picked) << "a second answer";
            picked = {outcome, std::move(area)};
        });
        ASSERT_TRUE(spinUntil([&] { return dimmed(screenPixel(at), patternAt(at - patternOrigin)); }, 5s))
            << "the chooser does not dim the screen";
    }

    void drag(QPoint from, QPoint to)
    {
        const QRect box = layout();
        pointer.moveTo(from, box);
        pointer.leftButton(true);
        pointer.moveTo((from + to) / 2, box);
        pointer.moveTo(to, box);
        pointer.leftButton(false);
    }

    // The picture against the pattern at each of its device pixels; the
    // number of pixels that differ.
    int differingPixels(const ScreenAreaPicker::Area& area) const
    {
        const auto& image = area.image;
        const double ratio = image.devicePixelRatio;
        int differ = 0;
        for (int y = 0; y < image.height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.pixels.data() + y * image.bytesPerLine);
            for (int x = 0; x < image.width; ++x) {
                const QPointF logical = QPointF(area.x, area.y) - patternOrigin + QPointF(x + 0.5, y + 0.5) / ratio;
                if ((line[x] | 0xff000000) != patternAt(logical))
                    ++differ;
            }
        }
        return differ;
    }

    struct Picked {
        Outcome outcome;
        ScreenAreaPicker::Area area;
    };

    std::vector<SwayOutput> outputs;
    VirtualPointer pointer;
    WaylandConnection connection;
    wayland::LayerShellAreaPicker picker{connection};
    std::unique_ptr<PatternWindow> window;
    QPoint patternOrigin;
    std::optional<Picked> picked;
    bool opened = false;
};

TEST_F(AreaOnSway, TheDraggedAreaIsThePictureOfTheWindowThere)
{
    showPattern(outputs.front());
    struct Case {
        QPoint from;
        QPoint to;
        QRect area;
    };
    // Down and right, up and left, and into the output's far corner.
    for (const Case& each : {Case{{100, 100}, {300, 180}, {100, 100, 200, 80}},
             Case{{700, 500}, {421, 333}, {421, 333, 279, 167}}, Case{{1200, 700}, {1279, 799}, {1200, 700, 79, 99}}}) {
        open(each.from);
        drag(each.from, each.to);
        ASSERT_TRUE(spinUntil([&] { return picked.has_value(); }, 3s)) << "no answer after the drag";
        ASSERT_EQ(picked->outcome, Outcome::Chosen);
        const auto& area = picked->area;
        EXPECT_EQ(QRect(area.x, area.y, area.width, area.height), each.area);
        EXPECT_EQ(area.image.width, each.area.width());
        EXPECT_EQ(area.image.height, each.area.height());
        EXPECT_EQ(area.image.devicePixelRatio, 1.0);
        EXPECT_EQ(differingPixels(area), 0);
        // And the surfaces are gone: the window shows again.
        EXPECT_TRUE(spinUntil([&] { return screenPixel(each.from) == patternAt(each.from - patternOrigin); }, 3s));
    }
}

TEST_F(AreaOnSway, WhileDraggingTheAreaShowsBrightOnTheDimmedScreen)
{
    showPattern(outputs.front());
    open({200, 150});
    const QRect box = layout();
    pointer.moveTo({200, 150}, box);
    pointer.leftButton(true);
    pointer.moveTo({520, 390}, box);
    const QPoint inside(360, 270);
    const QPoint outside(600, 450);
    EXPECT_TRUE(spinUntil([&] { return screenPixel(inside) == patternAt(inside); }, 3s))
        << "the area is not shown as it is";
    EXPECT_TRUE(dimmed(screenPixel(outside), patternAt(outside)));
    EXPECT_TRUE(dimmed(screenPixel({100, 100}), patternAt({100, 100})));

    QTemporaryDir keep;
    keep.setAutoRemove(false);
    const QString path = keep.filePath("area-overlay.png");
    runTool("grim", {path});
    std::printf("the chooser while dragging: %s\n", qPrintable(path));
    pointer.leftButton(false);
    ASSERT_TRUE(spinUntil([&] { return picked.has_value(); }, 3s));
    EXPECT_EQ(picked->outcome, Outcome::Chosen);
}

TEST_F(AreaOnSway, EscOrAClickWithoutADragCancels)
{
    showPattern(outputs.front());
    open({640, 400});
    ASSERT_EQ(runTool("wtype", {"-k", "Escape"}).exitCode, 0);
    ASSERT_TRUE(spinUntil([&] { return picked.has_value(); }, 3s)) << "Esc did not end the choice";
    EXPECT_EQ(picked->outcome, Outcome::Cancelled);
    EXPECT_TRUE(picked->area.image.pixels.empty());
    EXPECT_TRUE(spinUntil(
        [&] {
            return screenPixel({640, 400}) == patternAt({640, 400});
        },
        3s))
        << "the screen stays dimmed";

    open({640, 400});
    drag({640, 400}, {641, 401});
    ASSERT_TRUE(spinUntil([&] { return picked.has_value(); }, 3s));
    EXPECT_EQ(picked->outcome, Outcome::Cancelled);
}

TEST_F(AreaOnSway, ASecondChoiceWhileOneIsOpenIsCancelledAndTheFirstGoesOn)
{
    showPattern(outputs.front());
    open({300, 300});
    std::optional<Outcome> second;
    picker.pick([&](Outcome outcome, ScreenAreaPicker::Area) { second = outcome; });
    ASSERT_TRUE(spinUntil([&] { return second.has_value(); }, 3s));
    EXPECT_EQ(*second, Outcome::Cancelled);
    EXPECT_FALSE(picked);
    drag({300, 300}, {400, 360});
    ASSERT_TRUE(spinUntil([&] { return picked.has_value(); }, 3s));
    EXPECT_EQ(picked->outcome, Outcome::Chosen);
    EXPECT_EQ(differingPixels(picked->area), 0);
}

// Last: the output it adds stays for the rest of this sway's life. Turned a
// quarter and at twice the density, its picture must still be the window's.
TEST_F(AreaOnSway, OnASecondOutputTurnedAndDenserThePictureIsAtItsDevicePixels)
{
    ASSERT_TRUE(sway({"create_output"}));
    ASSERT_TRUE(spinUntil([] { return swayOutputs().size() == 2; }, 3s));
    const auto created = swayOutputs();
    const SwayOutput named = created[0].rect.topLeft() == QPoint(0, 0) ? created[1] : created[0];
    ASSERT_TRUE(sway({"output", named.name, "resolution", "1280x800", "scale", "2", "transform", "90"}));
    std::optional<SwayOutput> second;
    ASSERT_TRUE(spinUntil(
        [&] {
            for (const auto& output : swayOutputs()) {
                if (output.name == named.name && output.rect.size() == QSize(400, 640))
                    second = output;
            }
            return second.has_value();
        },
        3s));
    ASSERT_TRUE(spinUntil([] { return QGuiApplication::screens().size() == 2; }, 3s));
    showPattern(*second);

    const QPoint from = second->rect.topLeft() + QPoint(37, 91);
    const QPoint to = second->rect.topLeft() + QPoint(311, 517);
    open(from);
    drag(from, to);
    ASSERT_TRUE(spinUntil([&] { return picked.has_value(); }, 3s));
    ASSERT_EQ(picked->outcome, Outcome::Chosen);
    const auto& area = picked->area;
    EXPECT_EQ(QRect(area.x, area.y, area.width, area.height), QRect(from, to - QPoint(1, 1)));
    EXPECT_EQ(area.image.devicePixelRatio, 2.0);
    EXPECT_EQ(area.image.width, 2 * area.width);
    EXPECT_EQ(area.image.height, 2 * area.height);
    EXPECT_EQ(differingPixels(area), 0);

    // The first output is chosen from as before.
    window.reset();
    showPattern(outputs.front());
    open({50, 50});
    drag({50, 50}, {90, 80});
    ASSERT_TRUE(spinUntil([&] { return picked.has_value(); }, 3s));
    ASSERT_EQ(picked->outcome, Outcome::Chosen);
    EXPECT_EQ(QRect(picked->area.x, picked->area.y, picked->area.width, picked->area.height), QRect(50, 50, 40, 30));
    EXPECT_EQ(differingPixels(picked->area), 0);
}

} // namespace

CompositorTests parlivo::test::compositorTests(int, char**)
{
    return {.compositor = "sway", .swayConfig = "default_border none\n", .widgets = true};
}
