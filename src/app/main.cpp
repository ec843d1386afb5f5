// parlivo: the tray program. Installs the desktop's services once, creates the
// one App and runs the event loop until Quit.

#include "app/App.h"
#include "app/ProgramOptions.h"
#include "app/QtTranslations.h"
#include "app/Version.h"
#include "platform/MainQueue.h"
#include "platform/Pasteboard.h"
#include "platform/SecretStore.h"
#include "platform/Services.h"
#include "platform/linux/LinuxServices.h"
#include "platform/linux/ProcessHardening.h"
#include "platform/linux/QuitOnTerminationSignals.h"
#include "platform/linux/SessionBusInstance.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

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
    instance.startClaim([&running, &translate](SessionBusInstance::Command command) {
        if (command != SessionBusInstance::Command::Translate) {
            if (running)
                running->openSettings();
        } else if (translate) {
            translate->trigger();
        }
    });

    installTranslations();
    const QuitOnTerminationSignals quitOnSignals;

    const auto installed = installDesktopServices(*layer, services());
    App delegate;
    delegate.arguments = std::move(arguments);
    translate = &delegate.command();
    running = &delegate;

    if (!instance.claimed()) {
        const auto command = options.command == ProgramOptions::Command::Translate
            ? SessionBusInstance::Command::Translate
            : SessionBusInstance::Command::Settings;
        if (!SessionBusInstance::ask(command)) {
            std::fprintf(stderr, "parlivo: %s\n",
                QCoreApplication::translate(
                    "SessionBusInstance", "another Parlivo runs in this session but did not answer")
                    .toUtf8()
                    .constData());
            return 1;
        }
        return 0;
    }

    // The icon before the event loop runs: exec() first sets up Qt's
    // accessibility bridge, which asks the session bus about itself. The rest
    // of the finished-launching moment is the loop's first task, so that its
    // alerts run inside the loop. The keyring's session opens behind the icon,
    // so the first press does not wait for it.
    delegate.showStatusIcon();
    services().mainQueue->async([&delegate, translate, command = options.command] {
        delegate.applicationDidFinishLaunching();
        if (command == ProgramOptions::Command::Translate && translate)
            translate->trigger();
        else if (command == ProgramOptions::Command::Settings)
            delegate.openSettings();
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
