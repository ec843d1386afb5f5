#include "translation/Translate.h"

#include "Doubles.h"
#include "TestConstants.h"
#include "translation/Prefs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <thread>

using parlivo::HttpResponse;
using parlivo::translateSmart;
using namespace parlivo::test;

namespace {

struct Delivered {
    int calls = 0;
    std::optional<std::string> translation;
    std::string sourceName;
    std::string target;
    std::optional<std::string> error;
    std::optional<std::string> notice;
    std::thread::id thread;
};

class TranslateTest : public testing::Test, protected Doubles {
protected:
    void SetUp() override
    {
        installAll();
        keys.items[keyItem] = "k:fx";
    }

    void translate(const std::string& text)
    {
        translateSmart(text, intoDelivered());
        // The key is read by a keyring job, which hands it over on the main queue.
        queue.runUntilIdle();
    }

    // A completion that writes what it is given, and on which thread, into `delivered`.
    parlivo::SmartTranslateCompletion intoDelivered()
    {
        return [this](std::optional<std::string> translation, std::string sourceName, std::string target,
                   std::optional<std::string> error, std::optional<std::string> notice) {
            ++delivered.calls;
            delivered.notice = std::move(notice);
            delivered.translation = std::move(translation);
            delivered.sourceName = std::move(sourceName);
            delivered.target = std::move(target);
            delivered.error = std::move(error);
            delivered.thread = std::this_thread::get_id();
        };
    }

    std::string sentTarget(std::size_t request = 0) const
    {
        return nlohmann::json::parse(http.requests.at(request).body).at("target_lang");
    }

    Delivered delivered;
};

} // namespace

TEST_F(TranslateTest, ChoosesTheTargetByComparingLanguageBases)
{
    struct Case {
        const char* home;
        const char* other;
        std::optional<std::string> recognised;
        const char* target;
    };
    const Case cases[] = {
        {"EN-US", "CS", "en", "CS"}, {"EN-US", "CS", "de", "EN-US"},
        {"EN-GB", "CS", "en-US", "CS"}, // any English is home-language text
        {"DE-CH", "FR", "de", "FR"}, {"PT-BR", "EN-US", "pt-PT", "EN-US"}, {"ZH-HANT", "EN-GB", "zh-Hant", "EN-GB"},
        {"ZH-HANS", "EN-GB", "ja", "ZH-HANS"},
        {"EN-US", "CS", std::nullopt, "CS"}, // nothing recognised: treated as home
        {"de", "CS", "DE", "CS"}, // letter case does not matter
        {"IT", "IT", "en", "IT"}, {"IT", "IT", "it", "IT"},
        {"x-custom", "CS", "fr", "x-custom"}, // targets are passed on unchecked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.home) + " / " + c.other + " / " + c.recognised.value_or("none"));
        defaults.setString("homeLang", c.home);
        defaults.setString("otherLang", c.other);
        recognizer.otherwise = c.recognised;
        http.requests.clear();
        translate("some text");
        ASSERT_EQ(http.requests.size(), 1u);
        EXPECT_EQ(sentTarget(), c.target);
        http.respond({std::nullopt, 500, "{}"});
        EXPECT_EQ(delivered.target, c.target);
    }
}

TEST_F(TranslateTest, DefaultsSendEnglishToCzechAndTheRestToEnglish)
{
    recognizer.answers = {{"Hello there", "en"}, {"Guten Tag", "de"}};
    translate("Hello there");
    translate("Guten Tag");
    ASSERT_EQ(http.requests.size(), 2u);
    EXPECT_EQ(sentTarget(0), "CS");
    EXPECT_EQ(sentTarget(1), "EN-US");
    EXPECT_EQ(recognizer.texts, (std::vector<std::string>{"Hello there", "Guten Tag"}));
}

TEST_F(TranslateTest, SendsTheTextUntrimmedWithTheStoredKey)
{
    recognizer.otherwise = "de";
    translate("  Guten Tag \n");
    ASSERT_EQ(http.requests.size(), 1u);
    const auto& request = http.requests[0];
    EXPECT_EQ(request.url, "https://free.test/v2/translate");
    EXPECT_EQ(nlohmann::json::parse(request.body).at("text"), nlohmann::json::array({"  Guten Tag \n"}));
    EXPECT_EQ(request.headers.at(0), (std::pair<std::string, std::string>{"Authorization", "DeepL-Auth-Key k:fx"}));
    EXPECT_EQ(recognizer.texts, std::vector<std::string>{"  Guten Tag \n"});
}

