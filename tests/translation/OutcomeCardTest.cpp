#include "translation/OutcomeCard.h"

#include <gtest/gtest.h>

using parlivo::OutcomeCard;

TEST(OutcomeCard, NothingSelectedIsNoTextOrOnlyWhiteSpaceAndLineBreaks)
{
    struct Case {
        std::optional<std::string> captured;
        bool nothing;
    };
    const Case cases[] = {
        {std::nullopt, true},
        {" \t\n\r\v\f", true},
        {"\u00A0\u2003\u2028\u2029\u0085\u3000", true}, // separators beyond ASCII and NEL
        {"  Guten Morgen  ", false},
        {".", false},
        {"\u200B", false}, // zero-width space is a format character, not white space
        {"\x1C", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parlivo::isNothingSelected(c.captured), c.nothing) << testing::PrintToString(c.captured);
}

TEST(OutcomeCard, TheThreeOutcomes)
{
    struct Case {
        const char* name;
        OutcomeCard card;
        OutcomeCard expected;
    };
    const std::string captured = "  Guten Morgen\n";
    const Case cases[] = {
        {"nothing selected", parlivo::nothingSelectedCard(), {"Translate", "No text selected.", std::nullopt, false}},
        {"translated", parlivo::translationCard("  Good morning\n", "German", "EN-US", std::nullopt, captured),
            {"German → English", "  Good morning\n", captured, true}},
        {"failed with a message",
            parlivo::translationCard(std::nullopt, "Auto", "EN-US", "DeepL rejected the API key.", captured),
            {"Error", "DeepL rejected the API key.", captured, false}},
        {"failed without a message", parlivo::translationCard(std::nullopt, "Auto", "EN-US", std::nullopt, captured),
            {"Error", "Unknown error", captured, false}},
        // A translation wins over a stray message; the target's name comes from its language part.
        {"translated despite a message", parlivo::translationCard("Dobré ráno", "Auto", "CS", "ignored", captured),
            {"Auto → Czech", "Dobré ráno", captured, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.card.header, c.expected.header) << c.name;
        EXPECT_EQ(c.card.body, c.expected.body) << c.name;
        EXPECT_EQ(c.card.original, c.expected.original) << c.name;
        EXPECT_EQ(c.card.copyEnabled, c.expected.copyEnabled) << c.name;
    }
}

TEST(OutcomeCard, TheHeaderUsesASpacedArrowAndTheTargetsName)
{
    EXPECT_EQ(parlivo::translationHeader("German", "EN-GB"), "German → English");
    EXPECT_EQ(parlivo::translationHeader("Auto", "ZH-HANS"), "Auto → Chinese");
    // A code without a name stays as it is.
    EXPECT_EQ(parlivo::translationHeader("French", "XX"), "French → XX");
}
