// The usage line against the DeepL stand-in over real TLS, through libcurl and
// Qt's main queue, as the running program has them.
#include "settings/SettingsForm.h"

#include "MemorySecretStore.h"
#include "MemoryUserDefaults.h"
#include "ScopedServices.h"
#include "StandinProcess.h"
#include "TestConstants.h"
#include "platform/core/CurlTransport.h"
#include "platform/qt/QtMainQueue.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <vector>

using parlivo::HttpRequest;
using parlivo::HttpResponse;
using parlivo::HttpTransport;
using parlivo::SettingsForm;
using namespace parlivo::test;
using nlohmann::json;

namespace {

const std::string freeKey = "usage-key:fx";
const std::string proKey = "usage-pro-key";
const std::string spentKey = "usage-spent:fx";
constexpr int answerWithinMs = 20000;

// Counts the answers that have been handed on, so a test can wait for an
// answer whose receiver is gone.
class CountingTransport final : public HttpTransport {
public:
    explicit CountingTransport(HttpTransport& inner)
        : inner_(inner)
    {
    }
    void send(HttpRequest request, Completion completion) override
    {
        inner_.send(std::move(request), [this, completion = std::move(completion)](HttpResponse response) {
            completion(std::move(response));
            ++answered;
        });
    }
    void warmUp(const std::string& host) override { inner_.warmUp(host); }
    std::atomic<int> answered{0};

private:
    HttpTransport& inner_;
};

json usageBody(long count, long limit)
{
    return {{"character_count", count}, {"character_limit", limit}};
}

class UsageStandinTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Locales built for the tests at build time; a fresh system has only C and POSIX.
        setenv("LOCPATH", PARLIVO_TEST_LOCALES, 1);
        // The stand-in listens on the loopback: no proxy of the machine's may stand between.
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        standin = new StandinProcess({.keys = {freeKey, proKey}, .exhaustedKeys = {spentKey}});
    }
    static void TearDownTestSuite()
    {
        delete standin;
        standin = nullptr;
    }

    void SetUp() override
    {
        installed->config.deeplFreeHost = standin->host();
        installed->config.deeplProHost = standin->host();
        installed->config.extraCaFile = standin->caFile();
        curl = std::make_unique<parlivo::CurlTransport>(installed->config);
        counting = std::make_unique<CountingTransport>(*curl);
        installed->http = counting.get();
        installed->mainQueue = &mainQueue;
        installed->userDefaults = &defaults;
        installed->secretStore = &keys;
        ASSERT_TRUE(std::setlocale(LC_NUMERIC, "en_US.UTF-8")) << "the test locales are missing";
    }

    void TearDown() override
    {
        std::setlocale(LC_NUMERIC, "C");
        curl.reset();
    }

    // The form's usage line once the answer is in.
    std::string refreshAndWait(SettingsForm& form)
    {
        const int before = counting->answered;
        std::vector<std::string> shown;
        form.onUsageChange = [&] { shown.push_back(form.usageText()); };
        form.refreshUsage();
        EXPECT_TRUE(QTest::qWaitFor([&] { return counting->answered > before && shown.size() == 2; }, answerWithinMs));
        // The key comes from the keyring first, then the line waits for DeepL.
        EXPECT_EQ(shown.empty() ? "" : shown.front(), "Checking…");
        form.onUsageChange = nullptr;
        return form.usageText();
    }

    std::string usageFor(const std::string& key, const std::optional<json>& script = std::nullopt)
    {
        keys.items[keyItem] = key;
        if (script)
            standin->scriptNext(*script);
        SettingsForm form;
        return refreshAndWait(form);
    }

    static inline StandinProcess* standin = nullptr;
    ScopedServices installed;
    parlivo::QtMainQueue mainQueue;
    MemoryUserDefaults defaults;
    MemorySecretStore keys;
    std::unique_ptr<parlivo::CurlTransport> curl;
    std::unique_ptr<CountingTransport> counting;
};

} // namespace

TEST_F(UsageStandinTest, ShowsTheAllowanceOfTheStoredKey)
{
    EXPECT_EQ(usageFor(freeKey), "500,000 of 500,000 characters left");
    const json sent = standin->lastRequest();
    EXPECT_EQ(sent["method"], "GET");
    EXPECT_EQ(sent["target"], "/v2/usage");
    EXPECT_EQ(sent["headers"]["Authorization"], "DeepL-Auth-Key " + freeKey);
    EXPECT_EQ(sent["body"], "");

    EXPECT_EQ(usageFor(proKey), "500,000 of 500,000 characters left");
    EXPECT_EQ(standin->lastRequest()["headers"]["Authorization"], "DeepL-Auth-Key " + proKey);
    EXPECT_EQ(usageFor(spentKey), "0 of 500,000 characters left");
    EXPECT_EQ(usageFor(freeKey, json{{"body", usageBody(750000, 500000)}}), "0 of 500,000 characters left");
}

