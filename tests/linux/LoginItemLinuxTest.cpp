// The autostart entry as a real desktop reads it: GLib's desktop-entry loader
// (what GNOME and Xfce start login items with), through `gio launch`.
#include "platform/qt/XdgAutostartLoginItem.h"

#include "Polling.h"
#include "ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

using parlivo::test::ScopedEnvironment;

namespace {

// Writes a program at `path` that records the path it was started as in the
// file named by $PARLIVO_RECORD.
bool writeRecorder(const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\nprintf '%s' \"$0\" > \"$PARLIVO_RECORD\"\n");
    script.close();
    return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Found before a test narrows PATH to its own folders.
const QString gioProgram = QStandardPaths::findExecutable("gio");

// Starts the autostart entry the way GNOME and Xfce do and returns the path
// the program was started as, or nothing when it did not start.
std::optional<QString> launchedAs(const QString& entryPath, const QString& record)
{
    QFile::remove(record);
    QProcess gio;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PARLIVO_RECORD", record);
    environment.remove("DISPLAY");
    gio.setProcessEnvironment(environment);
    gio.start(gioProgram, {"launch", entryPath});
    if (!gio.waitForFinished(10000) || gio.exitCode() != 0)
        return std::nullopt;
    // gio does not wait for what it started.
    QFile started(record);
    parlivo::test::spinUntil([&] { return started.exists(); }, std::chrono::seconds(2));
    if (!started.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(started.readAll());
}

} // namespace

TEST(AutostartEntry, ADesktopStartsTheProgramByItsExactPath)
{
    // Every character the Exec key treats specially except %, which GLib's
    // loader cannot take in a program's path whatever the escaping.
    const QStringList directories{"plain", "with space", R"(say "hi")", "cost $HOME", "back`tick`", R"(back\slash)",
        "it's;&|<>*?#()~", "tab\there"};
    for (const QString& directory : directories) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString program = root.filePath(directory + "/parlivo");
        const QString record = root.filePath("started-as");
        ASSERT_TRUE(writeRecorder(program)) << directory.toStdString();

        ScopedEnvironment environment;
        environment.set("XDG_CONFIG_HOME", root.filePath("config").toStdString());
        // No installed Parlivo of this machine's may take the place of this one.
        environment.set("XDG_DATA_HOME", root.filePath("data").toStdString());
        environment.set("XDG_DATA_DIRS", root.filePath("data-dirs").toStdString());
        parlivo::XdgAutostartLoginItem item("com.tavrinor.Parlivo", program);
        ASSERT_TRUE(item.registerItem()) << directory.toStdString();
        ASSERT_TRUE(item.isEnabled());

        EXPECT_EQ(launchedAs(item.entryPath(), record), program) << directory.toStdString();

        ASSERT_TRUE(item.unregisterItem());
        EXPECT_FALSE(QFile::exists(item.entryPath()));
        EXPECT_FALSE(item.isEnabled());
    }
}

