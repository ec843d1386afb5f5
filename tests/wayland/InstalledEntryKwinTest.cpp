// The desktop entry as `cmake --install` writes it, on a headless KWin: the
// installed parlivo, started as a user starts it, gets KWin's fake input and
// window list, and starts without an alert. The control is the same entry
// with a bare Exec=parlivo and the program found through PATH, which KWin
// does not match to the program: there the alert at start-up says how to
// install the entry.
#include "AccessibleNames.h"
#include "CompositorTestMain.h"
#include "KwinSession.h"
#include "KwinWindowWatch.h"
#include "ProgramCopy.h"
#include "SwaySession.h"

#include "platform/wayland/common/WaylandConnection.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace parlivo::test;
using parlivo::WaylandConnection;
using namespace std::chrono_literals;

namespace {

QString installedProgram;

struct Started {
    bool claimedItsName = false;
    // Its settings window, asked for once it runs, is up: start-up, which
    // came first, has shown its alert by then or never will.
    bool startedUp = false;
    // Its windows in KWin's list.
    QStringList windowTitles;
    // What a screen reader reads in them.
    QStringList accessibleNames;
    // A termination signal ended it, as at the end of a session.
    bool endedWhenTerminated = false;
    QByteArray log;
};

QStringList titlesOf(KwinWindowWatch& watch, qint64 pid)
{
    QStringList titles;
    for (const auto& window : watch.windows()) {
        if (window.pid == pid)
            titles << window.title;
    }
    return titles;
}

// parlivo of a later run, from start-up until it shows its settings: by then
// its services have taken what KWin offers it, said what KWin withheld, and
// start-up has decided about the key-press alert. With `picture`, the screen
// of a KWin shown on an X display is saved there once the alert is up.
Started startedOnKwin(const QString& program, KwinWindowWatch& watch, const QString& picture = {})
{
    QProcess parlivo;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_SESSION_TYPE", "wayland");
    environment.remove("QT_QPA_PLATFORM");
    // Qt joins the accessibility bus only for a screen reader, or when told.
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // The compositor the program found is an info line.
    environment.insert("QT_LOGGING_RULES", "parlivo.app.info=true");
    parlivo.setProcessEnvironment(environment);
    parlivo.setProcessChannelMode(QProcess::MergedChannels);
    parlivo.start(program, {});
    Started started;
    auto bus = QDBusConnection::sessionBus();
    started.claimedItsName = spinUntil(
                                 [&] {
                                     return parlivo.state() == QProcess::NotRunning
                                         || bus.interface()->isServiceRegistered("com.tavrinor.Parlivo").value();
                                 },
                                 20s)
        && parlivo.state() != QProcess::NotRunning;
    if (started.claimedItsName && !picture.isEmpty()) {
        // Before the settings come over it, once KWin has drawn it: a screen
        // still all black makes a tiny picture.
        if (spinUntil([&] { return titlesOf(watch, parlivo.processId()).contains("Parlivo"); }, 5s))
            spinUntil(
                [&] {
                    runTool("import",
                        {"-display", qEnvironmentVariable("PARLIVO_KWIN_X11_DISPLAY"), "-window", "root", picture});
                    return QFileInfo(picture).size() > 10000;
                },
                5s);
    }
    if (started.claimedItsName) {
        bus.call(QDBusMessage::createMethodCall(
            "com.tavrinor.Parlivo", "/com/tavrinor/Parlivo", "com.tavrinor.Parlivo", "Settings"));
        started.startedUp = spinUntil(
            [&] {
                started.windowTitles = titlesOf(watch, parlivo.processId());
                return started.windowTitles.contains("Parlivo Settings");
            },
            10s);
        started.accessibleNames = accessibleNames(parlivo.processId());
    }
    parlivo.terminate();
    started.endedWhenTerminated = parlivo.waitForFinished(5000);
    if (!started.endedWhenTerminated) {
        parlivo.kill();
        parlivo.waitForFinished(3000);
    }
    started.log = parlivo.readAll();
    return started;
}

TEST(KwinDesktopEntry, TheInstalledEntryLetsTheInstalledProgramTypeAndSeeWindowsAndWithoutItTheAlertSaysSo)
{
    WaylandConnection connection;
    KwinWindowWatch watch(connection);
    ASSERT_TRUE(watch.available());
    const struct {
        const char* form;
        QString program;
        bool granted;
    } cases[] = {
        {"as installed, with the full path", installedProgram, true},
        {"Exec=parlivo, the program found through PATH", "parlivo", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.form);
        const QString shots = qEnvironmentVariable("PARLIVO_SCREENSHOT_DIR");
        const bool photographed
            = !row.granted && !shots.isEmpty() && qEnvironmentVariableIsSet("PARLIVO_KWIN_X11_DISPLAY");
        const auto started = startedOnKwin(row.program, watch, photographed ? shots + "/alert-kwin.png" : QString());
        ASSERT_TRUE(started.claimedItsName) << started.log.constData();
        ASSERT_TRUE(started.log.contains("compositor: KWin")) << started.log.constData();
        EXPECT_EQ(!started.log.contains("KWin offers this program no fake keyboard input"), row.granted)
            << started.log.constData();
        EXPECT_EQ(!started.log.contains("KWin does not list its windows to this program"), row.granted)
            << started.log.constData();

        ASSERT_TRUE(started.startedUp) << started.windowTitles.join(", ").toStdString() << started.log.constData();
        // The alert's window carries the program's name.
        EXPECT_EQ(started.windowTitles.contains("Parlivo"), !row.granted)
            << started.windowTitles.join(", ").toStdString();
        const QString names = started.accessibleNames.join('\n');
        ASSERT_TRUE(names.contains("Parlivo Settings")) << names.toStdString();
        EXPECT_EQ(names.contains("Allow Parlivo to send key presses"), !row.granted) << names.toStdString();
        EXPECT_EQ(names.contains("KDE lets Parlivo press keys and see windows only when its desktop file is installed"),
            !row.granted)
            << names.toStdString();
        if (!row.granted) {
            EXPECT_TRUE(started.accessibleNames.contains("Restart")) << names.toStdString();
            EXPECT_TRUE(started.accessibleNames.contains("Later")) << names.toStdString();
        }
        EXPECT_TRUE(started.endedWhenTerminated) << "an open alert does not keep it running";
    }
}

// The program installed into a temporary prefix, and KWin started where it
// finds the installed entries.
QString install(QTemporaryDir& work)
{
    // A space in the prefix: the entry's Exec must quote the path for KWin.
    const QString prefix = work.filePath("installed prefix");
    const auto installed = runTool("cmake", {"--install", PARLIVO_BUILD_DIR, "--prefix", prefix}, {}, 60s);
    if (installed.exitCode != 0)
        return "cmake --install failed:\n" + QString::fromLocal8Bit(installed.out);
    installedProgram = prefix + "/bin/parlivo";

    // The control: a copy of the program (and its modules) in a folder of
    // PATH, and the installed entry with only its Exec made bare.
    QFile installedEntry(prefix + "/share/applications/com.tavrinor.Parlivo.desktop");
    const QString bareEntry = work.filePath("bare/share/applications/parlivo-bare-exec.desktop");
    QDir().mkpath(work.filePath("bare/share/applications"));
    QDir().mkpath(work.filePath("path"));
    QFile bare(bareEntry);
    if (!installedEntry.open(QIODevice::ReadOnly) || !bare.open(QIODevice::WriteOnly)
        || parlivo::test::copyProgramWithModules(installedProgram, work.filePath("path")).isEmpty())
        return "the installed tree lacks the program or its desktop entry";
    bare.write(QString::fromUtf8(installedEntry.readAll())
                   .replace(QRegularExpression("^Exec=.*$", QRegularExpression::MultilineOption), "Exec=parlivo")
                   .toUtf8());
    bare.close();

    // KWin and parlivo both see the program's folder in PATH, and KWin finds
    // the entries where the system's are found.
    const QByteArray path = work.filePath("path").toLocal8Bit() + ':' + qgetenv("PATH");
    const QByteArray dataDirs = QFile::encodeName(prefix + "/share:" + work.filePath("bare/share")) + ':'
        + (qEnvironmentVariableIsEmpty("XDG_DATA_DIRS") ? "/usr/local/share:/usr/share" : qgetenv("XDG_DATA_DIRS"));
    ::setenv("PATH", path.constData(), 1);
    ::setenv("XDG_DATA_DIRS", dataDirs.constData(), 1);
    return {};
}

// A later run on KWin's bus: the welcome is behind the user.
QString prepareTheSession()
{
    // Qt joins the accessibility bus at start-up only when it is there by then.
    QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Tavrinor");
    QFile settings(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Tavrinor/Parlivo.conf");
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[General]\nonboarded=true\n") < 0)
        return "cannot write the settings";
    return {};
}

} // namespace

CompositorTests parlivo::test::compositorTests(int, char**)
{
    static std::unique_ptr<QTemporaryDir> work;
    return {.compositor = "kwin",
        .beforeStart =
            [] {
                work = std::make_unique<QTemporaryDir>();
                return install(*work);
            },
        .setUp = prepareTheSession,
        .tearDown = [] { work.reset(); }};
}
