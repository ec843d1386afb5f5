// parlivo: the tray program. Installs the Linux services once, creates the one
// App and runs the event loop until Quit.

#include "app/App.h"
#include "app/Version.h"
#include "platform/Services.h"
#include "platform/linux/Cld2Recognizer.h"
#include "platform/linux/CurlTransport.h"
#include "platform/linux/LibsecretStore.h"
#include "platform/linux/QProcessLauncher.h"
#include "platform/linux/QSettingsUserDefaults.h"
#include "platform/linux/QtAlerts.h"
#include "platform/linux/QtBeep.h"
#include "platform/linux/QtMainQueue.h"
#include "platform/linux/QtUrlOpener.h"
#include "platform/linux/X11FocusKeeper.h"
#include "platform/linux/X11GlobalHotKey.h"
#include "platform/linux/X11ModifierState.h"
#include "platform/linux/X11Pasteboard.h"
#include "platform/linux/X11RunningApplications.h"
#include "platform/linux/XInputMouseDownMonitor.h"
#include "platform/linux/XTestEventPermission.h"
#include "platform/linux/XTestKeystrokes.h"
#include "platform/linux/XcbKeyCodes.h"
#include "platform/linux/XdgAutostartLoginItem.h"

#include <QApplication>

#include <algorithm>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Before Qt takes out the options it knows.
    std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    QApplication application(argc, argv);
    // No main window: closing the settings or the About box must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrinor"));
    QCoreApplication::setApplicationName(QStringLiteral("Parlivo"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(parlivo::applicationVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.tavrinor.Parlivo"));

    using namespace parlivo;
    Services& installed = services();
    installed.config = Config::fromEnvironment();
    QtMainQueue mainQueue;
    QSettingsUserDefaults userDefaults;
    LibsecretStore secretStore;
    Cld2Recognizer languageRecognizer;
    CurlTransport http(installed.config);
    X11Pasteboard pasteboard;
    XTestKeystrokes keystrokes(pasteboard);
    X11ModifierState modifierState;
    XTestEventPermission eventPermission;
    X11FocusKeeper focusKeeper;
    XInputMouseDownMonitor mouseDownMonitor;
    XcbKeyCodes keyCodes;
    QtBeep beep;
    X11GlobalHotKey globalHotKey;
    QtUrlOpener urlOpener;
    XdgAutostartLoginItem loginItem(QStringLiteral("com.tavrinor.Parlivo"), QCoreApplication::applicationFilePath());
    QtAlerts alerts;
    QProcessLauncher launcher(QCoreApplication::applicationFilePath());
    X11RunningApplications runningApplications;
    installed.mainQueue = &mainQueue;
    installed.userDefaults = &userDefaults;
    installed.secretStore = &secretStore;
    installed.languageRecognizer = &languageRecognizer;
    installed.http = &http;
    installed.pasteboard = &pasteboard;
    installed.keystrokes = &keystrokes;
    installed.modifierState = &modifierState;
    installed.eventPermission = &eventPermission;
    installed.focusKeeper = &focusKeeper;
    installed.mouseDownMonitor = &mouseDownMonitor;
    installed.keyCodes = &keyCodes;
    installed.beep = &beep;
    installed.globalHotKey = &globalHotKey;
    installed.urlOpener = &urlOpener;
    installed.loginItem = &loginItem;
    installed.alerts = &alerts;
    installed.launcher = &launcher;
    installed.runningApplications = &runningApplications;

    App delegate;
    delegate.arguments = std::move(arguments);
    // The finished-launching moment: the first task of the running event loop.
    mainQueue.async([&delegate] { delegate.applicationDidFinishLaunching(); });
    return application.exec();
}