TEST_F(TranslateTest, SuccessNamesTheDetectedSourceOnTheTransportThread)
{
    recognizer.otherwise = "de";
    translate("Guten Tag");
    EXPECT_EQ(delivered.calls, 0);
    http.respond({std::nullopt, 200, R"({"translations":[{"detected_source_language":"DE","text":"Good day"}]})"});
    EXPECT_EQ(delivered.calls, 1);
    EXPECT_EQ(delivered.translation, "Good day");
    EXPECT_EQ(delivered.sourceName, "German");
    EXPECT_EQ(delivered.target, "EN-US");
    EXPECT_EQ(delivered.error, std::nullopt);
    EXPECT_NE(delivered.thread, std::this_thread::get_id());
}

TEST_F(TranslateTest, SourceIsAutoWhenDeepLNamesNone)
{
    struct Case {
        const char* name;
        HttpResponse response;
        std::optional<std::string> translation;
        std::optional<std::string> error;
    };
    const Case cases[] = {
        {"success without source", {std::nullopt, 200, R"({"translations":[{"text":"Ahoj"}]})"}, "Ahoj", std::nullopt},
        {"source not a string",
            {std::nullopt, 200, R"({"translations":[{"text":"Ahoj","detected_source_language":1}]})"}, "Ahoj",
            std::nullopt},
        {"quota", {std::nullopt, 456, R"({"message":"Quota Exceeded"})"}, std::nullopt, "DeepL monthly quota used up."},
        {"transport error", {"Operation timed out after 10000 milliseconds with 0 bytes received", 0, ""}, std::nullopt,
            "Operation timed out after 10000 milliseconds with 0 bytes received"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delivered = {};
        translate("Hello");
        http.respond(c.response);
        EXPECT_EQ(delivered.calls, 1);
        EXPECT_EQ(delivered.translation, c.translation);
        EXPECT_EQ(delivered.sourceName, "Auto");
        EXPECT_EQ(delivered.target, "CS");
        EXPECT_EQ(delivered.error, c.error);
        EXPECT_NE(delivered.thread, std::this_thread::get_id());
    }
}

TEST_F(TranslateTest, UnknownDetectedCodeIsShownAsSent)
{
    recognizer.otherwise = "fr";
    translate("Bonjour");
    http.respond({std::nullopt, 200, R"({"translations":[{"detected_source_language":"XQ","text":"t"}]})"});
    EXPECT_EQ(delivered.sourceName, "XQ");
}

// The key is read away from the call, and a key that could not be read is
// not taken for a missing one.
TEST_F(TranslateTest, AKeyThatCannotBeReadCompletesFromTheMainQueueAndSendsNothing)
{
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        bool locked;
        bool silent;
        const char* error;
    };
    const Case cases[] = {
        {"no key", std::nullopt, false, false, "Add your DeepL API key in Parlivo → Settings…"},
        {"an empty key", "", false, false, "Add your DeepL API key in Parlivo → Settings…"},
        {"a locked keyring", "k:fx", true, false,
            "Your keyring is locked, so the DeepL API key cannot be read. Unlock it, then try again."},
        {"a keyring that does not answer", "k:fx", false, true,
            "The keyring did not answer, so the DeepL API key could not be read. Try again in a moment."},
    };
    recognizer.otherwise = "de";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keys = MemorySecretStore();
        if (c.stored)
            keys.items[keyItem] = *c.stored;
        keys.locked = c.locked;
        keys.failFind = c.silent;
        delivered = {};
        translateSmart("Guten Tag", intoDelivered());
        EXPECT_EQ(keys.findCalls, 0) << "the keyring is not asked during the call";
        EXPECT_EQ(keys.submitted, 1);
        EXPECT_EQ(delivered.calls, 0);
        queue.runUntilIdle();
        EXPECT_EQ(delivered.calls, 1);
        EXPECT_EQ(delivered.translation, std::nullopt);
        EXPECT_EQ(delivered.sourceName, "Auto");
        EXPECT_EQ(delivered.target, "EN-US");
        EXPECT_EQ(delivered.error, c.error);
        EXPECT_EQ(delivered.thread, std::this_thread::get_id());
        EXPECT_TRUE(keys.unlockRequests.empty());
    }
    EXPECT_TRUE(http.requests.empty());
}

