#include "app/App.h"

#include "history/ClearHistoryQuestion.h"
#include "platform/api/Services.h"
#include "platform/api/UserDefaults.h"
#include "settings/SettingsWindowController.h"

#include <QPointer>
#include <QSystemTrayIcon>

#include <algorithm>

namespace parlivo {

App::App() = default;

App::~App() = default;

void App::showStatusIcon()
{
    QPointer<TranslateCommand> command(&command_);
    QPointer<App> self(this);
    statusMenu_ = std::make_unique<StatusMenu>(StatusMenu::Commands{.translate =
                                                                        [command] {
                                                                            if (command)
                                                                                command->trigger();
                                                                        },
        .openSettings =
            [self] {
                if (self)
                    self->openSettings();
            },
        .showLast =
            [self] {
                if (self)
                    self->history().showLast();
            },
        .showHistory =
            [self] {
                if (self)
                    self->history().showHistory();
            },
        .translateText =
            [command] {
                if (command)
                    command->translateText({});
            },
        .translateArea =
            [command] {
                if (command)
                    command->translateArea();
            }});
    statusMenu_->show();
    // Asked once the icon is on its way, which is what the tray waits for.
    trayAvailable_ = QSystemTrayIcon::isSystemTrayAvailable();
}

void App::start()
{
    if (!statusMenu_)
        showStatusIcon();
    QPointer<App> self(this);

    // The shortcut's handler travels with each registration.
    registerHotKey();
    services().notificationCenter.addObserver("HotkeyChanged", [self] {
        if (self)
            self->registerHotKey();
    });
    // Turned off, the history goes at once; made smaller, its oldest entries.
    services().notificationCenter.addObserver("HistorySettingsChanged", [self] {
        if (self)
            self->history_.applySettings();
    });

    // The self-test stands in for this run's alerts.
    if (std::find(arguments.begin(), arguments.end(), "--selftest") != arguments.end()) {
        selfTest();
        return;
    }
    if (services().userDefaults->boolForKey("onboarded").value_or(false))
        onboarding_.askAccessibilityIfMissing();
    else
        onboarding_.welcome();
}

SettingsWindowController& App::settings()
{
    if (!settings_) {
        settings_ = std::make_unique<SettingsWindowController>();
        settings_->onClearHistory = [this] {
            if (confirmClearHistory())
                history_.clear();
        };
    }
    return *settings_;
}

void App::openSettings()
{
    settings().showAndFocus();
}

} // namespace parlivo
