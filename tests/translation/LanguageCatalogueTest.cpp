#include "translation/LanguageCatalogue.h"

#include <gtest/gtest.h>

#include <set>

using parlivo::deeplTargets;
using parlivo::Lang;

TEST(LanguageCatalogue, HasEveryTargetAtItsPlace)
{
    const auto& targets = deeplTargets();
    ASSERT_EQ(targets.size(), 107u);
    struct Anchor {
        std::size_t row; // counted from 1, as people count rows
        Lang lang;
    };
    const Anchor anchors[] = {
        {1, {"AF", "Afrikaans"}},
        {18, {"ZH-HANS", "Chinese (Simplified)"}},
        {19, {"ZH-HANT", "Chinese (Traditional)"}},
        {21, {"CS", "Czech"}},
        {24, {"EN-GB", "English (UK)"}},
        {25, {"EN-US", "English (US)"}},
        {34, {"DE-CH", "German (Swiss)"}},
        {67, {"NB", "Norwegian"}},
        {74, {"PT-PT", "Portuguese (Portugal)"}},
        {85, {"ES-419", "Spanish (Latin American)"}},
        {107, {"ZU", "Zulu"}},
    };
    for (const auto& anchor : anchors)
        EXPECT_EQ(targets[anchor.row - 1], anchor.lang) << "row " << anchor.row;
}

TEST(LanguageCatalogue, IsSortedByNameWithDistinctCodesAndNames)
{
    const auto& targets = deeplTargets();
    std::set<std::string> codes;
    std::set<std::string> names;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const auto& lang = targets[i];
        EXPECT_TRUE(codes.insert(lang.code).second) << lang.code;
        EXPECT_TRUE(names.insert(lang.name).second) << lang.name;
        if (i > 0) {
            EXPECT_LT(targets[i - 1].name, lang.name);
        }
        // Upper-case letters, optionally a hyphen and a part of letters or digits.
        const auto hyphen = lang.code.find('-');
        for (std::size_t c = 0; c < lang.code.size(); ++c) {
            const char ch = lang.code[c];
            const bool ok = c == hyphen || (ch >= 'A' && ch <= 'Z') || (c > hyphen && ch >= '0' && ch <= '9');
            EXPECT_TRUE(ok) << lang.code;
        }
    }
}
