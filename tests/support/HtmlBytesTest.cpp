#include "platform/api/HtmlBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace std::string_literals;

TEST(HtmlBytes, UtfEightPassesUtfSixteenIsConvertedAndAnythingElseIsRefused)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::string> utf8;
    };
    const Case cases[] = {
        {"UTF-8", "<b>Grüße</b>", "<b>Grüße</b>"},
        {"empty", "", ""},
        {"UTF-8 after its mark", "\xEF\xBB\xBF<i>é</i>", "<i>é</i>"},
        {"UTF-16 little-endian", "\xFF\xFE<\0b\0>\0\xE9\0"s, "<b>é"},
        {"UTF-16 big-endian", "\xFE\xFF\0<\0b\0>\x20\xAC"s, "<b>€"},
        {"Latin-1",
            "<b>Gr\xFC\xDF"
            "e</b>",
            std::nullopt},
        {"a UTF-8 sequence cut short", "<b>\xC3", std::nullopt},
        {"UTF-16 with a lone surrogate", "\xFF\xFE<\0\x00\xD8"s, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parlivo::htmlAsUtf8(c.bytes), c.utf8);
    }
}