TEST_F(TranslateTest, KeyWithControlCharactersIsNeverSent)
{
    const std::string keysWithControls[] = {"k:fx\r\nX-Evil: 1", "k:fx\n", "\tk", "k\x7F", "k\u0085"};
    for (const auto& key : keysWithControls) {
        SCOPED_TRACE(testing::PrintToString(key));
        keys.items[keyItem] = key;
        delivered = {};
        translate("Hello");
        EXPECT_EQ(delivered.calls, 1);
        EXPECT_EQ(delivered.translation, std::nullopt);
        EXPECT_EQ(delivered.sourceName, "Auto");
        EXPECT_EQ(delivered.error,
            "Your DeepL API key contains a line break or another invisible control character. "
            "Paste it again in Parlivo → Settings…");
        EXPECT_EQ(delivered.thread, std::this_thread::get_id());
    }
    EXPECT_TRUE(http.requests.empty());
}

TEST_F(TranslateTest, ReadsTheKeyAndPreferencesAfreshForEveryRequest)
{
    recognizer.otherwise = "de";
    translate("one");
    keys.items[keyItem] = "pro-key";
    defaults.setString("homeLang", "FR");
    translate("two");
    ASSERT_EQ(http.requests.size(), 2u);
    EXPECT_EQ(http.requests[1].url, "https://pro.test/v2/translate");
    EXPECT_EQ(sentTarget(1), "FR");
}

TEST_F(TranslateTest, RequestsInFlightCompleteIndependently)
{
    std::vector<std::string> translations;
    for (const char* text : {"eins", "zwei"})
        translateSmart(text,
            [&](const std::optional<std::string>& translation, const std::string&, const std::string&,
                const std::optional<std::string>&,
                const std::optional<std::string>&) { translations.push_back(translation.value_or("-")); });
    queue.runUntilIdle();
    ASSERT_EQ(http.pendingCount(), 2u);
    http.respond({std::nullopt, 200, R"({"translations":[{"text":"one"}]})"});
    http.respond({std::nullopt, 403, ""});
    EXPECT_EQ(translations, (std::vector<std::string>{"one", "-"}));
}

namespace {

// A successful reply, naming the detected language when one is given.
HttpResponse translated(const std::string& text, const std::optional<std::string>& detected)
{
    nlohmann::json translation = {{"text", text}};
    if (detected)
        translation["detected_source_language"] = *detected;
    return {std::nullopt, 200, nlohmann::json{{"translations", {translation}}}.dump()};
}

} // namespace

