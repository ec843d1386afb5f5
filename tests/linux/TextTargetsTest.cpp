// The naming and encoding of clipboard content on X, without a display.
#include "platform/x11/TextTargets.h"

#include <gtest/gtest.h>

namespace {

using namespace parlivo::x11;
using parlivo::PasteboardItem;

struct Latin1Case {
    const char* name;
    std::string utf8;
    std::optional<std::string> latin1;
};

const Latin1Case latin1Cases[] = {
    {"ascii", "plain text\r\n\t", "plain text\r\n\t"},
    {"empty", "", ""},
    {"accents", "café ü ÿ", "caf\xe9 \xfc \xff"},
    {"first_upper_half", "\xc2\x80\xc2\xa0", "\x80\xa0"},
    {"nul_kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    {"beyond_latin1", "Grüße, 世界", std::nullopt},
    {"euro_sign", "€", std::nullopt},
    {"cut_sequence", "caf\xc3", std::nullopt},
    {"lone_continuation", "\xa9", std::nullopt},
    {"not_a_continuation", "\xc3(", std::nullopt},
    {"overlong_ascii", "\xc1\x81", std::nullopt},
};

class Latin1 : public ::testing::TestWithParam<Latin1Case> { };

TEST_P(Latin1, convertsBothWaysWhereItCan)
{
    const auto& c = GetParam();
    EXPECT_EQ(utf8ToLatin1(c.utf8), c.latin1);
    if (c.latin1) {
        EXPECT_EQ(latin1ToUtf8(*c.latin1), c.utf8);
    }
}

INSTANTIATE_TEST_SUITE_P(TextTargets, Latin1, ::testing::ValuesIn(latin1Cases),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TextTargets, everyLatin1ByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToLatin1(latin1ToUtf8(all)), all);
}

TEST(TextTargets, plainTextIsOfferedAsStringOnlyWhenItFitsLatin1)
{
    const auto fits = plainTextEntries("café");
    ASSERT_EQ(fits.size(), 4u);
    EXPECT_EQ(fits[0], (std::pair<std::string, std::string>{"UTF8_STRING", "café"}));
    EXPECT_EQ(fits[3], (std::pair<std::string, std::string>{"STRING", "caf\xe9"}));

    const auto wide = plainTextEntries("日本");
    ASSERT_EQ(wide.size(), 3u);
    for (const auto& [type, bytes] : wide) {
        EXPECT_NE(type, "STRING");
        EXPECT_EQ(bytes, "日本");
    }
}

struct TextOfCase {
    const char* name;
    PasteboardItem item;
    std::optional<std::string> text;
};

const TextOfCase textOfCases[] = {
    {"utf8_before_the_others", {{{"STRING", "caf\xe9"}, {"text/plain", "plain"}, {"UTF8_STRING", "utf8"}}}, "utf8"},
    {"charset_before_bare_plain", {{{"text/plain", "bare"}, {"text/plain;charset=utf-8", "charset"}}}, "charset"},
    {"latin1_string_as_utf8", {{{"STRING", "caf\xe9"}}}, "café"},
    {"empty_text_is_text", {{{"UTF8_STRING", ""}}}, ""},
    {"no_text_target", {{{"text/html", "<b>x</b>"}, {"image/png", "\x89PNG"}}}, std::nullopt},
    {"nothing", {}, std::nullopt},
    // TEXT and COMPOUND_TEXT may be in any encoding the owner picks.
    {"text_and_compound_text_ignored", {{{"TEXT", "t"}, {"COMPOUND_TEXT", "c"}}}, std::nullopt},
};

class TextOf : public ::testing::TestWithParam<TextOfCase> { };

TEST_P(TextOf, takesTheBestTextTarget)
{
    EXPECT_EQ(textOf(GetParam().item), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(TextTargets, TextOf, ::testing::ValuesIn(textOfCases),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Server resources and Qt's second name of an image may hold what the user had.
TEST(TextTargets, onlyTheProtocolsOwnTargetsAreNotContent)
{
    for (const char* target :
        {"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS", "DELETE", "INSERT_SELECTION", "INSERT_PROPERTY"})
        EXPECT_FALSE(isContent(target)) << target;
    for (const char* target : {"UTF8_STRING", "STRING", "TEXT", "text/html", "image/png", "image/jpeg", "image/bmp",
             "PIXMAP", "BITMAP", "application/x-qt-image", "", "targets"})
        EXPECT_TRUE(isContent(target)) << target;
}

} // namespace
