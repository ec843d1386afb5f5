// The glossary calls of the settings against the DeepL stand-in over real
// TLS, through libcurl and Qt's main queue, as the running program has them.
#include "translation/GlossaryClient.h"

#include "MemorySecretStore.h"
#include "MemoryUserDefaults.h"
#include "ScopedServices.h"
#include "StandinProcess.h"
#include "TestConstants.h"
#include "platform/core/CurlTransport.h"
#include "platform/qt/QtMainQueue.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

using parlivo::GlossaryInfo;
using namespace parlivo::test;

namespace {

const std::string glossaryKey = "glossary-key:fx";
constexpr int answerWithinMs = 20000;

class GlossaryStandinTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The stand-in listens on the loopback: no proxy of the machine's may stand between.
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        standin = new StandinProcess({.keys = {glossaryKey}, .exhaustedKeys = {}});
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
        installed->http = curl.get();
        installed->mainQueue = &mainQueue;
        installed->userDefaults = &defaults;
        installed->secretStore = &keys;
        keys.items[keyItem] = glossaryKey;
    }

    void TearDown() override { curl.reset(); }

    // Runs one call and waits for what it hands to its completion.
    template <typename Outcome, typename Call> Outcome waitFor(Call call)
    {
        std::optional<Outcome> outcome;
        call([&outcome](Outcome answer) { outcome = std::move(answer); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, answerWithinMs));
        return outcome.value_or(Outcome{});
    }

    static inline StandinProcess* standin = nullptr;
    ScopedServices installed;
    parlivo::QtMainQueue mainQueue;
    MemoryUserDefaults defaults;
    MemorySecretStore keys;
    std::unique_ptr<parlivo::CurlTransport> curl;
};

} // namespace

TEST_F(GlossaryStandinTest, AGlossaryIsMadeListedReadAndDeleted)
{
    const auto made = waitFor<parlivo::GlossaryOutcome>([](auto done) {
        parlivo::createGlossary("Terms", "DE", "EN-GB", {{"Karte", "card"}, {"Auswahl, Text", "selection"}}, done);
    });
    ASSERT_FALSE(made.error) << *made.error;
    ASSERT_TRUE(made.glossary);
    EXPECT_EQ(made.glossary->name, "Terms");
    EXPECT_EQ(parlivo::glossaryPairText(*made.glossary), "DE → EN");
    EXPECT_EQ(made.glossary->entryCount, 2);
    const std::string id = made.glossary->id;

    const auto listed = waitFor<parlivo::GlossaryListOutcome>([](auto done) { parlivo::listGlossaries(done); });
    EXPECT_FALSE(listed.error);
    EXPECT_EQ(listed.glossaries, std::vector<GlossaryInfo>{*made.glossary});

    const auto entries
        = waitFor<parlivo::GlossaryEntriesOutcome>([&id](auto done) { parlivo::glossaryEntries(id, done); });
    EXPECT_EQ(entries.entries, (parlivo::GlossaryTerms{{"Karte", "card"}, {"Auswahl, Text", "selection"}}));

    EXPECT_EQ(
        waitFor<std::optional<std::string>>([&id](auto done) { parlivo::deleteGlossary(id, done); }), std::nullopt);
    EXPECT_EQ(waitFor<std::optional<std::string>>([&id](auto done) { parlivo::deleteGlossary(id, done); }),
        "Glossary not found.");
    EXPECT_EQ(waitFor<parlivo::GlossaryEntriesOutcome>([&id](auto done) { parlivo::glossaryEntries(id, done); }).error,
        "Glossary not found.");
    EXPECT_TRUE(
        waitFor<parlivo::GlossaryListOutcome>([](auto done) { parlivo::listGlossaries(done); }).glossaries.empty());
}

TEST_F(GlossaryStandinTest, DeepLsRefusalsComeBackInItsWords)
{
    EXPECT_EQ(waitFor<parlivo::GlossaryOutcome>([](auto done) {
        parlivo::createGlossary("Hindi", "EN", "HI", {{"card", "x"}}, done);
    }).error,
        "Unsupported glossary source and target language pair");
    keys.items[keyItem] = "not-an-account:fx";
    EXPECT_EQ(waitFor<parlivo::GlossaryListOutcome>([](auto done) { parlivo::listGlossaries(done); }).error,
        "DeepL rejected the API key.");
    keys.items.clear();
    EXPECT_EQ(waitFor<parlivo::GlossaryListOutcome>([](auto done) { parlivo::listGlossaries(done); }).error,
        "Add your DeepL API key in Parlivo → Settings…");
}