TEST_F(TranslateTest, DeepLsDetectedLanguageCorrectsTheTargetWithOneMoreRequestAtMost)
{
    const HttpResponse quota{std::nullopt, 456, R"({"message":"Quota Exceeded"})"};
    struct Case {
        const char* name;
        const char* home;
        const char* other;
        std::optional<std::string> recognised;
        HttpResponse firstReply;
        std::vector<std::string> targets; // of every request sent, in order
        std::optional<HttpResponse> secondReply; // when a second request is expected
        std::optional<std::string> translation;
        const char* sourceName;
        std::optional<std::string> error;
    };
    const Case cases[] = {
        {"home text judged right", "EN-US", "CS", "en", translated("Ahoj", "EN"), {"CS"}, {}, "Ahoj", "English", {}},
        {"foreign text judged right", "EN-US", "CS", "de", translated("Hello", "DE"), {"EN-US"}, {}, "Hello", "German",
            {}},
        {"foreign text taken for home text", "EN-US", "CS", "en", translated("Ahoj", "DE"), {"CS", "EN-US"},
            translated("Hello", "DE"), "Hello", "German", {}},
        {"home text taken for foreign text", "EN-US", "CS", "nl", translated("Gift", "EN"), {"EN-US", "CS"},
            translated("Dar", "EN"), "Dar", "English", {}},
        {"no dominant language, foreign", "EN-US", "CS", std::nullopt, translated("Hi", "FR"), {"CS", "EN-US"},
            translated("Hi", "FR"), "Hi", "French", {}},
        {"no dominant language, home", "EN-US", "CS", std::nullopt, translated("Ahoj", "EN"), {"CS"}, {}, "Ahoj",
            "English", {}},
        {"regional home, DeepL names the base", "EN-GB", "CS", "en-US", translated("Ahoj", "EN"), {"CS"}, {}, "Ahoj",
            "English", {}},
        {"regional home taken for foreign", "EN-GB", "CS", "sco", translated("Ahoj", "EN"), {"EN-GB", "CS"},
            translated("Ahoj!", "EN"), "Ahoj!", "English", {}},
        {"regional foreign target", "PT-BR", "EN-US", "gl", translated("Hello", "PT"), {"PT-BR", "EN-US"},
            translated("Hello", "PT"), "Hello", "Portuguese", {}},
        {"detected code in lower case", "DE", "FR", "en", translated("Bonjour", "de"), {"DE", "FR"},
            translated("Bonjour", "DE"), "Bonjour", "German", {}},
        {"both languages the same", "IT", "IT", "en", translated("Ciao", "IT"), {"IT"}, {}, "Ciao", "Italian", {}},
        {"both languages the same, DeepL disagrees", "IT", "IT", "it", translated("Ciao", "EN"), {"IT"}, {}, "Ciao",
            "English", {}},
        {"DeepL names no language", "EN-US", "CS", "de", translated("Ahoj", std::nullopt), {"EN-US"}, {}, "Ahoj",
            "Auto", {}},
        {"DeepL names an empty language", "EN-US", "CS", "de", translated("Ahoj", ""), {"EN-US"}, {}, "Ahoj", "", {}},
        {"first request fails", "EN-US", "CS", "en", quota, {"CS"}, {}, {}, "Auto", "DeepL monthly quota used up."},
        {"second request fails", "EN-US", "CS", "en", translated("Ahoj", "DE"), {"CS", "EN-US"}, quota, {}, "Auto",
            "DeepL monthly quota used up."},
        {"second reply contradicts again", "EN-US", "CS", "en", translated("Ahoj", "DE"), {"CS", "EN-US"},
            translated("Hello", "EN"), "Hello", "English", {}},
        {"second reply names no language", "EN-US", "CS", "en", translated("Ahoj", "DE"), {"CS", "EN-US"},
            translated("Hello", std::nullopt), "Hello", "German", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        defaults.setString("homeLang", c.home);
        defaults.setString("otherLang", c.other);
        recognizer.otherwise = c.recognised;
        http.requests.clear();
        delivered = {};

        translate("  some text\n");
        http.respond(c.firstReply);
        if (c.secondReply) {
            // The caller hears nothing until the final reply.
            EXPECT_EQ(delivered.calls, 0);
            ASSERT_EQ(http.pendingCount(), 1u);
            http.respond(*c.secondReply);
        }
        EXPECT_EQ(http.pendingCount(), 0u);
        ASSERT_EQ(http.requests.size(), c.targets.size());
        for (std::size_t i = 0; i < c.targets.size(); ++i) {
            EXPECT_EQ(sentTarget(i), c.targets[i]) << "request " << i;
            const auto body = nlohmann::json::parse(http.requests[i].body);
            EXPECT_EQ(body.at("text"), nlohmann::json::array({"  some text\n"}));
            EXPECT_FALSE(body.contains("source_lang"));
            EXPECT_EQ(http.requests[i].headers, http.requests[0].headers);
        }
        EXPECT_EQ(delivered.calls, 1);
        EXPECT_EQ(delivered.translation, c.translation);
        EXPECT_EQ(delivered.sourceName, c.sourceName);
        EXPECT_EQ(delivered.target, c.targets.back());
        EXPECT_EQ(delivered.error, c.error);
        EXPECT_EQ(recognizer.texts.size(), 1u);
        recognizer.texts.clear();
    }
}

TEST_F(TranslateTest, ChosenLanguagesOverruleTheRecogniserAndAreNotCorrected)
{
    struct Case {
        const char* name;
        parlivo::LanguageChoice choice;
        const char* target;
        std::optional<std::string> sourceLang;
    };
    const Case cases[] = {
        {"target", {"FR", std::nullopt}, "FR", std::nullopt},
        {"source in the home language", {std::nullopt, "EN-GB"}, "CS", "EN"},
        {"foreign source", {std::nullopt, "pt-BR"}, "EN-US", "PT"},
        {"both", {"DE", "fr"}, "DE", "FR"},
    };
    recognizer.otherwise = "ja";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        http.requests.clear();
        delivered = {};
        translateSmart("text", c.choice, intoDelivered());
        queue.runUntilIdle();
        // A detection that contradicts the choice changes nothing.
        http.respond(translated("t", "JA"));
        ASSERT_EQ(http.requests.size(), 1u);
        const auto body = nlohmann::json::parse(http.requests[0].body);
        EXPECT_EQ(body.at("target_lang"), c.target);
        if (c.sourceLang)
            EXPECT_EQ(body.at("source_lang"), *c.sourceLang);
        else
            EXPECT_FALSE(body.contains("source_lang"));
        EXPECT_EQ(delivered.calls, 1);
        EXPECT_EQ(delivered.target, c.target);
        EXPECT_EQ(delivered.sourceName, "Japanese");
    }
    EXPECT_TRUE(recognizer.texts.empty());
}

