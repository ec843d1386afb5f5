#include "card/TerminalText.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    std::string text;
    std::string safe;
};

TEST(TerminalText, NoLineBreakAtTheEndAndNoControlCharacterReachesATerminal)
{
    const Case cases[] = {
        {"a triple-clicked line", "Good morning\n", "Good morning"},
        {"several line breaks of every kind", "Good morning\r\n\n \t\r\xe2\x80\xa8\xc2\x85\f", "Good morning"},
        {"line breaks inside stay", "first line\nsecond\r\nthird\n", "first line\nsecond\nthird"},
        {"tabs inside stay", "a\tb", "a\tb"},
        {"trailing spaces without a break stay", "end   ", "end   "},
        {"an escape that would end a bracketed paste", "rm -rf x\x1b[201~\nrm -rf y\n", "rm -rf x[201~\nrm -rf y"},
        {"bell, backspace, NUL, DEL and a C1 control",
            std::string("a\x07"
                        "b\x08"
                        "c\0d\x7f"
                        "e\xc2\x9b"
                        "f",
                12),
            "abcdef"},
        {"a lone carriage return inside is a control", "one\rtwo", "onetwo"},
        {"non-Latin text is untouched", "Доброе утро — 早上好\n", "Доброе утро — 早上好"},
        {"only line breaks", "\n\r\n", ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parlivo::safeForTerminal(c.text), c.safe) << c.name;
}

} // namespace
