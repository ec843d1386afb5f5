#pragma once

#include "platform/api/Config.h"
#include "platform/api/NotificationCenter.h"

namespace parlivo {

class Alerts;
class Beep;
class DesktopPinning;
class FocusKeeper;
class FocusedProgram;
class FocusedSelection;
class GlobalHotkey;
class HttpTransport;
class KeyNames;
class LanguageRecognizer;
class Launcher;
class LoginItem;
class MainQueue;
class ModifierState;
class MouseDownMonitor;
class Pasteboard;
class RunningApplications;
class ScreenAreaPicker;
class SecretStore;
class TextRecognizer;
class TypingAccess;
class UrlOpener;
class UserDefaults;
class WindowPositioner;

// The platform services the program runs on. The running program installs its
// implementations once at start-up (boot/CompositionRoot.h); a test installs
// doubles. Which slots a desktop leaves empty: api/DesktopBackend.h. Nothing here
// is owned: whoever installs a service keeps it alive while it is installed.
struct Services {
    Config config;
    MainQueue* mainQueue = nullptr;
    UserDefaults* userDefaults = nullptr;
    SecretStore* secretStore = nullptr;
    LanguageRecognizer* languageRecognizer = nullptr;
    HttpTransport* http = nullptr;
    TextRecognizer* textRecognizer = nullptr;
    Pasteboard* pasteboard = nullptr;
    FocusedProgram* focusedProgram = nullptr;
    FocusedSelection* focusedSelection = nullptr; // only where no capture service exists
    ModifierState* modifierState = nullptr;
    TypingAccess* typingAccess = nullptr;
    FocusKeeper* focusKeeper = nullptr;
    DesktopPinning* desktopPinning = nullptr;
    WindowPositioner* windowPositioner = nullptr; // only where windows cannot place themselves
    MouseDownMonitor* mouseDownMonitor = nullptr;
    KeyNames* keyNames = nullptr;
    Beep* beep = nullptr;
    GlobalHotkey* globalHotkey = nullptr;
    GlobalHotkey* areaHotkey = nullptr; // the screen area's shortcut, beside the first one
    UrlOpener* urlOpener = nullptr;
    LoginItem* loginItem = nullptr;
    Alerts* alerts = nullptr;
    Launcher* launcher = nullptr;
    RunningApplications* runningApplications = nullptr; // only where the desktop lists them
    ScreenAreaPicker* screenAreaPicker = nullptr; // only where the desktop gives a screen image
    NotificationCenter notificationCenter; // portable and in-process, so held here
};

// The one process-wide set of installed services.
Services& services();

} // namespace parlivo