TEST(AutostartEntry, StartsTheInstalledProgramWhenParlivoIsInstalled)
{
    struct Case {
        const char* what;
        const char* installedExec; // nullptr: no installed desktop entry
        bool onPath; // whether the installed program is on PATH
        bool startsInstalled;
    };
    const Case cases[] = {
        {"installed, found on PATH", "parlivo", true, true},
        {"installed with arguments", "parlivo --settings %U", true, true},
        {"installed by absolute path", "@BIN@/parlivo", false, true},
        {"installed entry, program gone", "parlivo", false, false},
        {"not installed", nullptr, true, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString bin = root.filePath("installed/bin");
        const QString installed = bin + "/parlivo";
        const QString running = root.filePath("build dir/src/app/parlivo");
        ASSERT_TRUE(writeRecorder(installed));
        ASSERT_TRUE(writeRecorder(running));

        const QString dataDir = root.filePath("installed/share");
        if (c.installedExec) {
            ASSERT_TRUE(QDir().mkpath(dataDir + "/applications"));
            QFile entry(dataDir + "/applications/com.tavrinor.Parlivo.desktop");
            ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
            entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Parlivo\nExec=%1\n")
                            .arg(QString::fromUtf8(c.installedExec).replace("@BIN@", bin))
                            .toUtf8());
        }
        ScopedEnvironment environment;
        environment.set("XDG_CONFIG_HOME", root.filePath("config").toStdString());
        environment.set("XDG_DATA_HOME", root.filePath("home-data").toStdString());
        environment.set("XDG_DATA_DIRS", dataDir.toStdString());
        // Nothing of this machine's on PATH: an installed Parlivo there would be found.
        environment.set("PATH", (c.onPath ? bin : root.filePath("empty")).toStdString());

        parlivo::XdgAutostartLoginItem item("com.tavrinor.Parlivo", running);
        ASSERT_TRUE(item.registerItem()) << c.what;
        EXPECT_EQ(launchedAs(item.entryPath(), root.filePath("started-as")), c.startsInstalled ? installed : running)
            << c.what;
    }
}

TEST(AutostartEntry, TheProgramOfAnExecValueIsItsFirstArgumentUnquoted)
{
    // What desktopExecArgument writes comes back whole, whatever it holds.
    const QString paths[] = {"/usr/bin/parlivo", "/opt/with space/parlivo", R"(/say "hi"/parlivo)",
        "/cost $HOME/parlivo", R"(/back\slash/parlivo)", "/tab\there/parlivo", "/100%/parlivo"};
    for (const QString& path : paths) {
        const QString exec = parlivo::desktopExecArgument(path) + " --translate";
        EXPECT_EQ(parlivo::desktopExecProgram(exec), path) << exec.toStdString();
    }
    EXPECT_EQ(parlivo::desktopExecProgram("parlivo %U"), "parlivo");
}

TEST(AutostartEntry, LivesInTheUsersConfigDirectory)
{
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", "/home/someone");
    struct Case {
        const char* configHome; // nullptr: unset
        QString entry;
    };
    const Case cases[] = {
        {"/tmp/config", "/tmp/config/autostart/com.tavrinor.Parlivo.desktop"},
        {nullptr, "/home/someone/.config/autostart/com.tavrinor.Parlivo.desktop"},
        {"", "/home/someone/.config/autostart/com.tavrinor.Parlivo.desktop"},
        // The base-directory rules ignore a relative path.
        {"relative/config", "/home/someone/.config/autostart/com.tavrinor.Parlivo.desktop"},
    };
    for (const Case& c : cases) {
        if (c.configHome)
            qputenv("XDG_CONFIG_HOME", c.configHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(parlivo::XdgAutostartLoginItem("com.tavrinor.Parlivo", "/usr/bin/parlivo").entryPath(), c.entry)
            << (c.configHome ? c.configHome : "unset");
    }
    qputenv("HOME", savedHome);
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(AutostartEntry, IsSkippedOnceTheProgramIsGone)
{
    // What `apt remove` leaves: the entry in the user's home, the program gone.
    for (const QString directory : {"plain", "with space"}) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString program = root.filePath(directory + "/parlivo");
        const QString record = root.filePath("started-as");
        ASSERT_TRUE(writeRecorder(program));
        ScopedEnvironment environment;
        environment.set("XDG_CONFIG_HOME", root.filePath("config").toStdString());
        environment.set("XDG_DATA_HOME", root.filePath("data").toStdString());
        environment.set("XDG_DATA_DIRS", root.filePath("data-dirs").toStdString());
        parlivo::XdgAutostartLoginItem item("com.tavrinor.Parlivo", program);
        ASSERT_TRUE(item.registerItem());
        ASSERT_EQ(launchedAs(item.entryPath(), record), program) << directory.toStdString();

        ASSERT_TRUE(QFile::remove(program));
        EXPECT_EQ(launchedAs(item.entryPath(), record), std::nullopt) << directory.toStdString();
    }
}
