#include "cli/CommandLine.h"
#include "translation/LanguageCatalogue.h"

#include <gtest/gtest.h>

using parlivo::cli::Options;
using parlivo::cli::parseCommandLine;
using parlivo::cli::UsageError;
using Action = Options::Action;

namespace {

Options translate(std::optional<std::string> text, std::optional<std::string> to = {},
    std::optional<std::string> from = {}, bool brief = false)
{
    Options options;
    options.text = std::move(text);
    options.to = std::move(to);
    options.from = std::move(from);
    options.brief = brief;
    return options;
}

Options answer(Action action)
{
    Options options;
    options.action = action;
    return options;
}

} // namespace

Options withFormality(Options options, parlivo::Formality formality)
{
    options.formality = formality;
    return options;
}

Options withGlossary(Options options, const std::string& name)
{
    options.glossary = name;
    return options;
}

Options asHtml(Options options)
{
    options.html = true;
    return options;
}

TEST(CommandLine, ReadsOptionsAndJoinsTheWords)
{
    struct Case {
        std::vector<std::string> arguments;
        Options expected;
    };
    const Case cases[] = {
        {{}, translate(std::nullopt)},
        {{"Guten Morgen"}, translate("Guten Morgen")},
        {{"Guten", "Morgen", "allerseits"}, translate("Guten Morgen allerseits")},
        {{"  two", "spaces "}, translate("  two spaces ")}, // words are joined, not trimmed
        {{"--to", "DE", "Hello"}, translate("Hello", "DE")},
        {{"--to", "pt-br", "Hello"}, translate("Hello", "PT-BR")}, // the catalogue's spelling
        {{"--to=zh-hant", "Hello"}, translate("Hello", "ZH-HANT")},
        {{"--to", "DE", "--to", "FR", "Hello"}, translate("Hello", "FR")}, // the last one counts
        {{"--from", "en-gb", "Hello"}, translate("Hello", std::nullopt, "EN-GB")},
        {{"--from=pt", "Olá"}, translate("Olá", std::nullopt, "PT")},
        {{"--from", "DE", "--to", "CS", "Hallo"}, translate("Hallo", "CS", "DE")},
        {{"-b", "Hallo"}, translate("Hallo", std::nullopt, std::nullopt, true)},
        {{"--formality", "formal", "Hi"}, withFormality(translate("Hi"), parlivo::Formality::Formal)},
        {{"--formality=informal", "Hi"}, withFormality(translate("Hi"), parlivo::Formality::Informal)},
        {{"--formality", "default", "Hi"}, withFormality(translate("Hi"), parlivo::Formality::Default)},
        {{"--html", "<b>Hi</b>"}, asHtml(translate("<b>Hi</b>"))},
        {{"Hallo", "--brief", "Welt"}, translate("Hallo Welt", std::nullopt, std::nullopt, true)},
        {{"--brief"}, translate(std::nullopt, std::nullopt, std::nullopt, true)},
        {{"--", "--help", "-b", "--to"}, translate("--help -b --to")},
        {{"-b", "--", "--"}, translate("--", std::nullopt, std::nullopt, true)},
        {{"-", "5"}, translate("- 5")}, // a lone hyphen is a word
        {{""}, translate("")},
        {{"--help"}, answer(Action::Help)},
        {{"-h"}, answer(Action::Help)},
        {{"Hallo", "--help", "--bogus"}, answer(Action::Help)},
        {{"--version"}, answer(Action::Version)},
        {{"--to", "DE", "--version"}, answer(Action::Version)},
        {{"--list-languages"}, answer(Action::ListLanguages)},
        {{"Hallo", "--list-languages"}, answer(Action::ListLanguages)},
        {{"--list-glossaries"}, answer(Action::ListGlossaries)},
        {{"--glossary", "My terms", "Hi"}, withGlossary(translate("Hi"), "My terms")},
        {{"--glossary=Terms", "Hi"}, withGlossary(translate("Hi"), "Terms")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const auto parsed = parseCommandLine(c.arguments);
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<UsageError>(parsed).message;
        EXPECT_EQ(std::get<Options>(parsed), c.expected);
    }
}

TEST(CommandLine, RefusesWhatItCannotRun)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--to", "EN", "Hallo"}, "DeepL cannot translate into \"EN\"; it can into EN-GB, EN-US."},
        {{"--to=pt", "Hallo"}, "DeepL cannot translate into \"pt\"; it can into PT-BR, PT-PT."},
        {{"--to", "XX", "Hallo"}, "DeepL cannot translate into \"XX\"."},
        {{"--to", "DE-AT"}, "DeepL cannot translate into \"DE-AT\"; it can into DE, DE-CH."},
        {{"--to="}, "DeepL cannot translate into \"\"."},
        {{"--to", "-b", "Hallo"}, "DeepL cannot translate into \"-b\"."},
        {{"Hallo", "--to"}, "--to needs a language code."},
        {{"--from"}, "--from needs a language code."},
        {{"--from", "xx", "Hallo"}, "\"xx\" is not a language DeepL knows."},
        {{"--from="}, "\"\" is not a language DeepL knows."},
        {{"--formality"}, "--formality needs formal, informal or default."},
        {{"--formality", "Formal", "Hi"}, "\"Formal\" is no formality; use formal, informal or default."},
        {{"--formality="}, "\"\" is no formality; use formal, informal or default."},
        {{"--glossary"}, "--glossary needs a glossary's name."},
        {{"--glossary="}, "--glossary needs a glossary's name."},
        {{"--bogus", "--help"}, "unknown option \"--bogus\"."},
        {{"-bh"}, "unknown option \"-bh\"."},
        {{"--brief=yes"}, "unknown option \"--brief=yes\"."},
        {{"--too", "DE"}, "unknown option \"--too\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const auto parsed = parseCommandLine(c.arguments);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
        EXPECT_EQ(std::get<UsageError>(parsed).message, c.message);
    }
}

