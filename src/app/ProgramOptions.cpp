#include "app/ProgramOptions.h"

#include <QCoreApplication>

namespace parlivo {

namespace {

std::string text(const char* source)
{
    return QCoreApplication::translate("ProgramOptions", source).toStdString();
}

// The text with the argument in place of %1.
std::string text(const char* source, const std::string& argument)
{
    return QCoreApplication::translate("ProgramOptions", source).arg(QString::fromStdString(argument)).toStdString();
}

} // namespace

ProgramOptions parseProgramOptions(const std::vector<std::string>& arguments)
{
    using Command = ProgramOptions::Command;
    ProgramOptions options;
    bool commandGiven = false;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string& argument = *next;
        Command command = Command::Run;
        if (argument == "--selftest") {
            options.selfTest = true;
            continue;
        }
        if (argument == "--text" || argument.starts_with("--text=")) {
            command = Command::TranslateText;
            // The argument after it is the text, whatever it starts with:
            // "-5 °C" is a text too.
            if (argument.size() > 6)
                options.text = argument.substr(7);
            else if (next + 1 != arguments.end())
                options.text = *++next;
        } else if (argument == "--translate")
            command = Command::Translate;
        else if (argument == "--area")
            command = Command::TranslateArea;
        else if (argument == "--settings")
            command = Command::Settings;
        else if (argument == "--last")
            command = Command::Last;
        else if (argument == "--history")
            command = Command::History;
        else if (argument == "--help" || argument == "-h")
            command = Command::Help;
        else if (argument == "--version")
            command = Command::Version;
        else
            return {Command::Invalid, false, {},
                argument.starts_with('-')
                    ? text(QT_TRANSLATE_NOOP("ProgramOptions", "unknown option %1"), argument)
                    : text(QT_TRANSLATE_NOOP("ProgramOptions", "unexpected argument %1"), argument)};
        if (commandGiven && command != options.command)
            return {Command::Invalid, false, {}, text(QT_TRANSLATE_NOOP("ProgramOptions", "one command at a time"))};
        options.command = command;
        commandGiven = true;
    }
    if (options.selfTest && options.command != Command::Run && options.command != Command::Help
        && options.command != Command::Version)
        return {Command::Invalid, false, {}, text(QT_TRANSLATE_NOOP("ProgramOptions", "--selftest runs on its own"))};
    return options;
}

std::string programUsage()
{
    //: The text of parlivo --help. The options themselves stay as they are.
    return text(QT_TRANSLATE_NOOP("ProgramOptions",
        "Usage: parlivo [--translate | --text [TEXT] | --area | --settings | --last | --history | --selftest |\n"
        "               --help | --version]\n"
        "Translates the text you select in any program, with one shortcut. Lives in the tray.\n"
        "\n"
        "  --translate  the running Parlivo translates the current selection, as its shortcut\n"
        "               does (one is started first when none runs). Bind this command to a\n"
        "               shortcut in the desktop's own settings where Parlivo's cannot work.\n"
        "  --text [TEXT]\n"
        "               the running Parlivo shows its card with a field to type into,\n"
        "               holding TEXT and translating it when it is given\n"
        "  --area       the running Parlivo dims the screen: drag over an area, and the\n"
        "               text read in it is translated (Esc cancels)\n"
        "  --settings   the running Parlivo opens its settings (one is started first when\n"
        "               none runs)\n"
        "  --last       the running Parlivo shows its last translation again, on a card at the\n"
        "               pointer\n"
        "  --history    the running Parlivo opens the history of its translations\n"
        "  --selftest   captures the text of the first running text editor and writes the\n"
        "               outcome to selftest.txt in the temporary directory\n"
        "  --help       shows this text\n"
        "  --version    shows the version\n"
        "\n"
        "Started while another Parlivo runs, parlivo opens that one's settings and ends.\n"));
}

} // namespace parlivo
