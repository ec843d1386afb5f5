#pragma once

#include <string>
#include <vector>

namespace parlivo {

// What `parlivo` was asked to do on its command line.
struct ProgramOptions {
    enum class Command {
        Run, // start, or with one running already, open its settings
        Translate, // the running instance translates the selection (started first when none runs)
        Settings, // the running instance opens its settings (started first when none runs)
        Last, // the running instance shows its last translation again (started first when none runs)
        History, // the running instance opens its history window (started first when none runs)
        TranslateText, // the running instance shows the card to type into, holding `text`
        TranslateArea, // the running instance reads a screen area the user drags and translates it
        Help,
        Version,
        Invalid,
    };
    Command command = Command::Run;
    bool selfTest = false;
    // For TranslateText: what the field holds; empty for an empty field.
    std::string text;
    // For Invalid: what was wrong, in one line.
    std::string error;
};

// Reads the arguments without the program's name. One command at most;
// "--selftest" goes with a plain start only.
ProgramOptions parseProgramOptions(const std::vector<std::string>& arguments);

// The text of --help.
std::string programUsage();

} // namespace parlivo
