#include "translation/DeepLRequest.h"

#include <gtest/gtest.h>

#include <chrono>

using parlivo::HttpResponse;
using parlivo::interpretTranslateReply;
using parlivo::TranslateOutcome;
using parlivo::TransportFailure;

namespace {

HttpResponse reply(long status, std::string body)
{
    return {std::nullopt, status, std::move(body)};
}

HttpResponse failed(parlivo::TransportFailure kind)
{
    HttpResponse response;
    response.transportError = "curl's words";
    response.failure = kind;
    return response;
}

TranslateOutcome success(std::string text, std::optional<std::string> source = std::nullopt)
{
    return {std::move(text), std::move(source), std::nullopt};
}

TranslateOutcome error(std::string message)
{
    return {std::nullopt, std::nullopt, std::move(message)};
}

struct Case {
    const char* name;
    HttpResponse response;
    TranslateOutcome outcome;
};

void check(const Case& c)
{
    SCOPED_TRACE(c.name);
    const auto outcome = interpretTranslateReply(c.response);
    EXPECT_EQ(outcome.translation, c.outcome.translation);
    EXPECT_EQ(outcome.detectedSource, c.outcome.detectedSource);
    EXPECT_EQ(outcome.error, c.outcome.error);
}

} // namespace

TEST(DeepLReply, Successes)
{
    const Case cases[] = {
        {"translation with source",
            reply(200, R"({"translations":[{"detected_source_language":"DE","text":"Hello"}]})"),
            success("Hello", "DE")},
        {"no detected source", reply(200, R"({"translations":[{"text":"Hello"}]})"), success("Hello")},
        {"source not a string", reply(200, R"({"translations":[{"text":"Hi","detected_source_language":7}]})"),
            success("Hi")},
        {"source null", reply(200, R"({"translations":[{"text":"Hi","detected_source_language":null}]})"),
            success("Hi")},
        {"empty translation", reply(200, R"({"translations":[{"text":""}]})"), success("")},
        {"only the first counts", reply(200, R"({"translations":[{"text":"one"},{"text":"two"},5]})"), success("one")},
        {"escapes decoded", reply(200, R"({"translations":[{"text":"a\nb \"c\" \u010D \ud83d\ude00"}]})"),
            success("a\nb \"c\" \u010D \U0001F600")},
        {"white space around", reply(200, " \r\n {\"translations\":[{\"text\":\" x \"}]} \n"), success(" x ")},
        {"other members ignored", reply(200, R"({"message":"m","translations":[{"text":"t","extra":[1]}],"x":{}})"),
            success("t")},
        // A usable translation wins over any status.
        {"status 456", reply(456, R"({"translations":[{"text":"t"}],"message":"quota"})"), success("t")},
        {"status 403", reply(403, R"({"translations":[{"text":"t"}]})"), success("t")},
        {"status 500", reply(500, R"({"translations":[{"text":"t","detected_source_language":"FR"}]})"),
            success("t", "FR")},
        {"status 0", reply(0, R"({"translations":[{"text":"t"}]})"), success("t")},
    };
    for (const auto& c : cases)
        check(c);
}

