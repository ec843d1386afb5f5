#include "translation/DeepLRequest.h"
#include "translation/Formality.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using parlivo::buildTranslateRequest;
using parlivo::Config;
using parlivo::deeplHost;
using parlivo::isSendableKey;

namespace {

Config hosts()
{
    Config config;
    config.deeplFreeHost = "free.example:8443";
    config.deeplProHost = "pro.example";
    return config;
}

} // namespace

TEST(DeepLRequest, FreePlanKeysGoToTheFreeHost)
{
    struct Case {
        const char* key;
        const char* host;
    };
    const Case cases[] = {
        {"0000-1111:fx", "free.example:8443"},
        {":fx", "free.example:8443"},
        {"0000-1111:FX", "pro.example"},
        {"0000-1111:Fx", "pro.example"},
        {"0000-1111:fx ", "pro.example"}, // the key as stored, not trimmed
        {"0000-1111", "pro.example"},
        {"fx", "pro.example"},
        {"", "pro.example"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deeplHost(c.key, hosts()), c.host) << c.key;
}

TEST(DeepLRequest, TranslateRequestCarriesKeyTextAndTarget)
{
    const auto request = buildTranslateRequest("secret:fx", "  Guten Tag\n", "EN-US", hosts());
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, "https://free.example:8443/v2/translate");
    using Headers = decltype(request.headers);
    EXPECT_EQ(request.headers,
        (Headers{{"Authorization", "DeepL-Auth-Key secret:fx"}, {"Content-Type", "application/json"}}));
    EXPECT_EQ(request.idleTimeout, std::chrono::seconds{10});

    // Compact JSON with exactly the two members; the text keeps its spaces.
    EXPECT_EQ(request.body.find_first_of("\n "), request.body.find("  Guten"));
    const auto body = nlohmann::json::parse(request.body);
    EXPECT_EQ(body, (nlohmann::json{{"text", {"  Guten Tag\n"}}, {"target_lang", "EN-US"}}));
}

TEST(DeepLRequest, BodyEscapesEveryTextSafely)
{
    const std::string texts[] = {
        "quote \" backslash \\ slash /",
        "tab\tcontrol\x01 nul" + std::string(1, '\0'),
        "Žluťoučký kůň 😀 \u2028",
        "{\"text\":[\"injected\"]}",
        "",
    };
    for (const auto& text : texts) {
        const auto request = buildTranslateRequest("k", text, "CS", hosts());
        const auto body = nlohmann::json::parse(request.body);
        EXPECT_EQ(body.at("text"), nlohmann::json::array({text})) << request.body;
        EXPECT_EQ(body.size(), 2u);
    }
}

TEST(DeepLRequest, MalformedUtf8InTheTextIsReplacedNotThrown)
{
    const auto request = buildTranslateRequest("k", "ab\xFF\xC3", "CS", hosts());
    const auto body = nlohmann::json::parse(request.body);
    EXPECT_EQ(body.at("text").at(0), "ab\uFFFD\uFFFD");
}

TEST(DeepLRequest, KeysWithControlCharactersAreNotSendable)
{
    const std::string refused[] = {
        "key\r\nX-Injected: 1",
        "key\n",
        "\rkey",
        std::string("key\0", 4),
        "key\t",
        "key\x1F",
        "key\x7F",
        "key\u0085", // NEL
        "key\u009F",
        "key\u0080",
    };
    for (const auto& key : refused)
        EXPECT_FALSE(isSendableKey(key)) << testing::PrintToString(key);

    const std::string accepted[] = {
        "0a1b2c3d-4e5f-6789-abcd-ef0123456789:fx",
        "key with spaces ",
        "klíč\u00A0\u00C2\u00A0", // C2 A0 is a no-break space, not a C1 control
        "",
    };
    for (const auto& key : accepted)
        EXPECT_TRUE(isSendableKey(key)) << testing::PrintToString(key);
}

TEST(DeepLRequest, AFormalityTravelsOnlyWhenSetAndCountsInTheBounds)
{
    using parlivo::RequestControls;
    const auto plain = nlohmann::json::parse(buildTranslateRequest("k", "Hi", "DE", hosts()).body);
    EXPECT_FALSE(plain.contains("formality"));
    const RequestControls formal{"prefer_more"};
    const auto body = nlohmann::json::parse(buildTranslateRequest("k", "Hi", "DE", hosts(), std::nullopt, formal).body);
    EXPECT_EQ(body.at("formality"), "prefer_more");
    EXPECT_GT(parlivo::translateRequestBounds("DE", std::nullopt, formal).fixedBodyBytes,
        parlivo::translateRequestBounds("DE", std::nullopt).fixedBodyBytes);
}

TEST(Formality, OnlyDeepLsFormalTargetsHaveOneAndNoneFailsOnAnother)
{
    for (const char* code : {"DE", "fr", "IT", "ES", "ES-419", "NL", "PL", "PT-BR", "PT-PT", "JA", "RU"})
        EXPECT_TRUE(parlivo::supportsFormality(code)) << code;
    for (const char* code : {"EN-US", "CS", "DE-CH", "FR-CA", "ZH-HANS", "UK", ""})
        EXPECT_FALSE(parlivo::supportsFormality(code)) << code;
    EXPECT_EQ(parlivo::formalityParameter(parlivo::Formality::Formal), "prefer_more");
    EXPECT_EQ(parlivo::formalityParameter(parlivo::Formality::Informal), "prefer_less");
    EXPECT_EQ(parlivo::formalityParameter(parlivo::Formality::Default), std::nullopt);
    for (auto formality : {parlivo::Formality::Default, parlivo::Formality::Formal, parlivo::Formality::Informal})
        EXPECT_EQ(parlivo::formalityNamed(parlivo::formalityName(formality)), formality);
    EXPECT_EQ(parlivo::formalityNamed("Formal"), std::nullopt);
}
