// The built program from the outside on a headless mutter, which offers no
// clipboard access in the background, no virtual keyboard and no global
// shortcut: `parlivo --translate` reads the selection through its own card.
// Keys come from mutter's remote-desktop interface, which also gives the
// headless seat its keyboard; the clipboard is read with wl-paste.
#include "RoadHome.h"
#include "SwaySession.h"
#include "WaylandRoad.h"

#include <QCoreApplication>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace parlivo::test;

namespace {

constexpr quint32 controlKey = 0xffe3;
constexpr quint32 escapeKey = 0xff1b;
constexpr quint32 shiftKey = 0xffe1;

// A headless mutter of the test's own, on the session bus the test runs in,
// with a private runtime directory. Its remote-desktop session lives as long
// as this process's bus connection. Headless mutter shows its screen to
// nobody: for pictures it runs nested instead, its screen a window on the X
// display PARLIVO_MUTTER_X11_DISPLAY names.
class MutterSession {
public:
    MutterSession()
        : x11Display_(qEnvironmentVariable("PARLIVO_MUTTER_X11_DISPLAY"))
    {
        runtime_.setAutoRemove(true);
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qunsetenv("DISPLAY");
        qunsetenv("SWAYSOCK");
        qputenv("WAYLAND_DISPLAY", "wayland-m");
        mutter_.setStandardOutputFile(QProcess::nullDevice());
        mutter_.setStandardErrorFile(QProcess::nullDevice());
        QStringList arguments{"--wayland", "--no-x11", "--wayland-display=wayland-m"};
        if (x11Display_.isEmpty()) {
            arguments << "--headless"
                      << "--virtual-monitor"
                      << "1280x800";
        } else {
            auto environment = QProcessEnvironment::systemEnvironment();
            environment.insert("DISPLAY", x11Display_);
            environment.insert("MUTTER_DEBUG_DUMMY_MODE_SPECS", "1280x800");
            mutter_.setProcessEnvironment(environment);
            arguments << "--nested";
        }
        mutter_.start("mutter", arguments);
        if (!mutter_.waitForStarted(5000))
            return;
        spinUntil([this] { return QFile::exists(runtime_.filePath("wayland-m")) && startRemoteDesktop(); }, 15s);
    }

    ~MutterSession()
    {
        mutter_.terminate();
        if (!mutter_.waitForFinished(3000))
            mutter_.kill();
    }

    bool running() const { return !session_.isEmpty(); }

    // A picture of mutter's screen at `path`, where it has one to take.
    void screenshot(const QString& path) const
    {
        if (!x11Display_.isEmpty())
            runTool("import", {"-display", x11Display_, "-window", "root", "-crop", "1280x800+0+0", path});
    }

    void key(quint32 keysym, bool pressed)
    {
        QDBusInterface remote("org.gnome.Mutter.RemoteDesktop", session_, "org.gnome.Mutter.RemoteDesktop.Session");
        remote.call("NotifyKeyboardKeysym", keysym, pressed);
    }

    void tap(quint32 keysym, bool withControl = false)
    {
        if (withControl)
            key(controlKey, true);
        key(keysym, true);
        key(keysym, false);
        if (withControl)
            key(controlKey, false);
    }

private:
    bool startRemoteDesktop()
    {
        QDBusInterface manager(
            "org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop");
        const QDBusReply<QDBusObjectPath> created = manager.call("CreateSession");
        if (!created.isValid())
            return false;
        QDBusInterface session(
            "org.gnome.Mutter.RemoteDesktop", created.value().path(), "org.gnome.Mutter.RemoteDesktop.Session");
        if (!QDBusReply<void>(session.call("Start")).isValid())
            return false;
        session_ = created.value().path();
        // mutter adds the virtual keyboard to the seat at its first key.
        tap(shiftKey);
        return spinUntil([] { return runTool("wl-copy", {"--clear"}, {}, 3s).exitCode == 0; }, 5s);
    }

    const QString x11Display_;
    QTemporaryDir runtime_;
    QProcess mutter_;
    QString session_;
};

MutterSession* mutter = nullptr;

class MutterRoad : public WaylandRoad {
protected:
    void openEditorWithTextSelected()
    {
        startEditor(roadGerman);
        ASSERT_FALSE(HasFatalFailure());
        // Nothing lists mutter's windows to a client: the editor's selection
        // reaching the primary selection says it has the keyboard.
        ASSERT_TRUE(spinUntil(
            [] {
                mutter->tap('a', true);
                return runTool("wl-paste", {"--primary", "--no-newline"}, {}, 3s).out == roadGerman;
            },
            20s))
            << "no text selected in mousepad";
    }

    void translateCommand()
    {
        startProgram({"--translate"}, QProcess::MergedChannels, {{"QT_LOGGING_RULES", "parlivo.timing.info=true"}});
    }

    // The translation has reached the card: the program's timing log says so,
    // never with the text itself.
    bool outcomeShown()
    {
        return spinUntil(
            [this] {
                log += program.readAll();
                return log.contains("translate outcome");
            },
            15s);
    }

    QByteArray log;
};

TEST_F(MutterRoad, TheTranslateCommandReadsTheSelectionThroughTheCardAndCopyTakesTheTranslation)
{
    ASSERT_EQ(runTool("wl-copy", {}, userClipboard).exitCode, 0);
    ASSERT_NO_FATAL_FAILURE(openEditorWithTextSelected());
    ASSERT_NO_FATAL_FAILURE(translateCommand());
    ASSERT_TRUE(outcomeShown()) << log.toStdString();
    EXPECT_FALSE(log.contains("never got the keyboard focus")) << log.toStdString();
    if (const auto shots = qEnvironmentVariable("PARLIVO_SCREENSHOT_DIR"); !shots.isEmpty()) {
        spinUntil([] { return false; }, 300ms);
        mutter->screenshot(shots + "/card-mutter.png");
    }
    // The card has the keyboard: its copy key is Copy.
    mutter->tap('c', true);
    EXPECT_TRUE(spinUntil([] { return clipboardText() == roadEnglish.toUtf8(); }, 5s))
        << "Copy left no translation: " << clipboardText().toStdString();
}

TEST_F(MutterRoad, ReplaceIsOffAndTheClipboardIsUntouched)
{
    ASSERT_EQ(runTool("wl-copy", {}, userClipboard).exitCode, 0);
    ASSERT_NO_FATAL_FAILURE(openEditorWithTextSelected());
    ASSERT_NO_FATAL_FAILURE(translateCommand());
    ASSERT_TRUE(outcomeShown()) << log.toStdString();
    // Replace's key on the card does nothing here, and Esc closes it.
    mutter->tap('v', true);
    spinUntil([] { return false; }, 500ms);
    mutter->tap(escapeKey);
    spinUntil([] { return false; }, 500ms);
    EXPECT_EQ(clipboardText(), userClipboard) << "the clipboard changed";
    // The editor has the keyboard again and its text is as it was.
    mutter->tap('s', true);
    spinUntil([] { return false; }, 1s);
    QFile file(editorFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), roadGerman) << "something was typed into the editor";
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    MutterSession session;
    if (!session.running()) {
        std::fprintf(stderr, "no headless mutter\n");
        return 1;
    }
    mutter = &session;
    return RUN_ALL_TESTS();
}
