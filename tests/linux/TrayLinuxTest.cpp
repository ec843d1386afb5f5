// The tray icon and its menu on a real X server with trayer, Debian's XEmbed
// tray host: the icon embeds whether the host was there first or came later,
// the menu opens on a click, and the real program quits from it.
#include "app/App.h"

#include "DesktopSession.h"
#include "Doubles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace std::chrono_literals;
using parlivo::App;
using namespace parlivo::test;

namespace {

const QStringList trayerArguments{"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24",
    "--SetDockType", "true", "--expand", "false", "--transparent", "true", "--alpha", "0", "--tint", "0xeeeeee"};

struct Window {
    QString id;
    QRect frame; // on the screen
};

// The windows of WM_CLASS class `windowClass` in the tree under `top`, a
// window id or "-root".
std::vector<Window> windowsOfClass(const QString& top, const QString& windowClass)
{
    std::vector<Window> found;
    const auto tree
        = runTool("xwininfo", top == "-root" ? QStringList{"-tree", "-root"} : QStringList{"-tree", "-id", top});
    if (!tree)
        return found;
    // 0x600007 "Parlivo": ("parlivo" "Parlivo")  22x24+0+0  +1257+1
    static const QRegularExpression line(
        R"re((0x[0-9a-f]+) .*\(".*" "([^"]*)"\)\s+(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+))re");
    for (const QString& text : tree->split('\n')) {
        const auto match = line.match(text);
        if (match.hasMatch() && match.captured(2) == windowClass)
            found.push_back({match.captured(1),
                QRect(match.captured(5).toInt(), match.captured(6).toInt(), match.captured(3).toInt(),
                    match.captured(4).toInt())});
    }
    return found;
}

bool viewable(const QString& window)
{
    const auto info = runTool("xwininfo", {"-id", window});
    return info && info->contains("Map State: IsViewable");
}

// Where the window of class `windowClass` sits inside the tray host's panel,
// once it is shown there and the host has stopped moving it; nothing when it
// is not embedded there.
std::optional<QRect> embeddedIn(const QString& panel, const QString& windowClass)
{
    const auto windows = windowsOfClass(panel, windowClass);
    if (windows.empty() || !viewable(windows.front().id))
        return std::nullopt;
    const auto again = windowsOfClass(panel, windowClass);
    if (again.empty() || again.front().frame != windows.front().frame)
        return std::nullopt;
    return windows.front().frame;
}

bool click(QPoint at, int button)
{
    return runTool(
        "xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", QString::number(button)})
        .has_value();
}

// The program's start-up in this process, with the services the tray needs.
class TrayTest : public testing::Test, protected Doubles {
protected:
    void SetUp() override
    {
        installAll();
        defaults.setBool("onboarded", true);
    }

    std::optional<QString> startTrayHost() { return session.startWindow("trayer", trayerArguments, "trayer"); }

    App& started()
    {
        app.start();
        return app;
    }

    DesktopSession session;
    App app;
};

} // namespace

