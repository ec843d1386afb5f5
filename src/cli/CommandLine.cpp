#include "cli/CommandLine.h"

#include "translation/LanguageCatalogue.h"
#include "translation/LanguageName.h"

#include <QCoreApplication>

#include <algorithm>

namespace parlivo::cli {

namespace {

// A text of parlivo-translate in the user's language, %1 and %2 filled in.
std::string message(const char* source, const std::string& first = {}, const std::string& second = {})
{
    QString translated = QCoreApplication::translate("parlivo-translate", source);
    if (translated.contains(QLatin1String("%2")))
        translated = translated.arg(QString::fromStdString(first), QString::fromStdString(second));
    else if (translated.contains(QLatin1String("%1")))
        translated = translated.arg(QString::fromStdString(first));
    return translated.toStdString();
}

std::string upper(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// The catalogue's codes of this code's language, "EN-GB, EN-US" for "en".
std::string codesOfLanguage(const std::string& code)
{
    std::string codes;
    for (const Lang& lang : deeplTargets()) {
        if (languageBase(lang.code) == languageBase(code))
            codes += (codes.empty() ? "" : ", ") + lang.code;
    }
    return codes;
}

// Letter case aside, a catalogue code; the catalogue's spelling of it.
std::variant<std::string, UsageError> targetCode(const std::string& given)
{
    const std::string code = upper(given);
    const auto& targets = deeplTargets();
    if (std::any_of(targets.begin(), targets.end(), [&](const Lang& lang) { return lang.code == code; }))
        return code;
    const std::string alternatives = given.empty() ? std::string() : codesOfLanguage(code);
    if (alternatives.empty())
        return UsageError{
            message(QT_TRANSLATE_NOOP("parlivo-translate", "DeepL cannot translate into \"%1\"."), given)};
    //: %1 is the code given, %2 the codes of its language DeepL has, as "EN-GB, EN-US".
    return UsageError{
        message(QT_TRANSLATE_NOOP("parlivo-translate", "DeepL cannot translate into \"%1\"; it can into %2."), given,
            alternatives)};
}

// A code or tag of a language the catalogue has, in upper case.
std::variant<std::string, UsageError> sourceCode(const std::string& given)
{
    if (given.empty() || codesOfLanguage(given).empty())
        return UsageError{
            message(QT_TRANSLATE_NOOP("parlivo-translate", "\"%1\" is not a language DeepL knows."), given)};
    return upper(given);
}

} // namespace

std::variant<Options, UsageError> parseCommandLine(const std::vector<std::string>& arguments)
{
    Options options;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            words.insert(words.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
            break;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            words.push_back(argument);
            continue;
        }
        if (argument == "--help" || argument == "-h" || argument == "--version" || argument == "--list-languages"
            || argument == "--list-glossaries") {
            Options answer;
            answer.action = argument == "--version" ? Options::Action::Version
                : argument == "--list-languages"    ? Options::Action::ListLanguages
                : argument == "--list-glossaries"   ? Options::Action::ListGlossaries
                                                    : Options::Action::Help;
            return answer;
        }
        if (argument == "--brief" || argument == "-b") {
            options.brief = true;
            continue;
        }
        if (argument == "--html") {
            options.html = true;
            continue;
        }
        // --to CODE and --to=CODE, the same for --from, --formality and --glossary.
        const std::string name = argument.substr(0, argument.find('='));
        if (name != "--to" && name != "--from" && name != "--formality" && name != "--glossary")
            return UsageError{message(QT_TRANSLATE_NOOP("parlivo-translate", "unknown option \"%1\"."), argument)};
        std::string value;
        if (name.size() < argument.size()) {
            value = argument.substr(name.size() + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else if (name == "--formality") {
            return UsageError{
                message(QT_TRANSLATE_NOOP("parlivo-translate", "--formality needs formal, informal or default."))};
        } else if (name == "--glossary") {
            return UsageError{message(QT_TRANSLATE_NOOP("parlivo-translate", "--glossary needs a glossary's name."))};
        } else {
            //: %1 is the option, --to or --from.
            return UsageError{message(QT_TRANSLATE_NOOP("parlivo-translate", "%1 needs a language code."), name)};
        }
        if (name == "--formality") {
            options.formality = formalityNamed(value);
            if (!options.formality)
                //: %1 is the value given; formal, informal and default stay as they are.
                return UsageError{message(
                    QT_TRANSLATE_NOOP("parlivo-translate", "\"%1\" is no formality; use formal, informal or default."),
                    value)};
            continue;
        }
        if (name == "--glossary") {
            if (value.empty())
                return UsageError{
                    message(QT_TRANSLATE_NOOP("parlivo-translate", "--glossary needs a glossary's name."))};
            options.glossary = value;
            continue;
        }
        auto code = name == "--to" ? targetCode(value) : sourceCode(value);
        if (auto* error = std::get_if<UsageError>(&code))
            return *error;
        (name == "--to" ? options.to : options.from) = std::get<std::string>(code);
    }
    if (!words.empty()) {
        std::string text = words.front();
        for (std::size_t i = 1; i < words.size(); ++i)
            text += " " + words[i];
        options.text = std::move(text);
    }
    return options;
}

std::string usageText()
{
    //: The text of parlivo-translate --help. The options themselves stay as they are.
    return message(QT_TRANSLATE_NOOP("parlivo-translate",
        "usage: parlivo-translate [OPTION]... [--] [WORDS]...\n"
        "Translates the words, joined with spaces, or standard input when there are none,\n"
        "with the DeepL key stored in the keyring. Text in your language goes into the\n"
        "other language you chose, any other text into yours.\n"
        "\n"
        "  --to CODE      translate into this DeepL target language (EN-GB, DE, PT-BR, ...)\n"
        "  --from CODE    the text is in this language (EN, DE, ...)\n"
        "      --formality formal|informal|default\n"
        "                 the address, where the target language has one\n"
        "      --html     the text is HTML: its tags are kept and the translated HTML printed\n"
        "      --glossary NAME  translate with this glossary of your DeepL account\n"
        "  -b, --brief    print only the translation, without the languages line\n"
        "      --list-languages  print the codes --to takes, each with its language's name\n"
        "      --list-glossaries  print your glossaries: name, languages and entries\n"
        "  -h, --help     print this help\n"
        "      --version  print the version\n"
        "  --             what follows are words, even if they start with \"-\"\n"
        "\n"
        "Exit status: 0 translated, 1 not translated (the reason on standard error),\n"
        "2 a wrong command line.\n"));
}

std::string languageList()
{
    // A tab between code and name, so scripts and completions take the code
    // with `cut -f1`; the names as the settings show them.
    std::string list;
    for (const ShownLanguage& shown : shownTargets())
        list += shown.lang->code + '\t' + shown.name + '\n';
    return list;
}

std::string glossaryList(const std::vector<GlossaryInfo>& glossaries)
{
    std::string list;
    for (const GlossaryInfo& glossary : glossaries)
        list += glossary.name + '\t' + glossaryPairText(glossary) + '\t' + std::to_string(glossary.entryCount) + '\n';
    return list;
}

std::optional<GlossaryInfo> glossaryNamed(const std::vector<GlossaryInfo>& glossaries, const Options& options)
{
    std::optional<GlossaryInfo> named;
    for (const GlossaryInfo& glossary : glossaries) {
        if (glossary.name != options.glossary)
            continue;
        if (options.from && options.to && glossaryServes(glossary, *options.from, *options.to))
            return glossary;
        if (!named)
            named = glossary;
    }
    return named;
}

} // namespace parlivo::cli