TEST(DeepLReply, FailuresInTheOrderTheyAreDecided)
{
    const Case cases[] = {
        // A transport error is all that counts.
        {"transport error", {"Operation timed out after 10001 milliseconds", 200, R"({"translations":[{"text":"t"}]})"},
            error("Operation timed out after 10001 milliseconds")},
        // Failures a person can act on, in words they read.
        {"silent for 10 s", failed(TransportFailure::IdleTimeOut),
            error("DeepL did not answer within 10 seconds. Check the connection and try again.")},
        {"not done in 30 s", failed(TransportFailure::Deadline),
            error("DeepL did not finish answering within 30 seconds. Check the connection and try again.")},
        {"refused", failed(TransportFailure::ConnectionRefused),
            error("DeepL's server refused the connection. Try again in a moment.")},
        {"name not found", failed(TransportFailure::HostNotFound),
            error("DeepL's server could not be found. Check the internet connection and try again.")},
        {"no route", failed(TransportFailure::NoRoute),
            error("There is no way to DeepL's server from here. Check the internet connection and try again.")},
        {"TLS", failed(TransportFailure::Other), error("curl's words")},
        // Not an object: the status is only reported.
        {"no body", reply(200, ""), error("Bad response from DeepL (HTTP 200).")},
        {"403 no body", reply(403, ""), error("Bad response from DeepL (HTTP 403).")},
        {"456 not JSON", reply(456, "Quota Exceeded"), error("Bad response from DeepL (HTTP 456).")},
        {"array", reply(200, R"([{"translations":[{"text":"t"}]}])"), error("Bad response from DeepL (HTTP 200).")},
        {"403 array", reply(403, "[]"), error("Bad response from DeepL (HTTP 403).")},
        {"string", reply(500, R"("message")"), error("Bad response from DeepL (HTTP 500).")},
        {"number", reply(502, "42"), error("Bad response from DeepL (HTTP 502).")},
        {"null", reply(200, "null"), error("Bad response from DeepL (HTTP 200).")},
        {"html", reply(502, "<html>Bad Gateway</html>"), error("Bad response from DeepL (HTTP 502).")},
        {"trailing garbage", reply(200, R"({"translations":[{"text":"t"}]}x)"),
            error("Bad response from DeepL (HTTP 200).")},
        {"two objects", reply(200, R"({"translations":[{"text":"t"}]}{})"),
            error("Bad response from DeepL (HTTP 200).")},
        {"status 0", reply(0, ""), error("Bad response from DeepL (HTTP 0).")},
        {"negative status", reply(-1, "x"), error("Bad response from DeepL (HTTP -1).")},
        // An object without a usable translation: 456, 403, message, then the status.
        {"456 beats message", reply(456, R"({"message":"Quota exceeded"})"), error("DeepL monthly quota used up.")},
        {"403 beats message", reply(403, R"({"message":"Wrong key"})"), error("DeepL rejected the API key.")},
        {"403 empty object", reply(403, "{}"), error("DeepL rejected the API key.")},
        {"message kept as sent", reply(500, R"({"message":" Internal error\n"})"), error(" Internal error\n")},
        {"message on 200", reply(200, R"({"message":"odd","translations":[]})"), error("odd")},
        {"empty message", reply(400, R"({"message":""})"), error("")},
        {"empty translations", reply(200, R"({"translations":[]})"), error("DeepL error (HTTP 200)")},
        {"empty object", reply(429, "{}"), error("DeepL error (HTTP 429)")},
        {"translations an object", reply(200, R"({"translations":{"text":"t"}})"), error("DeepL error (HTTP 200)")},
        {"translations a string", reply(200, R"({"translations":"t"})"), error("DeepL error (HTTP 200)")},
        {"first not an object", reply(200, R"({"translations":["t",{"text":"t"}]})"), error("DeepL error (HTTP 200)")},
        {"no text", reply(200, R"({"translations":[{"detected_source_language":"DE"}]})"),
            error("DeepL error (HTTP 200)")},
        // Numbers where strings belong are not strings.
        {"text a number", reply(200, R"({"translations":[{"text":5}]})"), error("DeepL error (HTTP 200)")},
        {"text null", reply(200, R"({"translations":[{"text":null}]})"), error("DeepL error (HTTP 200)")},
        {"text an array", reply(200, R"({"translations":[{"text":["t"]}]})"), error("DeepL error (HTTP 200)")},
        {"message a number", reply(500, R"({"message":500})"), error("DeepL error (HTTP 500)")},
        {"message true", reply(503, R"({"message":true})"), error("DeepL error (HTTP 503)")},
        {"text number, message string", reply(200, R"({"translations":[{"text":1}],"message":"m"})"), error("m")},
    };
    for (const auto& c : cases)
        check(c);
}

