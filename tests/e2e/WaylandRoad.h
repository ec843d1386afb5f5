#pragma once

// What every whole-road test on a Wayland compositor starts from: a home of
// its own past the first run, a stand-in key in the session's keyring and
// the DeepL stand-in; the program and the editor stopped afterwards.
#include "StandinProcess.h"
#include "SwaySession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace parlivo::test {

class WaylandRoad : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        key = QString("e2e-%1:fx").arg(QRandomGenerator::system()->generate64(), 0, 16).toStdString();
        standin = std::make_unique<StandinProcess>(StandinProcess::Accounts{{key}, {}});
        ASSERT_EQ(runTool("secret-tool",
                      {"store", "--label=Parlivo", "service", "com.tavrinor.Parlivo.deepl", "account", "default"},
                      QByteArray::fromStdString(key))
                      .exitCode,
            0)
            << "the keyring took no key";
        // Past the first run: the welcome would stand in front of everything.
        ASSERT_TRUE(QDir().mkpath(home.filePath("config/Tavrinor")));
        QFile settings(home.filePath("config/Tavrinor/Parlivo.conf"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nonboarded=true\n");
    }

    void TearDown() override
    {
        for (QProcess* process : {&program, &editor}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(2000);
        }
    }

    // mousepad on Wayland with `text` in a file of its own, in a home of
    // its own: a killed mousepad would otherwise ask the next one to
    // restore its session.
    void startEditor(const QByteArray& text)
    {
        editorFile = home.filePath("note.txt");
        QFile file(editorFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.filePath("editor"));
        environment.insert("NO_AT_BRIDGE", "1");
        environment.insert("GDK_BACKEND", "wayland");
        editor.setProcessEnvironment(environment);
        editor.setStandardErrorFile(QProcess::nullDevice());
        editor.start("mousepad", {"--disable-server", editorFile});
        ASSERT_TRUE(editor.waitForStarted(5000));
    }

    // The editor's file once it holds `expected` (after a save), or what it
    // holds after five seconds.
    QString editorFileOnceItHolds(const QString& expected)
    {
        QString text;
        spinUntil(
            [&] {
                QFile file(editorFile);
                text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
                return text.trimmed() == expected;
            },
            std::chrono::seconds(5));
        return text;
    }

    QTemporaryDir home;
    std::string key;
    std::unique_ptr<StandinProcess> standin;
    QProcess editor;
    QProcess program;
    QString editorFile;
};

} // namespace parlivo::test
