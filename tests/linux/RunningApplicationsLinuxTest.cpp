// Running programs by window class on a real X server, with and
// without a window manager, and the relaunch through a real process.
#include "DesktopSession.h"
#include "platform/qt/QProcessLauncher.h"
#include "platform/x11/X11RunningApplications.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;
using namespace parlivo::test;
using parlivo::X11RunningApplications;

namespace {

const std::vector<std::string> editors{"mousepad", "gedit", "kate"};

std::optional<QString> xdotool(const QStringList& arguments)
{
    auto output = runTool("xdotool", arguments);
    return output ? std::optional(output->trimmed()) : std::nullopt;
}

// Whether the keyboard focus is on `window` or one of its descendants.
bool focusInside(const QString& window)
{
    const auto focused = xdotool({"getwindowfocus", "-f"});
    if (!focused)
        return false;
    const auto tree = runTool("xwininfo", {"-tree", "-id", window});
    const QString hex = "0x" + QString::number(focused->toULongLong(), 16);
    return focused->toULongLong() == window.toULongLong() || (tree && tree->contains(hex + " "));
}

} // namespace

TEST(HasWindowClass, EitherPartWholeInAnyCase)
{
    const std::vector<std::string> xterm{"xterm"};
    const std::vector<std::string> none;
    struct Case {
        const std::vector<std::string>& classes;
        const char* instance;
        const char* className;
        bool expected;
    };
    const Case cases[] = {
        {editors, "mousepad", "Mousepad", true},
        {editors, "gedit", "Gedit", true},
        {editors, "kate", "kate", true},
        {editors, "", "MOUSEPAD", true}, // either part, any case
        {editors, "xterm", "XTerm", false},
        {editors, "mousepad-settings", "Mousepad-settings", false}, // whole names only
        {xterm, "xterm", "XTerm", true},
        {xterm, "", "XTERM", true},
        {xterm, "uxterm", "UXTerm", false},
        {none, "", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parlivo::hasWindowClass(c.classes, c.instance, c.className), c.expected)
            << c.classes.size() << " classes / " << c.instance << " / " << c.className;
    const std::vector<std::string> empty{""};
    EXPECT_FALSE(parlivo::hasWindowClass(empty, "", "")) << "an empty class names no window";
}

// Each desktop (with openbox, and without any window manager) runs these.
TEST(RunningEditors, NoneWhileOnlyOtherProgramsRun)
{
    DesktopSession session;
    ASSERT_TRUE(session.startWindow("xterm", {}, "xterm"));
    X11RunningApplications running;
    EXPECT_TRUE(running.withWindowClass(editors).empty());
    EXPECT_EQ(running.withWindowClass({"xterm"}).size(), 1u);
}

TEST(RunningEditors, TheEditorIsFoundAndActivatedOverAnotherProgram)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    DesktopSession session;
    const auto editor = session.startWindow("mousepad", {home.filePath("notes.txt")}, "mousepad");
    ASSERT_TRUE(editor);
    const auto terminal = session.startWindow("xterm", {}, "xterm");
    ASSERT_TRUE(terminal);
    // windowactivate needs a window manager; windowfocus works without one.
    xdotool({"windowactivate", *terminal});
    xdotool({"windowfocus", *terminal});
    ASSERT_TRUE(spinUntil([&] { return focusInside(*terminal); }, 5s)) << "the terminal has the keyboard first";

    X11RunningApplications running;
    const auto found = running.withWindowClass(editors);
    ASSERT_EQ(found.size(), 1u) << "only the editor's own window, not its hidden helpers";
    EXPECT_EQ(found[0], editor->toULongLong());

    running.activate(found[0]);
    EXPECT_TRUE(spinUntil([&] { return focusInside(*editor); }, 5s)) << "the editor has the keyboard";
}

TEST(RunningEditors, AWindowGoneInTheMeantimeIsLeftAlone)
{
    X11RunningApplications running;
    running.activate(0x7ffffff); // no such window
    DesktopSession session;
    EXPECT_TRUE(session.startWindow("xterm", {}, "xterm")) << "the connection is still fine";
}

TEST(Relaunch, StartsTheProgramWithoutArgumentsAndSaysSoBeforeReturning)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString program = directory.filePath("parlivo");
    const QString marker = directory.filePath("started");
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QString("#!/bin/sh\necho \"arguments=$#\" > '%1'\n").arg(marker).toUtf8());
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    std::optional<bool> started;
    parlivo::QProcessLauncher(program).openNewInstance([&](bool outcome) { started = outcome; });
    EXPECT_EQ(started, true);
    ASSERT_TRUE(spinUntil([&] { return QFile(marker).size() > 0; }, 5s));
    QFile written(marker);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "arguments=0\n");

    started.reset();
    parlivo::QProcessLauncher(directory.filePath("missing")).openNewInstance([&](bool outcome) { started = outcome; });
    EXPECT_EQ(started, false);
}

TEST(Relaunch, TerminateEndsTheEventLoop)
{
    parlivo::QProcessLauncher launcher(QStringLiteral("/bin/true"));
    bool stillRunning = false;
    QTimer::singleShot(0, [&] { launcher.terminate(); });
    // A terminate that did nothing would leave the loop running: end it with a mark.
    QTimer::singleShot(5000, [&] {
        stillRunning = true;
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(stillRunning);
}