TEST_F(UsageStandinTest, FailuresEndInOneOfTheTwoTexts)
{
    const std::string rejected = "DeepL didn't accept this key";
    const std::string unreachable = "Couldn't reach DeepL";
    struct Case {
        const char* name;
        std::string key;
        std::optional<json> script;
        std::string text;
    };
    const Case cases[] = {
        {"unknown key", "not-a-known-key", std::nullopt, rejected},
        {"403 with numbers", freeKey, json{{"status", 403}, {"body", usageBody(100, 1000)}},
            "900 of 1,000 characters left"},
        {"403 with a message", freeKey, json{{"status", 403}, {"body", {{"message", "Forbidden"}}}}, rejected},
        {"403 without a body", freeKey, json{{"status", 403}, {"body", ""}}, rejected},
        {"456", freeKey, json{{"status", 456}, {"body", {{"message", "Quota Exceeded"}}}}, unreachable},
        {"500", freeKey, json{{"status", 500}, {"body", "Internal error"}, {"content_type", "text/plain"}},
            unreachable},
        {"count as a string", freeKey, json{{"body", {{"character_count", "5"}, {"character_limit", 500000}}}},
            unreachable},
        {"count only", freeKey, json{{"body", {{"character_count", 5}}}}, unreachable},
        {"body cut short", freeKey, json{{"body", usageBody(0, 500000)}, {"cut_after_bytes", 10}}, unreachable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(usageFor(c.key, c.script), c.text);
    }
}

TEST_F(UsageStandinTest, NoServerIsUnreachable)
{
    installed->config.deeplProHost = "127.0.0.1:1";
    EXPECT_EQ(usageFor(proKey), "Couldn't reach DeepL");
}

TEST_F(UsageStandinTest, WithoutAKeyNothingIsSent)
{
    keys.items[keyItem] = freeKey;
    usageFor(freeKey);
    const json before = standin->lastRequest();

    keys.items.clear();
    SettingsForm form;
    form.refreshUsage();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.usageText() == "Add a key to see your allowance"; }, answerWithinMs));
    keys.items[keyItem] = "";
    int changes = 0;
    form.onUsageChange = [&changes] { ++changes; };
    form.refreshUsage();
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes == 1; }, answerWithinMs));
    EXPECT_EQ(form.usageText(), "Add a key to see your allowance");
    EXPECT_EQ(standin->lastRequest(), before);
    EXPECT_EQ(counting->answered, 1);
}

TEST_F(UsageStandinTest, AnAnswerAfterTheFormIsGoneDoesNothing)
{
    keys.items[keyItem] = freeKey;
    standin->scriptNext({{"delay_ms", 300}});
    std::vector<std::string> shown;
    auto form = std::make_unique<SettingsForm>();
    form->onUsageChange = [&shown, &form] { shown.push_back(form->usageText()); };
    form->refreshUsage();
    // Gone once the request is out, before its answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, answerWithinMs));
    form.reset();

    ASSERT_TRUE(QTest::qWaitFor([&] { return counting->answered == 1; }, answerWithinMs));
    QCoreApplication::processEvents(); // runs the queued step, which finds no form
    EXPECT_EQ(shown, std::vector<std::string>{"Checking…"});
}

TEST_F(UsageStandinTest, OverlappingQueriesEndWithTheAnswerThatArrivedLast)
{
    keys.items[keyItem] = freeKey;
    const json before = standin->lastRequest();
    standin->scriptNext({{"delay_ms", 500}, {"body", usageBody(1, 10)}});
    standin->scriptNext({{"body", usageBody(2, 10)}});
    SettingsForm form;
    std::vector<std::string> shown;
    form.onUsageChange = [&] { shown.push_back(form.usageText()); };

    form.refreshUsage();
    // The first query must hold the slow answer before the second is sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return standin->lastRequest() != before; }, answerWithinMs));
    form.refreshUsage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counting->answered == 2 && shown.size() == 4; }, answerWithinMs));
    EXPECT_EQ(shown,
        (std::vector<std::string>{"Checking…", "Checking…", "8 of 10 characters left", "9 of 10 characters left"}));
    EXPECT_EQ(form.usageText(), "9 of 10 characters left");
}

TEST_F(UsageStandinTest, TheAllowanceIsWrittenInTheUsersNumericLocale)
{
    struct Case {
        const char* locale;
        std::string text;
    };
    const Case cases[] = {
        {"en_US.UTF-8", "998,766 of 1,000,000 characters left"},
        {"de_DE.UTF-8", "998.766 of 1.000.000 characters left"},
        {"cs_CZ.UTF-8", "998\u00A0766 of 1\u00A0000\u00A0000 characters left"},
        {"C", "998766 of 1000000 characters left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Only LC_NUMERIC changes: ICU's own default locale would not follow it.
        ASSERT_TRUE(std::setlocale(LC_NUMERIC, c.locale));
        EXPECT_EQ(usageFor(freeKey, json{{"body", usageBody(1234, 1000000)}}), c.text);
    }
}
