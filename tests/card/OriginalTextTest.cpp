#include "card/OriginalText.h"

#include <gtest/gtest.h>

using parlivo::shortenedOriginal;

namespace {

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

const std::string czechFlag = "\U0001F1E8\U0001F1FF";
const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467"; // man, ZWJ, woman, ZWJ, girl
const std::string eAcute = "e\u0301"; // e and a combining acute

} // namespace

TEST(OriginalText, KeepsFourHundredUserPerceivedCharactersAndMarksTheCut)
{
    struct Case {
        const char* name;
        std::string original;
        std::string shown;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"short", "Guten Morgen", "Guten Morgen"},
        {"400 letters: whole", repeated("a", 400), repeated("a", 400)},
        {"401 letters: 400 and the mark", repeated("a", 401), repeated("a", 400) + "…"},
        {"a flag as the 400th character stays whole", repeated("a", 399) + czechFlag + "b",
            repeated("a", 399) + czechFlag + "…"},
        {"a flag as the 401st character goes whole", repeated("a", 400) + czechFlag, repeated("a", 400) + "…"},
        {"400 flags: whole, though 1600 bytes", repeated(czechFlag, 400), repeated(czechFlag, 400)},
        {"401 flags", repeated(czechFlag, 401), repeated(czechFlag, 400) + "…"},
        {"ZWJ families count once each", repeated(family, 401), repeated(family, 400) + "…"},
        {"combining accents stay on their letter", repeated(eAcute, 401), repeated(eAcute, 400) + "…"},
        {"CR LF is one character", repeated("\r\n", 400), repeated("\r\n", 400)},
        {"umlauts", repeated("ü", 401), repeated("ü", 400) + "…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shortenedOriginal(c.original), c.shown);
    }
}
