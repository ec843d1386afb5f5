#include "translation/Whitespace.h"

#include <gtest/gtest.h>

using parlivo::trimmedWhitespaceAndNewlines;

TEST(Whitespace, TrimsUnicodeSpacesAndLineBreaksAtBothEndsOnly)
{
    struct Case {
        std::string text;
        std::string trimmed;
    };
    const Case cases[] = {
        {"  key:fx\n", "key:fx"},
        {"\t\r\n\v\f key \u0085", "key"},
        {"\u00A0\u2007\u202F\u3000key\u2028\u2029\u1680", "key"}, // Zs, Zl, Zp beyond ASCII
        {"a b\tc", "a b\tc"}, // inside stays
        {" \n\t ", ""},
        {"", ""},
        {"\u200Bkey\u200B", "\u200Bkey\u200B"}, // zero-width space is format, not a separator
        {"\x1Fkey\x1C", "\x1Fkey\x1C"}, // information separators are not white space here
        {" \xFFkey\xC3 ", "\xFFkey\xC3"}, // malformed bytes are kept as content
        {std::string(" \0 ", 3), std::string("\0", 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trimmedWhitespaceAndNewlines(c.text), c.trimmed) << testing::PrintToString(c.text);
}