// Each text of the request answered as it was sent, as DeepL would answer a
// text already in the target language.
HttpResponse echoOf(const parlivo::HttpRequest& request, const char* detected = "EN")
{
    nlohmann::json translations = nlohmann::json::array();
    const auto body = nlohmann::json::parse(request.body);
    for (const auto& text : body.at("text"))
        translations.push_back({{"detected_source_language", detected}, {"text", text}});
    return {std::nullopt, 200, nlohmann::json{{"translations", translations}}.dump()};
}

TEST_F(TranslateTest, ATextOverOneRequestGoesInPiecesOneAfterAnotherAndComesBackWhole)
{
    recognizer.otherwise = "en";
    std::string text;
    for (int paragraph = 0; text.size() < 300 * 1024; ++paragraph)
        text += "Paragraph " + std::to_string(paragraph) + " is one sentence long.\n\n";
    translate(text);

    std::vector<std::string> sent;
    while (http.pendingCount() > 0) {
        // The next request waits for the one before.
        ASSERT_EQ(http.pendingCount(), 1u);
        const parlivo::HttpRequest request = http.requests.back();
        EXPECT_LE(request.body.size(), 128u * 1024);
        EXPECT_EQ(sentTarget(http.requests.size() - 1), "CS");
        const auto body = nlohmann::json::parse(request.body);
        for (const auto& piece : body.at("text"))
            sent.push_back(piece);
        http.respond(echoOf(request));
    }
    EXPECT_GE(http.requests.size(), 3u);
    ASSERT_EQ(delivered.calls, 1);
    EXPECT_EQ(delivered.error, std::nullopt);
    // Every piece went once, in order, and the white space between them stayed.
    EXPECT_EQ(delivered.translation, text);
    std::string pieces;
    for (const std::string& piece : sent)
        pieces += piece + "\n\n";
    EXPECT_EQ(pieces, text);
}

TEST_F(TranslateTest, APieceThatFailsEndsTheTranslationWithItsError)
{
    recognizer.otherwise = "en";
    const std::string text = std::string(100 * 1024, 'a') + "\n\n" + std::string(100 * 1024, 'b');
    translate(text);
    http.respond(echoOf(http.requests.back()));
    ASSERT_EQ(http.pendingCount(), 1u);
    http.respond({std::nullopt, 456, R"({"message":"Quota Exceeded"})"});
    EXPECT_EQ(http.pendingCount(), 0u);
    EXPECT_EQ(http.requests.size(), 2u);
    EXPECT_EQ(delivered.calls, 1);
    EXPECT_EQ(delivered.translation, std::nullopt);
    EXPECT_EQ(delivered.error, "DeepL monthly quota used up.");
}

