#include "translation/GlossaryEntries.h"

#include <gtest/gtest.h>

#include <string>

using parlivo::EntriesFormat;
using parlivo::GlossaryTerms;
using parlivo::readGlossaryFile;

TEST(GlossaryEntriesTest, GoodFilesGiveTheirEntriesInOrder)
{
    struct Case {
        const char* name;
        EntriesFormat format;
        std::string text;
        GlossaryTerms entries;
    };
    const Case cases[] = {
        {"TSV", EntriesFormat::Tsv, "selection\tAuswahl\ncard\tKarte\n", {{"selection", "Auswahl"}, {"card", "Karte"}}},
        {"TSV, CRLF, no last line break, blank lines", EntriesFormat::Tsv,
            "\r\nselection\tAuswahl\r\n  \r\ncard\tKarte", {{"selection", "Auswahl"}, {"card", "Karte"}}},
        {"byte order mark", EntriesFormat::Tsv, "\xEF\xBB\xBFselection\tAuswahl\n", {{"selection", "Auswahl"}}},
        {"inner spaces and commas in TSV", EntriesFormat::Tsv, "global shortcut\tglobales Tastenkürzel, Kombination\n",
            {{"global shortcut", "globales Tastenkürzel, Kombination"}}},
        {"CSV", EntriesFormat::Csv, "selection,Auswahl\ncard,Karte\n", {{"selection", "Auswahl"}, {"card", "Karte"}}},
        {"CSV quotes", EntriesFormat::Csv, "\"Hello, world\",\"Hallo, \"\"Welt\"\"\"\n",
            {{"Hello, world", "Hallo, \"Welt\""}}},
        {"CSV with the pair's languages", EntriesFormat::Csv, "selection,Auswahl,en,de\ncard,Karte,EN,DE\n",
            {{"selection", "Auswahl"}, {"card", "Karte"}}},
        {"the same target twice", EntriesFormat::Tsv, "car\tAuto\nautomobile\tAuto\n",
            {{"car", "Auto"}, {"automobile", "Auto"}}},
        {"sources differing in case", EntriesFormat::Tsv, "Card\tKarte\ncard\tkarte\n",
            {{"Card", "Karte"}, {"card", "karte"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = readGlossaryFile(c.text, c.format, "EN-US", "DE");
        EXPECT_EQ(file.errors, std::vector<std::string>{});
        EXPECT_EQ(file.entries, c.entries);
    }
}

TEST(GlossaryEntriesTest, BadLinesAreToldByTheirNumberAndTheRestIsStillRead)
{
    struct Case {
        const char* name;
        EntriesFormat format;
        std::string text;
        std::vector<std::string> errors;
        std::size_t goodEntries;
    };
    const Case cases[] = {
        {"no tab", EntriesFormat::Tsv, "a\tb\nselection Auswahl\n", {"Line 2: there is no tab between the two terms."},
            1},
        {"two tabs", EntriesFormat::Tsv, "a\tb\tc\n", {"Line 1: there is more than one tab; an entry is two terms."},
            0},
        {"empty target", EntriesFormat::Tsv, "a\tb\nc\t\n", {"Line 2: a term is empty."}, 1},
        {"space at an end", EntriesFormat::Tsv, "a \tb\nc\t\u00A0d\n",
            {"Line 1: a term begins or ends with a space.", "Line 2: a term begins or ends with a space."}, 0},
        {"control character", EntriesFormat::Tsv, "a\x07\tb\n",
            {"Line 1: a term holds a tab, a line break or another control character."}, 0},
        {"Unicode line separator", EntriesFormat::Tsv, "a\u2028b\tc\n",
            {"Line 1: a term holds a tab, a line break or another control character."}, 0},
        {"a source twice, after a blank line", EntriesFormat::Tsv, "card\tKarte\n\ncard\tKärtchen\n",
            {"Line 3: “card” is already on line 1."}, 1},
        {"not UTF-8", EntriesFormat::Tsv, "a\tb\n\xC3\x28\tc\n", {"Line 2: this is not UTF-8 text."}, 1},
        {"term over 1024 bytes", EntriesFormat::Tsv, "a\t" + std::string(1025, 'x') + "\n",
            {"Line 1: a term is longer than 1024 bytes."}, 0},
        {"CSV one field", EntriesFormat::Csv, "a,b\nselection\n",
            {"Line 2: 1 fields; an entry is two terms, optionally followed by their two languages."}, 1},
        {"CSV three fields", EntriesFormat::Csv, "a,b,en\n",
            {"Line 1: 3 fields; an entry is two terms, optionally followed by their two languages."}, 0},
        {"CSV open quote", EntriesFormat::Csv, "\"a,b\n", {"Line 1: a quoted term is not closed as CSV closes it."}, 0},
        {"CSV text after a closing quote", EntriesFormat::Csv, "\"a\"x,b\n",
            {"Line 1: a quoted term is not closed as CSV closes it."}, 0},
        {"CSV another pair", EntriesFormat::Csv, "a,b,de,en\n",
            {"Line 1: the languages DE,EN are not the glossary's EN,DE."}, 0},
        {"CSV tab inside a term", EntriesFormat::Csv, "a\tb,c\n",
            {"Line 1: a term holds a tab, a line break or another control character."}, 0},
        {"nothing but blank lines", EntriesFormat::Tsv, "\n \n\r\n", {"The file has no entries."}, 0},
        {"over 10 MB", EntriesFormat::Tsv, std::string(parlivo::maxGlossaryFileBytes + 1, 'a'),
            {"The file is larger than 10 MB, DeepL's limit for a glossary."}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = readGlossaryFile(c.text, c.format, "EN-US", "DE");
        EXPECT_EQ(file.errors, c.errors);
        EXPECT_EQ(file.entries.size(), c.goodEntries);
    }
}

TEST(GlossaryEntriesTest, TheFormatFollowsTheFileNameAndTheEntriesTravelAsTsv)
{
    EXPECT_EQ(parlivo::entriesFormatOfFile("/home/u/terms.CSV"), EntriesFormat::Csv);
    EXPECT_EQ(parlivo::entriesFormatOfFile("terms.tsv"), EntriesFormat::Tsv);
    EXPECT_EQ(parlivo::entriesFormatOfFile("terms.csv.txt"), EntriesFormat::Tsv);
    const auto file = readGlossaryFile("\"Hello, world\",Hallo\n", EntriesFormat::Csv, "EN", "DE");
    EXPECT_EQ(parlivo::glossaryTsv(file.entries), "Hello, world\tHallo\n");
}
