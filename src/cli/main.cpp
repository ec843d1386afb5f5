// parlivo-translate: the translation core from the command line. Prints what
// the result card would show: the header on the first line, the body after it.

#include "cli/CommandLine.h"
#include "platform/api/MainQueue.h"
#include "platform/api/Services.h"
#include "platform/boot/CompositionRoot.h"
#include "platform/boot/ProcessHardening.h"
#include "texts/QtTranslations.h"
#include "translation/GlossaryClient.h"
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
// The card, and the notice that came with it.
std::pair<parlivo::OutcomeCard, std::optional<std::string>> translate(
    const std::string& text, const parlivo::LanguageChoice& choice)
{
    parlivo::OutcomeCard card;
    std::optional<std::string> shownNotice;
    parlivo::translateSmart(text, choice,
        [&card, &shownNotice, &text](const std::optional<std::string>& translation, const std::string& sourceName,
            const std::string& target, const std::optional<std::string>& error,
            const std::optional<std::string>& notice) {
            // Any thread may deliver this: the card is filled in on the main one.
            parlivo::services().mainQueue->async(
                [&card, &shownNotice, &text, translation, sourceName, target, error, notice] {
                    card = parlivo::translationCard(translation, sourceName, target, error, text);
                    shownNotice = notice;
                    QCoreApplication::quit();
                });
        });
    QCoreApplication::exec();
    return {card, shownNotice};
}

// The account's glossaries, read on the event loop: the key arrives on it.
parlivo::GlossaryListOutcome glossaries()
{
    parlivo::GlossaryListOutcome listed;
    parlivo::listGlossaries([&listed](parlivo::GlossaryListOutcome outcome) {
        listed = std::move(outcome);
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return listed;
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
    if (options.action == Options::Action::ListGlossaries) {
        const auto installed = parlivo::installCoreServices(parlivo::services());
        const auto listed = glossaries();
        if (listed.error) {
            std::cerr << "parlivo-translate: " << *listed.error << '\n';
            return exitFailed;
        }
        std::cout << parlivo::cli::glossaryList(listed.glossaries);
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

    parlivo::LanguageChoice choice = choiceOf(options);
    if (options.glossary) {
        const auto listed = glossaries();
        if (listed.error) {
            std::cerr << "parlivo-translate: " << *listed.error << '\n';
            return exitFailed;
        }
        choice.glossary = parlivo::cli::glossaryNamed(listed.glossaries, options);
        if (!choice.glossary) {
            std::cerr << "parlivo-translate: "
                      << QCoreApplication::translate(
                             "parlivo-translate", "There is no glossary “%1” in your DeepL account.")
                             .arg(QString::fromStdString(*options.glossary))
                             .toStdString()
                      << '\n';
            return exitFailed;
        }
    }
    const auto [card, notice] = translate(text, choice);
    if (notice)
        std::cerr << "parlivo-translate: " << *notice << '\n';
    if (!card.copyEnabled) {
        std::cerr << "parlivo-translate: " << card.body << '\n';
        return exitFailed;
    }
    if (!options.brief)
        std::cout << card.header << '\n';
    std::cout << card.body << '\n';
    return exitTranslated;
}