TEST(CommandLine, AGlossaryIsFoundByItsNameAndThePairGiven)
{
    const std::vector<parlivo::GlossaryInfo> glossaries{
        {"a", "Terms", "en", "de", 2}, {"b", "Terms", "de", "en", 3}, {"c", "Other", "en", "fr", 1}};
    const auto named = [&](std::vector<std::string> arguments) {
        const auto glossary = parlivo::cli::glossaryNamed(glossaries, std::get<Options>(parseCommandLine(arguments)));
        return glossary ? glossary->id : std::string("none");
    };
    EXPECT_EQ(named({"--glossary", "Terms", "Hi"}), "a");
    EXPECT_EQ(named({"--glossary", "Terms", "--from", "DE", "--to", "EN-GB", "Hi"}), "b");
    EXPECT_EQ(named({"--glossary", "Terms", "--from", "FR", "--to", "DE", "Hi"}), "a") << "DeepL tells the mismatch";
    EXPECT_EQ(named({"--glossary", "terms", "Hi"}), "none");
    EXPECT_EQ(parlivo::cli::glossaryList(glossaries), "Terms\tEN → DE\t2\nTerms\tDE → EN\t3\nOther\tEN → FR\t1\n");
}

TEST(CommandLine, TheLanguageListHoldsEveryCodeToTakes)
{
    // Each line a code and its name; every code is one --to accepts.
    const std::string list = parlivo::cli::languageList();
    std::size_t lines = 0;
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t end = list.find('\n', start);
        ASSERT_NE(end, std::string::npos) << "the last line has no end";
        const std::string line = list.substr(start, end - start);
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        EXPECT_FALSE(line.substr(tab + 1).empty()) << line;
        const auto parsed = parseCommandLine({"--to", line.substr(0, tab), "x"});
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << line;
        EXPECT_EQ(std::get<Options>(parsed).to, line.substr(0, tab));
        ++lines;
        start = end + 1;
    }
    EXPECT_EQ(lines, parlivo::deeplTargets().size());
    EXPECT_NE(list.find("PT-BR\tPortuguese (Brazil)\n"), std::string::npos) << list;
}
