#include "settings/UsageQuery.h"

#include "settings/DecimalFormat.h"

#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include <string>

using parlivo::Config;
using parlivo::HttpResponse;
using namespace parlivo;

namespace {

const std::string us = "en_US.UTF-8";

Config testHosts()
{
    Config config;
    config.deeplFreeHost = "free.test";
    config.deeplProHost = "pro.test:8443";
    return config;
}

HttpResponse reply(long status, std::string body)
{
    return {std::nullopt, status, std::move(body)};
}

} // namespace

TEST(UsageRequest, IsAPlainGetWithTheKeyAndASixtySecondTimeOut)
{
    struct Case {
        std::string key;
        std::string url;
    };
    const Case cases[] = {
        {"abc:fx", "https://free.test/v2/usage"},
        {"abc", "https://pro.test:8443/v2/usage"},
        {"abc:FX", "https://pro.test:8443/v2/usage"},
        {"abc:fx ", "https://pro.test:8443/v2/usage"},
        {":fx", "https://free.test/v2/usage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto request = buildUsageRequest(c.key, testHosts());
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.url, c.url);
        ASSERT_EQ(request.headers.size(), 1u);
        EXPECT_EQ(request.headers[0].first, "Authorization");
        EXPECT_EQ(request.headers[0].second, "DeepL-Auth-Key " + c.key);
        EXPECT_TRUE(request.body.empty());
        EXPECT_EQ(request.idleTimeout, std::chrono::seconds(60));
    }
}

