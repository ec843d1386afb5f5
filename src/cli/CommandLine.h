#pragma once

#include "translation/Formality.h"
#include "translation/GlossaryClient.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace parlivo::cli {

// What parlivo-translate was asked to do.
struct Options {
    enum class Action { Translate, Help, Version, ListLanguages, ListGlossaries };
    Action action = Action::Translate;
    std::optional<std::string> to; // a catalogue code, spelt as in the catalogue
    std::optional<std::string> from; // a language code whose language DeepL has as a target
    std::optional<Formality> formality; // the address, whatever the target
    std::optional<std::string> glossary; // the name of one of the account's glossaries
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

// What --list-glossaries prints: a line "name<tab>EN → DE<tab>entries" for each.
std::string glossaryList(const std::vector<GlossaryInfo>& glossaries);

// The glossary --glossary names: the first of that name, the first that
// serves the pair when both languages are given. Nothing when none is named so.
std::optional<GlossaryInfo> glossaryNamed(const std::vector<GlossaryInfo>& glossaries, const Options& options);

} // namespace parlivo::cli
