// parlivo-translate: the translation core from the command line. Prints what
// the result card would show: the header on the first line, the body after it.

#include "cli/CommandLine.h"
#include "platform/api/MainQueue.h"
#include "platform/api/Services.h"
#include "platform/boot/CompositionRoot.h"
#include "platform/boot/ProcessHardening.h"
#include "texts/QtTranslations.h"
#include "translation/OutcomeCard.h"
#include "translation/Translate.h"

#include <QCoreApplication>

#include <algorithm>
#include <iostream>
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

parlivo::LanguageChoice choiceOf(const parlivo::cli::Options& options)
{
    parlivo::LanguageChoice choice{options.to, options.from, options.formality};
    choice.html = options.html;
    return choice;
}

// Standard input up to what one translation sends, and one byte more when
// there is more: a longer input is never read whole into memory.
std::string readStandardInput()
{
    // The newline a pipe or a here-document ends in is not part of the text.
    const std::size_t bound = parlivo::maxTranslatedBytes + 2;
    std::string text(bound, '\0');
    std::cin.read(text.data(), static_cast<std::streamsize>(bound));
    text.resize(static_cast<std::size_t>(std::cin.gcount()));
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
    parlivo::useDesktopLanguage();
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
    if (options.action == Options::Action::ListLanguages) {
        std::cout << parlivo::cli::languageList();
        return exitTranslated;
    }
    if (options.action == Options::Action::Version) {
        std::cout << "parlivo-translate " << PARLIVO_VERSION << '\n';
        return exitTranslated;
    }

    const std::string text = options.text ? *options.text : readStandardInput();
    if (text.size() > parlivo::maxTranslatedBytes) {
        std::cerr << "parlivo-translate: " << parlivo::tooLongToTranslateMessage() << '\n';
        return exitFailed;
    }
    if (parlivo::isNothingSelected(text)) {
        std::cerr << "parlivo-translate: " << parlivo::nothingSelectedCard().body << '\n';
        return exitFailed;
    }

    const auto installed = parlivo::installCoreServices(parlivo::services());

    const auto card = translate(text, choiceOf(options));
    if (!card.copyEnabled) {
        std::cerr << "parlivo-translate: " << card.body << '\n';
        return exitFailed;
    }
    if (!options.brief)
        std::cout << card.header << '\n';
    std::cout << card.body << '\n';
    return exitTranslated;
}
