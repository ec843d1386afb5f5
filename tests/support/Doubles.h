#pragma once

#include "FakeAlerts.h"
#include "FakeBeep.h"
#include "FakeFocusKeeper.h"
#include "FakeFocusedProgram.h"
#include "FakeGlobalHotkey.h"
#include "FakeHttpTransport.h"
#include "FakeLanguageRecognizer.h"
#include "FakeLauncher.h"
#include "FakeLoginItem.h"
#include "FakeMainQueue.h"
#include "FakeModifierState.h"
#include "FakeMouseDownMonitor.h"
#include "FakePasteboard.h"
#include "FakeRunningApplications.h"
#include "FakeScreenAreaPicker.h"
#include "FakeTextRecognizer.h"
#include "FakeTypingAccess.h"
#include "MemorySecretStore.h"
#include "MemoryUserDefaults.h"
#include "RecordingUrlOpener.h"
#include "ScopedServices.h"
#include "X11Keymaps.h"
#include "platform/keys/KeyEventNames.h"

namespace parlivo::test {

// Every platform service as a double, the main queue on a virtual clock.
// installAll() puts them all in services() with DeepL on hosts that do not
// exist; the services installed before come back when the bundle goes. A test
// that needs a real implementation of one service installs it over its double
// after installAll().
class Doubles {
public:
    Doubles() = default;
    Doubles(const Doubles&) = delete;
    Doubles& operator=(const Doubles&) = delete;

    void installAll();

    FakeMainQueue queue;
    MemoryUserDefaults defaults;
    MemorySecretStore keys;
    FakeLanguageRecognizer recognizer;
    FakeHttpTransport http;
    FakePasteboard pasteboard{queue};
    FakeFocusedProgram focusedProgram{queue, pasteboard};
    FakeModifierState modifiers{queue};
    FakeTypingAccess permission;
    FakeFocusKeeper focus;
    FakeMouseDownMonitor clicks;
    KeyEventNames keyNames{usKeymap};
    FakeBeep beep;
    FakeGlobalHotkey hotkey{queue};
    FakeGlobalHotkey areaHotkey{queue};
    RecordingUrlOpener opener;
    FakeLoginItem loginItem;
    FakeAlerts alerts;
    FakeLauncher launcher;
    FakeRunningApplications running;
    FakeTextRecognizer textRecognizer;
    FakeScreenAreaPicker areaPicker{queue};

private:
    // Last, so the earlier services are back before any double is gone.
    ScopedServices restore_;
};

} // namespace parlivo::test