TEST_F(TrayTest, TheIconEmbedsInARunningTrayAndClicksOpenTheMenu)
{
    const auto panel = startTrayHost();
    ASSERT_TRUE(panel) << "trayer showed no panel";
    ASSERT_TRUE(spinUntil([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 5s));

    started();
    EXPECT_TRUE(app.trayAvailable());
    EXPECT_EQ(app.command().takeNoTrayNotice(), std::nullopt) << "with a tray the card needs no notice";

    std::optional<QRect> icon;
    ASSERT_TRUE(spinUntil([&] { return (icon = embeddedIn(*panel, QApplication::applicationName())).has_value(); }, 5s))
        << "the icon is not inside the tray's panel";
    EXPECT_GE(icon->width(), 16);
    EXPECT_GE(icon->height(), 16);
    EXPECT_EQ(app.statusMenu().item()->geometry(), *icon) << "Qt and the X server agree where the icon is";

    // The context click, and a plain click too: there is no window to open instead.
    for (int button : {3, 1}) {
        ASSERT_TRUE(click(icon->center(), button));
        EXPECT_TRUE(spinUntil([&] { return app.statusMenu().menu()->isVisible(); }, 5s)) << "button " << button;
        ASSERT_TRUE(runTool("xdotool", {"key", "Escape"}));
        EXPECT_TRUE(spinUntil([&] { return !app.statusMenu().menu()->isVisible(); }, 5s)) << "button " << button;
    }
}

TEST_F(TrayTest, ATrayAddedLaterTakesTheIconAsTheNoticePromises)
{
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "no tray host yet";
    started();
    EXPECT_FALSE(app.trayAvailable());

    const auto panel = startTrayHost();
    ASSERT_TRUE(panel) << "trayer showed no panel";
    std::optional<QRect> icon;
    ASSERT_TRUE(spinUntil([&] { return (icon = embeddedIn(*panel, QApplication::applicationName())).has_value(); }, 5s))
        << "the icon never moved into the tray that appeared";
    ASSERT_TRUE(click(icon->center(), 3));
    EXPECT_TRUE(spinUntil([&] { return app.statusMenu().menu()->isVisible(); }, 5s));
    EXPECT_EQ(app.command().takeNoTrayNotice(), std::nullopt)
        << "the menu is reachable now: the first card needs no notice";
}

// The installed program: its own entry, services and menu, through to Quit.
TEST(TrayProgram, StartsInTheTrayAndQuitsFromItsMenu)
{
    DesktopSession session;
    const auto panel = session.startWindow("trayer", trayerArguments, "trayer");
    ASSERT_TRUE(panel) << "trayer showed no panel";

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Past the first run, so that no welcome alert stands in front of the menu.
    ASSERT_TRUE(QDir().mkpath(home.filePath("config/Tavrinor")));
    QFile settings(home.filePath("config/Tavrinor/Parlivo.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nonboarded=true\n");
    settings.close();
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(PARLIVO_PROGRAM, QStringList{});
    ASSERT_TRUE(program.waitForStarted(5000));

    std::optional<QRect> icon;
    ASSERT_TRUE(spinUntil([&] { return (icon = embeddedIn(*panel, "Parlivo")).has_value(); }, 10s))
        << "parlivo's icon is not in the tray";
    EXPECT_EQ(program.state(), QProcess::Running) << "the program keeps running without a window";

    // No window of its own for the window manager to list in a task bar.
    const auto managed = runTool("xprop", {"-root", "_NET_CLIENT_LIST"});
    ASSERT_TRUE(managed && managed->contains("window id")) << "openbox lists no clients";
    const auto own = runTool("xdotool", {"search", "--pid", QString::number(program.processId())});
    ASSERT_TRUE(own);
    for (const QString& window : own->split('\n', Qt::SkipEmptyParts))
        EXPECT_FALSE(managed->contains("0x" + QString::number(window.toULongLong(), 16) + ",")
            || managed->trimmed().endsWith("0x" + QString::number(window.toULongLong(), 16)))
            << "window " << window.toStdString() << " is managed";

    ASSERT_TRUE(click(icon->center(), 3));
    // The open menu is the program's one shown window bigger than the icon.
    std::optional<QRect> menu;
    ASSERT_TRUE(spinUntil(
        [&] {
            for (const Window& window : windowsOfClass("-root", "Parlivo")) {
                if (window.frame.width() > 100 && window.frame.height() > 100 && viewable(window.id))
                    menu = window.frame;
            }
            return menu.has_value();
        },
        5s))
        << "no menu opened";

    // Quit is the last entry.
    ASSERT_TRUE(click(QPoint(menu->center().x(), menu->bottom() - 12), 1));
    if (!spinUntil([&] { return program.state() == QProcess::NotRunning; }, 5s)) {
        const bool menuOpen = std::ranges::any_of(windowsOfClass("-root", "Parlivo"), [](const Window& window) {
            return window.frame.width() > 100 && window.frame.height() > 100 && viewable(window.id);
        });
        const bool endedLater = spinUntil([&] { return program.state() == QProcess::NotRunning; }, 20s);
        FAIL() << "Quit did not end it within 5 s; the click at " << menu->center().x() << "," << menu->bottom() - 12
               << " in the menu at " << menu->x() << "," << menu->y() << " " << menu->width() << "x" << menu->height()
               << "; the menu " << (menuOpen ? "was still open" : "had closed")
               << (endedLater ? ", and it ended within 20 s more" : ", and it still ran 20 s later");
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}
