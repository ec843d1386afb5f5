#pragma once

#include "platform/Config.h"

namespace parlivo {

class EventPermission;
class HttpTransport;
class Keystrokes;
class LanguageRecognizer;
class MainQueue;
class ModifierState;
class Pasteboard;
class SecretStore;
class UserDefaults;

// The platform services the program runs on. The running program installs the
// Linux implementations once at start-up; a test installs doubles. Nothing here
// is owned: whoever installs a service keeps it alive while it is installed.
struct Services {
    Config config;
    MainQueue* mainQueue = nullptr;
    UserDefaults* userDefaults = nullptr;
    SecretStore* secretStore = nullptr;
    LanguageRecognizer* languageRecognizer = nullptr;
    HttpTransport* http = nullptr;
    Pasteboard* pasteboard = nullptr;
    Keystrokes* keystrokes = nullptr;
    ModifierState* modifierState = nullptr;
    EventPermission* eventPermission = nullptr;
};

// The one process-wide set of installed services.
Services& services();

} // namespace parlivo
