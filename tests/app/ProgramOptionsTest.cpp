#include "app/ProgramOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using parlivo::parseProgramOptions;
using parlivo::ProgramOptions;
using Command = ProgramOptions::Command;

struct Case {
    std::vector<std::string> arguments;
    Command command;
    bool selfTest;
};

TEST(ProgramOptions, ReadsOneCommandAndTheSelfTest)
{
    const Case cases[] = {
        {{}, Command::Run, false},
        {{"--selftest"}, Command::Run, true},
        {{"--translate"}, Command::Translate, false},
        {{"--settings"}, Command::Settings, false},
        {{"--last"}, Command::Last, false},
        {{"--history"}, Command::History, false},
        {{"--area"}, Command::TranslateArea, false},
        {{"--help"}, Command::Help, false},
        {{"-h"}, Command::Help, false},
        {{"--version"}, Command::Version, false},
        {{"--translate", "--translate"}, Command::Translate, false},
        {{"--selftest", "--version"}, Command::Version, true},
    };
    for (const Case& c : cases) {
        const auto options = parseProgramOptions(c.arguments);
        EXPECT_EQ(options.command, c.command) << testing::PrintToString(c.arguments);
        EXPECT_EQ(options.selfTest, c.selfTest) << testing::PrintToString(c.arguments);
    }
}

TEST(ProgramOptions, TextTakesTheArgumentAfterItWhateverItIs)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--text"}, ""},
        {{"--text", "Guten Morgen"}, "Guten Morgen"},
        {{"--text", "-5 °C draußen"}, "-5 °C draußen"},
        {{"--text", "--settings"}, "--settings"},
        {{"--text=Dobré ráno"}, "Dobré ráno"},
        {{"--text="}, ""},
    };
    for (const auto& [arguments, text] : cases) {
        const auto options = parseProgramOptions(arguments);
        EXPECT_EQ(options.command, Command::TranslateText) << testing::PrintToString(arguments);
        EXPECT_EQ(options.text, text) << testing::PrintToString(arguments);
    }
    EXPECT_EQ(parseProgramOptions({"--textual"}).command, Command::Invalid);
}

TEST(ProgramOptions, RefusesWhatItCannotDoWithAReason)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"word"}, "unexpected argument word"},
        {{"--translate", "--settings"}, "one command at a time"},
        {{"--last", "--history"}, "one command at a time"},
        {{"--selftest", "--last"}, "--selftest runs on its own"},
        {{"--text", "Hallo", "--settings"}, "one command at a time"},
        {{"--selftest", "--translate"}, "--selftest runs on its own"},
        {{"--selftest", "--text"}, "--selftest runs on its own"},
        {{"-selftest"}, "unknown option -selftest"},
    };
    for (const auto& [arguments, error] : cases) {
        const auto options = parseProgramOptions(arguments);
        EXPECT_EQ(options.command, Command::Invalid) << testing::PrintToString(arguments);
        EXPECT_EQ(options.error, error) << testing::PrintToString(arguments);
    }
}

} // namespace
