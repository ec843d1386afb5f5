// parlivo: the tray program. Installs the desktop's services once, creates the
// one App and runs the event loop until Quit.

#include "app/App.h"
#include "app/ProgramOptions.h"
#include "app/Version.h"
#include "platform/api/MainQueue.h"
#include "platform/api/Pasteboard.h"
#include "platform/api/SecretStore.h"
#include "platform/api/Services.h"
#include "platform/boot/CompositionRoot.h"
#include "platform/boot/ProcessHardening.h"
#include "platform/boot/QuitOnTerminationSignals.h"
#include "platform/boot/SessionBusInstance.h"
#include "texts/QtTranslations.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// What a start hands to the running instance: a plain start opens its settings.
parlivo::SessionBusInstance::Command busCommand(parlivo::ProgramOptions::Command command)
{
    using Bus = parlivo::SessionBusInstance::Command;
    switch (command) {
    case parlivo::ProgramOptions::Command::Translate:
        return Bus::Translate;
    case parlivo::ProgramOptions::Command::Last:
        return Bus::ShowLast;
    case parlivo::ProgramOptions::Command::History:
        return Bus::ShowHistory;
    case parlivo::ProgramOptions::Command::TranslateText:
        return Bus::TranslateText;
    case parlivo::ProgramOptions::Command::TranslateArea:
        return Bus::TranslateArea;
    default:
        return Bus::Settings;
    }
}

// A command other than Translate, which goes through a guarded pointer.
void runCommand(parlivo::App& app, parlivo::SessionBusInstance::Command command)
{
    using Bus = parlivo::SessionBusInstance::Command;
    switch (command) {
    case Bus::ShowLast:
        app.history().showLast();
        break;
    case Bus::ShowHistory:
        app.history().showHistory();
        break;
    case Bus::Settings:
        app.openSettings();
        break;
    case Bus::Translate:
    case Bus::TranslateText:
    case Bus::TranslateArea:
        // The translate command is reached through its guarded pointer.
        break;
    }
}

} // namespace

int main(int argc, char** argv)
{
    parlivo::hardenProcess();
    using namespace parlivo;
    // Before Qt takes out the options it knows.
    std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    ProgramOptions options = parseProgramOptions(arguments);
    // A message to write and nothing to run: the texts are in the user's
    // language once an application object holds the catalogue.
    std::optional<QCoreApplication> messages;
    if (options.command == ProgramOptions::Command::Invalid || options.command == ProgramOptions::Command::Help) {
        messages.emplace(argc, argv);
        installTranslations();
        // Read again, for the error in the user's language.
        options = parseProgramOptions(arguments);
    }
    switch (options.command) {
    case ProgramOptions::Command::Invalid:
        std::fprintf(stderr, "parlivo: %s\n%s\n", options.error.c_str(),
            QCoreApplication::translate("ProgramOptions", "Try 'parlivo --help'.").toUtf8().constData());
        return 2;
    case ProgramOptions::Command::Help:
        std::fputs(programUsage().c_str(), stdout);
        return 0;
    case ProgramOptions::Command::Version:
        std::printf("parlivo %s\n", applicationVersion);
        return 0;
    default:
        break;
    }

    const Session session = Session::fromEnvironment();
    const auto layer = chooseDesktopLayer(session);
    const auto unavailable = layer ? desktopUnavailable(*layer, session) : whyNoDesktopLayer(session);
    if (unavailable) {
        messages.emplace(argc, argv);
        installTranslations();
        // Asked again under the catalogue, for the reason in the user's language.
        const auto reason = layer ? desktopUnavailable(*layer, session) : whyNoDesktopLayer(session);
        std::fprintf(stderr, "parlivo: %s\n", reason.value_or(*unavailable).c_str());
        return 1;
    }
    selectQtPlatform(*layer);

    QApplication application(argc, argv);
    // No main window: closing the settings or the About box must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrinor"));
    QCoreApplication::setApplicationName(QStringLiteral("Parlivo"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(parlivo::applicationVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.tavrinor.Parlivo"));

    // One instance a session. The name is asked for on the session bus while
    // the rest starts up, and the icon waits for the answer: a later start
    // shows none and hands its command to the first. Commands arrive through
    // the event loop, so once `running` and `translate` are set; the translate
    // command is reached, as from the shortcut and the menu entry, through a
    // guarded pointer.
    App* running = nullptr;
    QPointer<TranslateCommand> translate;
    SessionBusInstance instance;
    instance.startClaim([&running, &translate](SessionBusInstance::Command command, const std::string& text) {
        if (command == SessionBusInstance::Command::Translate) {
            if (translate)
                translate->trigger();
        } else if (command == SessionBusInstance::Command::TranslateText) {
            if (translate)
                translate->translateText(text);
        } else if (command == SessionBusInstance::Command::TranslateArea) {
            if (translate)
                translate->translateArea();
        } else if (running) {
            runCommand(*running, command);
        }
    });

    installTranslations();
    useDesktopLanguage();
    const QuitOnTerminationSignals quitOnSignals;

    const auto installed = installDesktopServices(*layer, services());
    App app;
    app.arguments = std::move(arguments);
    translate = &app.command();
    running = &app;

    if (!instance.claimed()) {
        // The running Parlivo has the shortcut and the icon; this one runs the
        // self-test itself, without either, and ends once the report is there.
        if (options.selfTest) {
            services().mainQueue->async(
                [&app] { app.selfTest([](bool written) { QCoreApplication::exit(written ? 0 : 1); }); });
            return application.exec();
        }
        if (SessionBusInstance::ask(busCommand(options.command), options.text) == SessionBusInstance::Handover::Taken)
            return 0;
        // Whoever holds the name is not a Parlivo that answers: never end
        // without a word, start on our own instead.
        std::fprintf(stderr, "parlivo: %s\n",
            QCoreApplication::translate("SessionBusInstance",
                "another program holds Parlivo's name on the session bus and does not answer as Parlivo; this "
                "Parlivo starts on its own and takes no commands from other starts")
                .toUtf8()
                .constData());
    }

    // The icon before the event loop runs: exec() first sets up Qt's
    // accessibility bridge, which asks the session bus about itself. The rest
    // of the finished-launching moment is the loop's first task, so that its
    // alerts run inside the loop. The keyring's session opens behind the icon,
    // so the first press does not wait for it.
    app.showStatusIcon();
    services().mainQueue->async([&app, translate, command = options.command, text = options.text] {
        app.start();
        if (command == ProgramOptions::Command::Translate && translate)
            translate->trigger();
        else if (command == ProgramOptions::Command::TranslateText && translate)
            translate->translateText(text);
        else if (command == ProgramOptions::Command::TranslateArea && translate)
            translate->translateArea();
        else if (command != ProgramOptions::Command::Run)
            runCommand(app, busCommand(command));
        // Also loads the keyring, language recognition and HTTPS, on a thread of their own.
        services().secretStore->warmUp();
        // Once the icon is up, a card nobody sees loads the fonts and styles
        // that would otherwise slow the first press.
        services().mainQueue->asyncAfter(std::chrono::milliseconds(250), [translate] {
            if (translate)
                translate->card().warmUp();
        });
    });
    const int status = application.exec();
    // Quit, Restart or a termination signal: what we have on the clipboard
    // goes to the clipboard manager before we do.
    services().pasteboard->keepAfterExit();
    return status;
}