TEST(UsageReply, GivesTheAllowanceWhenBothNumbersAreThereWhateverTheStatus)
{
    struct Case {
        const char* name;
        HttpResponse response;
        std::string text;
    };
    const Case cases[] = {
        {"fresh month", reply(200, R"({"character_count":0,"character_limit":500000})"),
            "500,000 of 500,000 characters left"},
        {"some used", reply(200, R"({"character_limit":1000000,"character_count":1234,"extra":[1,2]})"),
            "998,766 of 1,000,000 characters left"},
        {"all used", reply(200, R"({"character_count":500000,"character_limit":500000})"),
            "0 of 500,000 characters left"},
        {"count above limit", reply(200, R"({"character_count":500123,"character_limit":500000})"),
            "0 of 500,000 characters left"},
        {"integral floats", reply(200, R"({"character_count":1e3,"character_limit":5.0E5})"),
            "499,000 of 500,000 characters left"},
        {"403 with numbers", reply(403, R"({"character_count":10,"character_limit":100})"),
            "90 of 100 characters left"},
        {"456 with numbers", reply(456, R"({"character_count":100,"character_limit":100})"),
            "0 of 100 characters left"},
        {"nonsense status", reply(0, R"({"character_count":1,"character_limit":2})"), "1 of 2 characters left"},
        {"overflowing difference", reply(200, R"({"character_count":9223372036854775807,"character_limit":-5})"),
            "0 of -5 characters left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(usageText(c.response, us), c.text);
    }
}

TEST(UsageReply, WithoutUsableNumbersOnly403HasATextOfItsOwn)
{
    const std::string rejected = "DeepL didn't accept this key";
    const std::string unreachable = "Couldn't reach DeepL";
    struct Case {
        const char* name;
        HttpResponse response;
        std::string text;
    };
    const Case cases[] = {
        {"403 with a message", reply(403, R"({"message":"Authorization failed."})"), rejected},
        {"403 without a body", reply(403, ""), rejected},
        {"403 with HTML", reply(403, "<html>Forbidden</html>"), rejected},
        {"456 quota", reply(456, R"({"message":"Quota Exceeded"})"), unreachable},
        {"500", reply(500, ""), unreachable},
        {"count is a string", reply(200, R"({"character_count":"5","character_limit":500000})"), unreachable},
        {"limit is a string on 403", reply(403, R"({"character_count":5,"character_limit":"500000"})"), rejected},
        {"count only", reply(200, R"({"character_count":5})"), unreachable},
        {"limit only", reply(200, R"({"character_limit":500000})"), unreachable},
        {"fractional count", reply(200, R"({"character_count":1.5,"character_limit":500000})"), unreachable},
        {"boolean count", reply(200, R"({"character_count":true,"character_limit":500000})"), unreachable},
        {"null count", reply(200, R"({"character_count":null,"character_limit":500000})"), unreachable},
        {"limit beyond 64 bits", reply(200, R"({"character_count":0,"character_limit":18446744073709551615})"),
            unreachable},
        {"float beyond 64 bits", reply(200, R"({"character_count":0,"character_limit":1e19})"), unreachable},
        {"numbers one level down", reply(200, R"({"usage":{"character_count":0,"character_limit":5}})"), unreachable},
        {"an array", reply(200, R"([{"character_count":0,"character_limit":5}])"), unreachable},
        {"cut off JSON", reply(200, R"({"character_count":0,"character_limit":5)"), unreachable},
        {"empty 200", reply(200, ""), unreachable},
        {"no connection", {"Couldn't connect to server", 0, ""}, unreachable},
        {"transport error wins over a stray status", {"Operation timed out", 403, ""}, unreachable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(usageText(c.response, us), c.text);
    }
}

TEST(UsageReply, ADeeplyNestedBodyIsNoAllowanceAndDoesNotCrash)
{
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(usageText(reply(200, deep), us), "Couldn't reach DeepL");
    const std::string deepMember = R"({"character_count":0,"character_limit":5,"x":)" + std::string(100000, '[')
        + std::string(100000, ']') + "}";
    EXPECT_EQ(usageText(reply(200, deepMember), us), "5 of 5 characters left");
}

TEST(DecimalFormat, GroupsInTheStyleOfTheNamedLocale)
{
    struct Case {
        std::string locale;
        std::int64_t value;
        std::string text;
    };
    const Case cases[] = {
        {"en_US.UTF-8", 500000, "500,000"},
        {"en_US.UTF-8", 1234567, "1,234,567"},
        {"en_US.UTF-8", 999, "999"},
        {"en_US.UTF-8", 0, "0"},
        {"en_US.UTF-8", -1234, "-1,234"},
        {"de_DE.UTF-8", 1234567, "1.234.567"},
        {"de_DE@euro", 1234567, "1.234.567"},
        {"cs_CZ.UTF-8", 1234567, "1\u00A0234\u00A0567"},
        {"fr_FR.UTF-8", 500000, "500\u202F000"},
        {"de_CH.UTF-8", 500000, "500\u2019000"},
        {"en_IN.UTF-8", 1234567, "12,34,567"},
        // The C and POSIX locales group nothing.
        {"C", 1234567, "1234567"},
        {"POSIX", 1234567, "1234567"},
        {"C.UTF-8", 1234567, "1234567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale + " " + std::to_string(c.value));
        EXPECT_EQ(formatDecimal(c.value, c.locale), c.text);
    }
}

TEST(DecimalFormat, FallsBackToThePlainNumberWhenICUCannotFormat)
{
    // With a default that groups, an unknown name is told apart from a failure.
    UErrorCode status = U_ZERO_ERROR;
    const std::string previous = uloc_getDefault();
    uloc_setDefault("de_DE", &status);
    ASSERT_TRUE(U_SUCCESS(status));
    EXPECT_EQ(formatDecimal(1234567, "xx_YY.UTF-8"), "1.234.567") << "an unknown locale formats like ICU's default";
    // A name longer than any locale ID ICU takes.
    const std::string unusable = "de_DE@" + std::string(300, 'x');
    EXPECT_EQ(formatDecimal(1234567, unusable), "1234567");
    EXPECT_EQ(formatDecimal(-42, unusable), "-42");
    uloc_setDefault(previous.c_str(), &status);
}

TEST(UsageReply, AllowanceFollowsTheNumericLocale)
{
    const auto body = reply(200, R"({"character_count":1234,"character_limit":1000000})");
    EXPECT_EQ(usageText(body, "de_DE.UTF-8"), "998.766 of 1.000.000 characters left");
    EXPECT_EQ(usageText(body, "cs_CZ.UTF-8"), "998\u00A0766 of 1\u00A0000\u00A0000 characters left");
    EXPECT_EQ(usageText(body, "C"), "998766 of 1000000 characters left");
}