TEST_F(TranslateTest, ALongTextInAnotherLanguageIsSentAgainWholeForTheCorrectedTarget)
{
    recognizer.otherwise = "en";
    const std::string text = std::string(100 * 1024, 'a') + "\n\n" + std::string(100 * 1024, 'b');
    translate(text);
    while (http.pendingCount() > 0)
        http.respond(echoOf(http.requests.back(), "DE"));
    ASSERT_EQ(http.requests.size(), 4u);
    EXPECT_EQ(sentTarget(0), "CS");
    EXPECT_EQ(sentTarget(1), "CS");
    EXPECT_EQ(sentTarget(2), "EN-US");
    EXPECT_EQ(sentTarget(3), "EN-US");
    EXPECT_EQ(delivered.translation, text);
    EXPECT_EQ(delivered.sourceName, "German");
    EXPECT_EQ(delivered.target, "EN-US");
}

TEST_F(TranslateTest, MoreThanAMegabyteIsRefusedBeforeAnythingReadsOrSendsIt)
{
    translate(std::string(parlivo::maxTranslatedBytes + 1, 'a'));
    EXPECT_TRUE(http.requests.empty());
    EXPECT_TRUE(recognizer.texts.empty());
    EXPECT_EQ(delivered.calls, 1);
    EXPECT_EQ(delivered.error, parlivo::tooLongToTranslateMessage());

    recognizer.otherwise = "en";
    translate(std::string(parlivo::maxTranslatedBytes, 'a'));
    EXPECT_EQ(http.pendingCount(), 1u);
}

TEST_F(TranslateTest, ACancelledTranslationSendsNothingMore)
{
    recognizer.otherwise = "en";
    // Before the key is there: nothing goes out.
    auto early = std::make_shared<parlivo::HttpCancellation>();
    translateSmart("Hello", {}, intoDelivered(), early);
    early->cancel();
    queue.runUntilIdle();
    EXPECT_TRUE(http.requests.empty());
    EXPECT_EQ(delivered.calls, 1);
    EXPECT_TRUE(delivered.error);

    // Between the pieces of a long text: every request carries it, and the next one is not sent.
    auto between = std::make_shared<parlivo::HttpCancellation>();
    translateSmart(std::string(100 * 1024, 'a') + "\n\n" + std::string(100 * 1024, 'b'), {}, intoDelivered(), between);
    queue.runUntilIdle();
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0].cancellation, between);
    between->cancel();
    http.respond(echoOf(http.requests[0]));
    EXPECT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(delivered.calls, 2);
    EXPECT_EQ(delivered.translation, std::nullopt);
    EXPECT_TRUE(delivered.error);
}

TEST_F(TranslateTest, AKeyTheCallerReadIsUsedWithoutReadingTheKeyringAgain)
{
    recognizer.otherwise = "de";
    keys.findCalls = 0;
    translateSmart("Guten Tag", {}, intoDelivered(), nullptr,
        parlivo::holdKey({parlivo::StoredKey::State::Found, "read-before:fx"}));
    queue.runUntilIdle();
    EXPECT_EQ(keys.findCalls, 0);
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0].headers.at(0).second, "DeepL-Auth-Key read-before:fx");

    // What the caller found decides as a read here would.
    translateSmart(
        "Guten Tag", {}, intoDelivered(), nullptr, parlivo::holdKey({parlivo::StoredKey::State::Absent, ""}));
    queue.runUntilIdle();
    EXPECT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(delivered.error, "Add your DeepL API key in Parlivo → Settings…");
}

