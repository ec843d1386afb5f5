// parlivo-translate: the translation core from the command line. Prints what
// the result card would show: the header on the first line, the body after it.

#include "platform/Services.h"
#include "platform/linux/LinuxServices.h"
#include "translation/OutcomeCard.h"
#include "translation/Translate.h"

#include <cstdio>
#include <future>
#include <iostream>
#include <iterator>
#include <string>

namespace {

constexpr int exitTranslated = 0;
constexpr int exitFailed = 1;
constexpr int exitUsage = 2;

void printUsage(std::FILE* to)
{
    std::fputs("usage: parlivo-translate [TEXT]\n"
               "Translates TEXT, or standard input when no TEXT is given, with the DeepL key\n"
               "stored in the keyring and the two chosen languages.\n",
        to);
}

parlivo::OutcomeCard translate(const std::string& text)
{
    std::promise<parlivo::OutcomeCard> done;
    auto arrived = done.get_future();
    parlivo::translateSmart(text,
        [&done, &text](std::optional<std::string> translation, std::string sourceName, std::string target,
            std::optional<std::string> error) {
            done.set_value(parlivo::translationCard(translation, sourceName, target, error, text));
        });
    return arrived.get();
}

} // namespace

int main(int argc, char** argv)
{
    std::string text;
    if (argc == 2) {
        const std::string argument = argv[1];
        if (argument == "--help" || argument == "-h") {
            printUsage(stdout);
            return exitTranslated;
        }
        text = argument;
    } else if (argc == 1) {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        // A pipe or a here-document ends in one newline that is not part of the text.
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
    } else {
        printUsage(stderr);
        return exitUsage;
    }

    if (parlivo::isNothingSelected(text)) {
        const auto card = parlivo::nothingSelectedCard();
        std::cout << card.header << '\n' << card.body << '\n';
        return exitFailed;
    }

    const auto installed = parlivo::installCoreServices(parlivo::services());

    const auto card = translate(text);
    std::cout << card.header << '\n' << card.body << '\n';
    return card.copyEnabled ? exitTranslated : exitFailed;
}
