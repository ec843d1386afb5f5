// A translation over the real keyring and the DeepL stand-in: a keyring daemon
// that stops answering holds up the translation, never the thread that asked.
#include "FakeLanguageRecognizer.h"
#include "KeyringSession.h"
#include "MemoryUserDefaults.h"
#include "ScopedServices.h"
#include "StandinProcess.h"
#include "platform/core/CurlTransport.h"
#include "platform/core/LibsecretStore.h"
#include "platform/qt/QtMainQueue.h"
#include "translation/KeyStore.h"
#include "translation/Translate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iostream>

namespace parlivo::test {
namespace {

const std::string key = "keyring-translation:fx";

struct Outcome {
    std::optional<std::string> translation;
    std::optional<std::string> error;
};

// How one translation went, seen from the main thread.
struct TimedRun {
    double callSeconds = 0; // from the call until translateSmart returned
    double doneSeconds = 0; // from the call until the outcome was on the main thread
    double longestStall = 0; // the longest the main thread went without running a 10 ms timer
    std::optional<Outcome> outcome;
};

class TranslationKeyring : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(inKeyringSession()) << "run through scripts/with-keyring";
        installed->config.deeplFreeHost = standin.host();
        installed->config.deeplProHost = standin.host();
        installed->config.extraCaFile = standin.caFile();
        http.emplace(installed->config);
        installed->mainQueue = &mainQueue;
        installed->userDefaults = &defaults;
        installed->secretStore = &store;
        installed->languageRecognizer = &recognizer;
        installed->http = &*http;
        recognizer.otherwise = "de";
        ASSERT_TRUE(saveDeepLKey(key));
    }

    // Translates `text` from a task of the running event loop, as a press does,
    // with a 10 ms timer beside it to show when the main thread was held.
    TimedRun translate(const std::string& text)
    {
        TimedRun run;
        std::atomic<bool> arrived = false;
        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        QTimer tick;
        qint64 lastTick = clock.nsecsElapsed();
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            run.longestStall = std::max(run.longestStall, static_cast<double>(now - lastTick) / 1e9);
            lastTick = now;
            if (arrived || now > 20'000'000'000)
                loop.quit();
        });
        tick.start(10);
        qint64 asked = 0;
        mainQueue.asyncAfter(std::chrono::milliseconds(50), [&] {
            asked = clock.nsecsElapsed();
            translateSmart(text,
                [&](const std::optional<std::string>& translation, const std::string&, const std::string&,
                    const std::optional<std::string>& error, const std::optional<std::string>&) {
                    mainQueue.async([&, translation, error] {
                        run.outcome = Outcome{translation, error};
                        run.doneSeconds = static_cast<double>(clock.nsecsElapsed() - asked) / 1e9;
                        arrived = true;
                    });
                });
            run.callSeconds = static_cast<double>(clock.nsecsElapsed() - asked) / 1e9;
        });
        loop.exec();
        return run;
    }

    int argc = 1;
    char name[8] = "test";
    char* argv[2] = {name, nullptr};
    QCoreApplication application{argc, argv};
    StandinProcess standin{{.keys = {key}, .exhaustedKeys = {}}};
    QtMainQueue mainQueue;
    MemoryUserDefaults defaults;
    LibsecretStore store;
    FakeLanguageRecognizer recognizer;
    std::optional<CurlTransport> http;
    ScopedServices installed;
};

TEST_F(TranslationKeyring, AStoppedDaemonHoldsUpTheTranslationButNeverTheMainThread)
{
    // The press's own check has opened the session and found the key; the
    // daemon stops before the request reads it again.
    ASSERT_EQ(readDeepLKey(), key);
    const pid_t daemon = keyringDaemonPid();
    ASSERT_GT(daemon, 0);
    TimedRun stalled;
    {
        StoppedDaemon stopped(daemon);
        stalled = translate("Guten Morgen");
    }
    std::cout << "daemon stopped: translateSmart returned after " << stalled.callSeconds << " s, outcome after "
              << stalled.doneSeconds << " s, longest stall of the main thread " << stalled.longestStall << " s\n";
    ASSERT_TRUE(stalled.outcome) << "no outcome within 20 s";
    EXPECT_EQ(stalled.outcome->translation, std::nullopt);
    EXPECT_EQ(stalled.outcome->error,
        "The keyring did not answer, so the DeepL API key could not be read. Try again in a moment.");
    EXPECT_LT(stalled.callSeconds, 0.1);
    EXPECT_LT(stalled.longestStall, 0.5);
    // The read gave up at its deadline, not at D-Bus's own 25 s.
    EXPECT_GT(stalled.doneSeconds, 1.0);
    EXPECT_LT(stalled.doneSeconds, 5.0);
    EXPECT_TRUE(standin.lastRequest().empty()) << "nothing was sent without the key";

    // The daemon answers again, and so does the next translation.
    const TimedRun after = translate("Guten Morgen");
    ASSERT_TRUE(after.outcome);
    EXPECT_EQ(after.outcome->translation, "Good morning");
    EXPECT_EQ(after.outcome->error, std::nullopt);
}

} // namespace
} // namespace parlivo::test