TEST_F(TranslateTest, EachTargetTakesItsOwnStoredFormalityAndAChosenOneOverrulesIt)
{
    using parlivo::Formality;
    struct Case {
        const char* name;
        const char* recognised;
        parlivo::LanguageChoice choice;
        std::optional<std::string> detected; // DeepL's, when it corrects the target
        std::vector<std::optional<std::string>> sent; // each request's formality
    };
    const Case cases[] = {
        {"home language", "fr", {}, std::nullopt, {"prefer_more"}},
        {"other language", "de", {}, std::nullopt, {"prefer_less"}},
        {"corrected target", "de", {}, "EN", {"prefer_less", "prefer_more"}},
        {"a target without one stored", "de", {"CS", std::nullopt}, std::nullopt, {std::nullopt}},
        {"chosen over stored", "fr", {std::nullopt, std::nullopt, Formality::Informal}, std::nullopt, {"prefer_less"}},
        {"default over stored", "fr", {std::nullopt, std::nullopt, Formality::Default}, std::nullopt, {std::nullopt}},
        {"chosen for a target without any", "de", {"CS", std::nullopt, Formality::Formal}, std::nullopt,
            {"prefer_more"}},
    };
    defaults.setString("homeLang", "DE");
    defaults.setString("otherLang", "FR");
    defaults.setString("formality/DE", "formal");
    defaults.setString("formality/FR", "informal");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        http.requests.clear();
        recognizer.otherwise = c.recognised;
        translateSmart("text", c.choice, intoDelivered());
        queue.runUntilIdle();
        http.respond(translated("t", c.detected.value_or(std::string(c.recognised))));
        if (c.sent.size() > 1)
            http.respond(translated("t", c.detected));
        ASSERT_EQ(http.requests.size(), c.sent.size());
        for (std::size_t i = 0; i < c.sent.size(); ++i) {
            const auto body = nlohmann::json::parse(http.requests[i].body);
            if (c.sent[i])
                EXPECT_EQ(body.value("formality", ""), *c.sent[i]) << "request " << i;
            else
                EXPECT_FALSE(body.contains("formality")) << "request " << i;
        }
    }
}