TEST(DeepLReply, HostileBodiesAreBadResponses)
{
    const std::string valid = R"({"translations":[{"text":"t"}]})";
    const std::string deepArrays = std::string(100000, '[') + std::string(100000, ']');
    std::string deepObjects;
    for (int i = 0; i < 100000; ++i)
        deepObjects += R"({"a":)";
    deepObjects += "1" + std::string(100000, '}');
    // The deep part sits where the reader looks for the translation.
    const std::string deepInside
        = R"({"translations":[{"text":"t","x":)" + std::string(100000, '[') + std::string(100000, ']') + "}]}";

    const Case cases[] = {
        {"truncated", reply(200, valid.substr(0, valid.size() - 3)), error("Bad response from DeepL (HTTP 200).")},
        {"cut inside a string", reply(200, R"({"translations":[{"text":"Hel)"),
            error("Bad response from DeepL (HTTP 200).")},
        {"cut inside an escape", reply(200, R"({"message":"\u00)"), error("Bad response from DeepL (HTTP 200).")},
        {"invalid UTF-8 in text", reply(200, "{\"translations\":[{\"text\":\"a\xFF\"}]}"),
            error("Bad response from DeepL (HTTP 200).")},
        {"overlong UTF-8", reply(500, "{\"message\":\"\xC0\xAF\"}"), error("Bad response from DeepL (HTTP 500).")},
        {"lone surrogate escape", reply(200, R"({"translations":[{"text":"\ud800"}]})"),
            error("Bad response from DeepL (HTTP 200).")},
        {"NUL byte in body", reply(200, std::string("{\"message\":\"a\0\"}", 16)),
            error("Bad response from DeepL (HTTP 200).")},
        {"100000 nested arrays", reply(200, deepArrays), error("Bad response from DeepL (HTTP 200).")},
        {"100000 nested objects", reply(500, deepObjects), error("Bad response from DeepL (HTTP 500).")},
        {"deep inside a translation", reply(200, deepInside), error("Bad response from DeepL (HTTP 200).")},
        {"100000 open brackets", reply(200, std::string(100000, '[')), error("Bad response from DeepL (HTTP 200).")},
        {"shallow enough nesting",
            reply(200, R"({"translations":[{"text":"t","x":)" + std::string(500, '[') + std::string(500, ']') + "}]}"),
            success("t")},
    };
    for (const auto& c : cases)
        check(c);
}

TEST(DeepLReply, TenMegabyteRepliesAreReadInFull)
{
    const std::string big(std::size_t{10} * 1024 * 1024, 'x');
    const auto started = std::chrono::steady_clock::now();
    const auto ok = interpretTranslateReply(reply(200, R"({"translations":[{"text":")" + big + R"("}]})"));
    EXPECT_EQ(ok.translation, big);
    const auto junk = interpretTranslateReply(reply(200, "{\"message\":\"" + big));
    EXPECT_EQ(junk.error, "Bad response from DeepL (HTTP 200).");
    // Only proves that it does not hang; speed is measured in the benchmark.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds{20});
}

TEST(DeepLReply, ARequestOfSeveralTextsNeedsATranslationForEach)
{
    using parlivo::interpretTranslateReplies;
    const auto two = interpretTranslateReplies(
        reply(200, R"({"translations":[{"detected_source_language":"DE","text":"a"},{"text":"b"}]})"), 2);
    EXPECT_EQ(two, (parlivo::TranslateBatchOutcome{{"a", "b"}, "DE", std::nullopt}));
    const std::pair<HttpResponse, std::string> failures[] = {
        {reply(200, R"({"translations":[{"text":"a"}]})"), "Bad response from DeepL (HTTP 200)."},
        {reply(200, R"({"translations":[{"text":"a"},{"text":2}]})"), "Bad response from DeepL (HTTP 200)."},
        {reply(413, R"({"message":"The request size exceeds the limit."})"), "The request size exceeds the limit."},
        {failed(TransportFailure::IdleTimeOut),
            "DeepL did not answer within 10 seconds. Check the connection and try again."},
    };
    for (const auto& [response, message] : failures) {
        SCOPED_TRACE(message);
        const auto outcome = interpretTranslateReplies(response, 2);
        EXPECT_TRUE(outcome.translations.empty());
        EXPECT_EQ(outcome.error, message);
    }
}
