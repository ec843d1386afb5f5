// parlivo-translate: the translation core from the command line. Prints what
// the result card would show: the header on the first line, the body after it.

#include "app/QtTranslations.h"
#include "cli/CommandLine.h"
#include "platform/MainQueue.h"
#include "platform/Services.h"
#include "platform/linux/LinuxServices.h"
#include "platform/linux/ProcessHardening.h"
#include "translation/OutcomeCard.h"
#include "translation/Translate.h"

#include <QCoreApplication>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <string>

namespace {

constexpr int exitTranslated = 0;
constexpr int exitFailed = 1;
constexpr int exitUsage = 2;

// Runs the event loop until the translation is done: the key arrives from the
// keyring on it.
parlivo::OutcomeCard translate(const std::string& text, const parlivo::LanguageChoice& choice)
{
    parlivo::OutcomeCard card;
    parlivo::translateSmart(text, choice,
        [&card, &text](const std::optional<std::string>& translation, const std::string& sourceName,
            const std::string& target, const std::optional<std::string>& error) {
            // Any thread may deliver this: the card is filled in on the main one.
            parlivo::services().mainQueue->async([&card, &text, translation, sourceName, target, error] {
                card = parlivo::translationCard(translation, sourceName, target, error, text);
                QCoreApplication::quit();
            });
        });
    QCoreApplication::exec();
    return card;
}

std::string readStandardInput()
{
    std::string text(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>{});
    // A pipe or a here-document ends in one newline that is not part of the text.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    parlivo::hardenProcess();
    using parlivo::cli::Options;
    std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    // Before any text is written: the messages and the usage are in the user's language.
    QCoreApplication application(argc, argv);
    parlivo::installTranslations();
    const auto parsed = parlivo::cli::parseCommandLine(arguments);
    if (const auto* error = std::get_if<parlivo::cli::UsageError>(&parsed)) {
        std::cerr << "parlivo-translate: " << error->message << "\n\n" << parlivo::cli::usageText();
        return exitUsage;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.action == Options::Action::Help) {
        std::cout << parlivo::cli::usageText();
        return exitTranslated;
    }
    if (options.action == Options::Action::Version) {
        std::cout << "parlivo-translate " << PARLIVO_VERSION << '\n';
        return exitTranslated;
    }

    const std::string text = options.text ? *options.text : readStandardInput();
    if (parlivo::isNothingSelected(text)) {
        std::cerr << "parlivo-translate: " << parlivo::nothingSelectedCard().body << '\n';
        return exitFailed;
    }

    const auto installed = parlivo::installCoreServices(parlivo::services());

    const auto card = translate(text, {options.to, options.from});
    if (!card.copyEnabled) {
        std::cerr << "parlivo-translate: " << card.body << '\n';
        return exitFailed;
    }
    if (!options.brief)
        std::cout << card.header << '\n';
    std::cout << card.body << '\n';
    return exitTranslated;
}
