#include "translation/GlossaryClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using parlivo::GlossaryInfo;
using parlivo::HttpResponse;

namespace {

parlivo::Config testConfig()
{
    parlivo::Config config;
    config.deeplFreeHost = "free.example";
    config.deeplProHost = "pro.example";
    return config;
}

} // namespace

TEST(GlossaryClientTest, RequestsGoToTheKeysHostWithTheIdAsOnePathSegment)
{
    const auto config = testConfig();
    const auto list = parlivo::buildGlossaryListRequest("k:fx", config);
    EXPECT_EQ(list.method, "GET");
    EXPECT_EQ(list.url, "https://free.example/v2/glossaries");
    EXPECT_EQ(list.headers.at(0), (std::pair<std::string, std::string>{"Authorization", "DeepL-Auth-Key k:fx"}));

    const auto entries = parlivo::buildGlossaryEntriesRequest("pro", config, "def3a26b-3e84");
    EXPECT_EQ(entries.url, "https://pro.example/v2/glossaries/def3a26b-3e84/entries");
    EXPECT_EQ(entries.headers.at(1), (std::pair<std::string, std::string>{"Accept", "text/tab-separated-values"}));

    // A stored id is outside input: it cannot walk to another endpoint or add a query.
    const auto removed = parlivo::buildGlossaryDeleteRequest("pro", config, "../usage?x=1#y");
    EXPECT_EQ(removed.method, "DELETE");
    EXPECT_EQ(removed.url, "https://pro.example/v2/glossaries/..%2Fusage%3Fx%3D1%23y");

    const auto created = parlivo::buildGlossaryCreateRequest(
        "k:fx", config, "Terms", "en-GB", "de", {{"Hello, world", "Hallo"}, {"card", "Karte"}});
    EXPECT_EQ(created.method, "POST");
    EXPECT_EQ(created.url, "https://free.example/v2/glossaries");
    EXPECT_EQ(nlohmann::json::parse(created.body),
        (nlohmann::json{{"name", "Terms"}, {"source_lang", "EN"}, {"target_lang", "DE"},
            {"entries", "Hello, world\tHallo\ncard\tKarte\n"}, {"entries_format", "tsv"}}));
}

TEST(GlossaryClientTest, RepliesAreReadAndEveryFailureHasWords)
{
    const auto listed = parlivo::interpretGlossaryList({std::nullopt, 200,
        R"({"glossaries":[{"glossary_id":"g1","name":"Terms","ready":true,"source_lang":"en","target_lang":"de",)"
        R"("creation_time":"2021-08-03T14:16:18.329Z","entry_count":2},{"name":"no id"},)"
        R"({"glossary_id":"g2","name":"Back","source_lang":"de","target_lang":"en","entry_count":1}]})"});
    EXPECT_FALSE(listed.error);
    EXPECT_EQ(
        listed.glossaries, (std::vector<GlossaryInfo>{{"g1", "Terms", "en", "de", 2}, {"g2", "Back", "de", "en", 1}}));

    EXPECT_EQ(parlivo::interpretGlossaryList({std::nullopt, 403, ""}).error, "DeepL rejected the API key.");
    EXPECT_EQ(parlivo::interpretGlossaryList({std::nullopt, 200, "[]"}).error, "Bad response from DeepL (HTTP 200).");
    EXPECT_EQ(parlivo::interpretCreatedGlossary(
                  {std::nullopt, 400, R"({"message":"Unsupported glossary source and target language pair"})"})
                  .error,
        "Unsupported glossary source and target language pair");
    EXPECT_EQ(parlivo::interpretCreatedGlossary(
                  {std::nullopt, 201,
                      R"({"glossary_id":"g3","name":"N","source_lang":"en","target_lang":"ja","entry_count":7})"})
                  .glossary,
        (GlossaryInfo{"g3", "N", "en", "ja", 7}));
    const auto entries = parlivo::interpretGlossaryEntries({std::nullopt, 200, "Hello\tHallo\ncard\tKarte\n"});
    EXPECT_EQ(entries.entries, (parlivo::GlossaryTerms{{"Hello", "Hallo"}, {"card", "Karte"}}));
    EXPECT_EQ(parlivo::interpretGlossaryEntries({std::nullopt, 404, R"({"message":"Glossary not found."})"}).error,
        "Glossary not found.");
    EXPECT_EQ(parlivo::interpretGlossaryDeleted({std::nullopt, 204, ""}), std::nullopt);
    EXPECT_EQ(parlivo::interpretGlossaryDeleted({std::nullopt, 456, ""}), "DeepL monthly quota used up.");
}

TEST(GlossaryClientTest, AnEnglishOrPortugueseGlossaryServesEitherVariant)
{
    const GlossaryInfo enDe{"g", "n", "en", "de", 1};
    EXPECT_TRUE(parlivo::glossaryServes(enDe, "EN-GB", "DE"));
    EXPECT_FALSE(parlivo::glossaryServes(enDe, "DE", "EN-US"));
    EXPECT_TRUE(parlivo::glossaryServes({"g", "n", "de", "pt", 1}, "de", "PT-BR"));
    EXPECT_EQ(parlivo::glossaryPairText(enDe), "EN → DE");
}
