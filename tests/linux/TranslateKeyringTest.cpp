// A translation over the real keyring and the DeepL stand-in: a keyring daemon
// that stops answering holds up the translation, never the thread that asked.
#include "FakeLanguageRecognizer.h"
#include "KeyringSession.h"
#include "MemoryUserDefaults.h"
#include "Polling.h"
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

// What one press's key read did: what it reported, in order, and the
// messages it sent to the keyring.
struct PressRead {
    std::vector<std::string> steps; // "checked <state>", then "fetched <key>"
    std::vector<std::string> calls;
};

std::string stateName(StoredKey::State state)
{
    switch (state) {
    case StoredKey::State::Found:
        return "found";
    case StoredKey::State::Absent:
        return "absent";
    case StoredKey::State::Locked:
        return "locked";
    case StoredKey::State::NoAnswer:
        return "no answer";
    }
    return "?";
}

// The check answers from the search alone, and the secret comes over the bus
// once a press, only when there is one; a press without a key fetches nothing.
TEST_F(TranslationKeyring, APressChecksWithASearchAndFetchesTheSecretOnce)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> steps;
        long fetches; // GetSecrets messages
    };
    const std::string legacyService = "deepl-translate";
    const Case cases[] = {
        {"stored key", [] {}, {"checked found", "fetched " + key}, 1},
        {"no key",
            [&] {
                ASSERT_TRUE(saveDeepLKey(""));
                secretToolClear(legacyService);
            },
            {"checked absent"}, 0},
        {"only an older version's key",
            [&] {
                ASSERT_TRUE(saveDeepLKey(""));
                ASSERT_TRUE(secretToolStore(legacyService, "someone", "legacy:fx"));
            },
            {"checked found", "fetched legacy:fx"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        store.warmUp();
        PressRead read;
        read.calls = methodCallsDuring([&] {
            bool ended = false;
            readPressKey(
                [&](StoredKey::State state) {
                    read.steps.push_back("checked " + stateName(state));
                    ended = state != StoredKey::State::Found;
                },
                [&](const HeldKey& held) {
                    read.steps.push_back("fetched " + held->key);
                    ended = true;
                });
            ASSERT_TRUE(spinUntil([&] { return ended; }, std::chrono::seconds(5)));
            // Anything more would come with the next message.
            spinFor(std::chrono::milliseconds(50));
        });
        EXPECT_EQ(read.steps, c.steps);
        EXPECT_EQ(std::count(read.calls.begin(), read.calls.end(), "GetSecrets"), c.fetches);
        EXPECT_NE(std::find(read.calls.begin(), read.calls.end(), "SearchItems"), read.calls.end());
    }
    secretToolClear(legacyService);
    ASSERT_TRUE(saveDeepLKey(key));
}

} // namespace
} // namespace parlivo::test
