// The desktop entry as `cmake --install` writes it, on a headless KWin: the
// installed parlivo, started as a user starts it, gets KWin's fake input and
// window list. The control is the same entry with a bare Exec=parlivo and the
// program found through PATH, which KWin does not match to the program.
#include "KwinSession.h"
#include "SwaySession.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace parlivo::test;
using namespace std::chrono_literals;

namespace {

QString installedProgram;

struct Started {
    bool claimedItsName = false;
    QByteArray log;
};

// parlivo, run until it holds its session-bus name: by then its services have
// taken what KWin offers it and said what KWin withheld.
Started startedOnKwin(const QString& program)
{
    QProcess parlivo;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_SESSION_TYPE", "wayland");
    environment.remove("QT_QPA_PLATFORM");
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
    parlivo.terminate();
    if (!parlivo.waitForFinished(5000)) {
        parlivo.kill();
        parlivo.waitForFinished(3000);
    }
    started.log = parlivo.readAll();
    return started;
}

TEST(KwinDesktopEntry, TheInstalledEntryLetsTheInstalledProgramTypeAndSeeWindows)
{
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
        const auto started = startedOnKwin(row.program);
        ASSERT_TRUE(started.claimedItsName) << started.log.constData();
        ASSERT_TRUE(started.log.contains("compositor: KWin")) << started.log.constData();
        EXPECT_EQ(!started.log.contains("KWin offers this program no fake keyboard input"), row.granted)
            << started.log.constData();
        EXPECT_EQ(!started.log.contains("KWin does not list its windows to this program"), row.granted)
            << started.log.constData();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir work;
    // A space in the prefix: the entry's Exec must quote the path for KWin.
    const QString prefix = work.filePath("installed prefix");
    const auto install = runTool("cmake", {"--install", PARLIVO_BUILD_DIR, "--prefix", prefix}, {}, 60s);
    if (install.exitCode != 0) {
        std::fprintf(stderr, "cmake --install failed:\n%s\n", install.out.constData());
        return 1;
    }
    installedProgram = prefix + "/bin/parlivo";

    // The control: a copy of the program in a folder of PATH, and the
    // installed entry with only its Exec made bare.
    QFile installedEntry(prefix + "/share/applications/com.tavrinor.Parlivo.desktop");
    const QString bareEntry = work.filePath("bare/share/applications/parlivo-bare-exec.desktop");
    QDir().mkpath(work.filePath("bare/share/applications"));
    QDir().mkpath(work.filePath("path"));
    QFile bare(bareEntry);
    if (!installedEntry.open(QIODevice::ReadOnly) || !bare.open(QIODevice::WriteOnly)
        || !QFile::copy(installedProgram, work.filePath("path/parlivo"))) {
        std::fprintf(stderr, "the installed tree lacks the program or its desktop entry\n");
        return 1;
    }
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

    KwinSession kwin;
    if (!kwin.running()) {
        std::fprintf(stderr, "no headless KWin\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
