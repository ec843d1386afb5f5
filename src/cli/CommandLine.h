#pragma once

#include "translation/Formality.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace parlivo::cli {

// What parlivo-translate was asked to do.
struct Options {
    enum class Action { Translate, Help, Version, ListLanguages };
    Action action = Action::Translate;
    std::optional<std::string> to; // a catalogue code, spelt as in the catalogue
    std::optional<std::string> from; // a language code whose language DeepL has as a target
    std::optional<Formality> formality; // the address, whatever the target
    bool html = false; // the text is HTML, and so is what is printed
    bool brief = false; // the translation alone, without the header
    std::optional<std::string> text; // the words, joined with spaces; nothing: read standard input

    bool operator==(const Options&) const = default;
};

// A command line that cannot be run, with what is wrong in a sentence.
struct UsageError {
    std::string message;

    bool operator==(const UsageError&) const = default;
};

// Reads the arguments after the program's name. --help and --version answer
// at once; "--" ends the options, and every argument after it is a word.
std::variant<Options, UsageError> parseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string usageText();

// What --list-languages prints: a line "CODE<tab>name" for each target.
std::string languageList();

} // namespace parlivo::cli
