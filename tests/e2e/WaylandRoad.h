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

    QTemporaryDir home;
    std::string key;
    std::unique_ptr<StandinProcess> standin;
    QProcess editor;
    QProcess program;
};

} // namespace parlivo::test
