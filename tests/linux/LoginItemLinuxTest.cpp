// The autostart entry as a real desktop reads it: GLib's desktop-entry loader
// (what GNOME and Xfce start login items with), through `gio launch`.
#include "platform/linux/XdgAutostartLoginItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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

        qputenv("XDG_CONFIG_HOME", root.filePath("config").toUtf8());
        parlivo::XdgAutostartLoginItem item("com.tavrinor.Parlivo", program);
        ASSERT_TRUE(item.registerItem()) << directory.toStdString();
        ASSERT_TRUE(item.isEnabled());

        QProcess gio;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PARLIVO_RECORD", record);
        environment.remove("DISPLAY");
        gio.setProcessEnvironment(environment);
        gio.start("gio", {"launch", item.entryPath()});
        ASSERT_TRUE(gio.waitForFinished(10000));
        EXPECT_EQ(gio.exitCode(), 0) << directory.toStdString() << ": " << gio.readAllStandardError().toStdString();

        // gio does not wait for what it started.
        QFile started(record);
        for (int tries = 0; tries < 200 && !started.exists(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(started.open(QIODevice::ReadOnly)) << directory.toStdString() << ": not started";
        EXPECT_EQ(QString::fromUtf8(started.readAll()), program);

        ASSERT_TRUE(item.unregisterItem());
        EXPECT_FALSE(QFile::exists(item.entryPath()));
        EXPECT_FALSE(item.isEnabled());
    }
    qunsetenv("XDG_CONFIG_HOME");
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
