#include "Doubles.h"

namespace parlivo::test {

void Doubles::installAll()
{
    Services& installed = services();
    installed.mainQueue = &queue;
    installed.userDefaults = &defaults;
    installed.secretStore = &keys;
    installed.languageRecognizer = &recognizer;
    installed.http = &http;
    installed.pasteboard = &pasteboard;
    installed.focusedProgram = &focusedProgram;
    installed.modifierState = &modifiers;
    installed.typingAccess = &permission;
    installed.focusKeeper = &focus;
    installed.mouseDownMonitor = &clicks;
    installed.keyNames = &keyNames;
    installed.beep = &beep;
    installed.globalHotkey = &hotkey;
    installed.areaHotkey = &areaHotkey;
    installed.urlOpener = &opener;
    installed.loginItem = &loginItem;
    installed.alerts = &alerts;
    installed.launcher = &launcher;
    installed.runningApplications = &running;
    installed.textRecognizer = &textRecognizer;
    installed.screenAreaPicker = &areaPicker;
    installed.config.deeplFreeHost = "free.test";
    installed.config.deeplProHost = "pro.test";
}

} // namespace parlivo::test