TEST_F(TranslateTest, AChosenGlossaryGoesWithItsDirectionAndTheTextsLanguage)
{
    struct Sent {
        const char* target;
        std::optional<std::string> sourceLang;
        std::optional<std::string> glossary;
    };
    struct Case {
        const char* name;
        std::optional<std::string> recognised;
        parlivo::LanguageChoice choice;
        std::optional<std::string> detected; // DeepL's in the first reply
        std::vector<Sent> sent;
    };
    const Case cases[] = {
        {"home-language text", "de", {}, "DE", {{"EN-US", "DE", "g-de-en"}}},
        {"other-language text, regional", "en-GB", {}, "EN", {{"DE", "EN", "g-en-de"}}},
        {"a third language", "fr", {}, "FR", {{"DE", std::nullopt, std::nullopt}}},
        {"no language recognised", std::nullopt, {}, "DE", {{"EN-US", std::nullopt, std::nullopt}}},
        {"a chosen target", "en", {"DE", std::nullopt}, "EN", {{"DE", std::nullopt, std::nullopt}}},
        {"a chosen source", "ja", {std::nullopt, "en-US"}, "EN", {{"DE", "EN", "g-en-de"}}},
        {"corrected into a direction with a glossary", "fr", {}, "DE",
            {{"DE", std::nullopt, std::nullopt}, {"EN-US", "DE", "g-de-en"}}},
        {"corrected, nothing recognised", std::nullopt, {}, "EN",
            {{"EN-US", std::nullopt, std::nullopt}, {"DE", "EN", "g-en-de"}}},
        {"corrected into a direction without one", std::nullopt, {}, "FR",
            {{"EN-US", std::nullopt, std::nullopt}, {"DE", std::nullopt, std::nullopt}}},
        // With its source sent, DeepL detects nothing: whatever it names is no correction.
        {"a glossary's source stands", "de", {}, "FR", {{"EN-US", "DE", "g-de-en"}}},
    };
    defaults.setString("homeLang", "DE");
    defaults.setString("otherLang", "EN-US");
    parlivo::Prefs::setGlossaryFor("EN-US", "DE", parlivo::ChosenGlossary{"g-en-de", "Terms"});
    parlivo::Prefs::setGlossaryFor("de", "EN-GB", parlivo::ChosenGlossary{"g-de-en", "Back"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        http.requests.clear();
        delivered = {};
        recognizer.otherwise = c.recognised;
        translateSmart("text", c.choice, intoDelivered());
        queue.runUntilIdle();
        http.respond(translated("t", c.detected));
        if (c.sent.size() > 1)
            http.respond(translated("t", c.detected));
        ASSERT_EQ(http.requests.size(), c.sent.size());
        for (std::size_t i = 0; i < c.sent.size(); ++i) {
            SCOPED_TRACE(i);
            const auto body = nlohmann::json::parse(http.requests[i].body);
            EXPECT_EQ(body.at("target_lang"), c.sent[i].target);
            EXPECT_EQ(
                body.contains("source_lang") ? std::optional(body.at("source_lang").get<std::string>()) : std::nullopt,
                c.sent[i].sourceLang);
            EXPECT_EQ(
                body.contains("glossary_id") ? std::optional(body.at("glossary_id").get<std::string>()) : std::nullopt,
                c.sent[i].glossary);
        }
        EXPECT_EQ(delivered.translation, "t");
        EXPECT_FALSE(delivered.notice);
    }
}

TEST_F(TranslateTest, AChosenGlossaryDeepLNoLongerHasIsDroppedAndTheTextSentWithoutIt)
{
    defaults.setString("homeLang", "DE");
    defaults.setString("otherLang", "EN-US");
    parlivo::Prefs::setGlossaryFor("EN", "DE", parlivo::ChosenGlossary{"gone", "Terms"});
    parlivo::Prefs::setGlossaryFor("DE", "EN", parlivo::ChosenGlossary{"kept", "Back"});
    recognizer.otherwise = "en";
    translate("Hello");
    http.respond({std::nullopt, 404, R"({"message":"Glossary not found."})"});
    queue.runUntilIdle(); // the choice is dropped on the main thread
    EXPECT_EQ(delivered.calls, 0) << "nothing is told before the text is translated";
    ASSERT_EQ(http.requests.size(), 2u);
    const auto retried = nlohmann::json::parse(http.requests[1].body);
    EXPECT_FALSE(retried.contains("glossary_id"));
    EXPECT_FALSE(retried.contains("source_lang"));
    EXPECT_EQ(retried.at("target_lang"), "DE");
    http.respond(translated("Hallo", "EN"));
    EXPECT_EQ(delivered.calls, 1);
    EXPECT_EQ(delivered.translation, "Hallo");
    EXPECT_FALSE(delivered.error);
    EXPECT_EQ(delivered.notice, "The glossary “Terms” no longer exists on DeepL and was removed.");
    EXPECT_FALSE(parlivo::Prefs::glossaryFor("EN", "DE"));
    EXPECT_EQ(parlivo::Prefs::glossaryFor("DE", "EN")->id, "kept");

    // The next translation of that direction sends none, and says nothing.
    http.requests.clear();
    delivered = {};
    translate("Hello");
    http.respond(translated("Hallo", "EN"));
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_FALSE(nlohmann::json::parse(http.requests[0].body).contains("glossary_id"));
    EXPECT_FALSE(delivered.notice);

    // Another failure of a request with a glossary is the translation's failure, the choice kept.
    recognizer.otherwise = "de";
    delivered = {};
    translate("Hallo");
    http.respond({std::nullopt, 400, R"({"message":"Language pair of the glossary does not match the request."})"});
    EXPECT_EQ(delivered.error, "Language pair of the glossary does not match the request.");
    EXPECT_EQ(parlivo::Prefs::glossaryFor("DE", "EN")->id, "kept");
}

TEST_F(TranslateTest, AGlossaryNamedForOneTranslationTakesItsOwnSourceWhereNoneIsKnown)
{
    parlivo::LanguageChoice choice{"DE", std::nullopt};
    choice.glossary = parlivo::GlossaryInfo{"named", "Terms", "en", "de", 2};
    translateSmart("Hello", choice, intoDelivered());
    queue.runUntilIdle();
    http.respond({std::nullopt, 404, R"({"message":"Glossary not found."})"});
    ASSERT_EQ(http.requests.size(), 1u) << "a glossary the caller named is not left out silently";
    const auto body = nlohmann::json::parse(http.requests[0].body);
    EXPECT_EQ(body.at("glossary_id"), "named");
    EXPECT_EQ(body.at("source_lang"), "EN");
    EXPECT_EQ(delivered.error, "Glossary not found.");
    EXPECT_FALSE(delivered.notice);
}
