#include "MemoryUserDefaults.h"

#include <gtest/gtest.h>

using parlivo::UserDefaults;
using parlivo::test::MemoryUserDefaults;

TEST(UserDefaults, TypedReadersConvertLikeThePlatformStore)
{
    struct Case {
        const char* name;
        std::optional<UserDefaults::Value> stored;
        std::optional<std::string> asString;
        std::optional<std::int64_t> asInteger;
        std::optional<bool> asBool;
    };
    const Case cases[] = {
        {"absent", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"string", UserDefaults::Value{std::string("EN-US")}, "EN-US", std::nullopt, std::nullopt},
        {"number", UserDefaults::Value{std::int64_t{17}}, "17", 17, true},
        {"zero", UserDefaults::Value{std::int64_t{0}}, "0", 0, false},
        {"numeric text", UserDefaults::Value{std::string("6400")}, "6400", 6400, true},
        {"negative text", UserDefaults::Value{std::string("-5")}, "-5", -5, true},
        {"text with junk", UserDefaults::Value{std::string("12ab")}, "12ab", std::nullopt, std::nullopt},
        {"empty text", UserDefaults::Value{std::string()}, "", std::nullopt, std::nullopt},
        {"bool true", UserDefaults::Value{true}, std::nullopt, 1, true},
        {"bool text", UserDefaults::Value{std::string("true")}, "true", std::nullopt, true},
        {"bool text false", UserDefaults::Value{std::string("false")}, "false", std::nullopt, false},
        {"huge text", UserDefaults::Value{std::string("99999999999999999999")}, "99999999999999999999", std::nullopt,
            std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryUserDefaults defaults;
        if (c.stored)
            defaults.setObject("key", *c.stored);
        EXPECT_EQ(defaults.stringForKey("key"), c.asString);
        EXPECT_EQ(defaults.integerForKey("key"), c.asInteger);
        EXPECT_EQ(defaults.boolForKey("key"), c.asBool);
    }
}
