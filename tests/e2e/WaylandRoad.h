#pragma once

// What every whole-road test on a Wayland compositor starts from: the road's
// home (past the first run, a stand-in key in the session's keyring, the DeepL
// stand-in), the editor and the program started into it, both stopped
// afterwards.
#include "RoadHome.h"
#include "SwaySession.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace parlivo::test {

class WaylandRoad : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(road.prepare("e2e"), ""); }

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

    // mousepad on Wayland with `text`.
    void startEditor(const QByteArray& text)
    {
        editorFile = road.startWaylandEditor(editor, text);
        ASSERT_FALSE(editorFile.isEmpty()) << "mousepad did not start";
    }

    // The built program, or the copy of it at `path`, with `arguments`, its
    // output as `channels` says, and `settings` added to its environment.
    void startProgram(const QStringList& arguments, QProcess::ProcessChannelMode channels,
        std::initializer_list<std::pair<QString, QString>> settings = {}, const QString& path = PARLIVO_PROGRAM)
    {
        auto environment = road.programEnvironment();
        for (const auto& [name, value] : settings)
            environment.insert(name, value);
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(channels);
        program.start(path, arguments);
        ASSERT_TRUE(program.waitForStarted(5000));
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

    static QByteArray clipboardText() { return runTool("wl-paste", {"--no-newline"}).out; }

    RoadHome road;
    QProcess editor;
    QProcess program;
    QString editorFile;
};

} // namespace parlivo::test
