#pragma once

#include <QLoggingCategory>

// One logging category per area, so a user can switch on what they need with
// QT_LOGGING_RULES (for example "parlivo.clipboard.debug=true"). Info and above
// are on by default (warnings mark silent failures); parlivo.timing is off
// unless asked for.
// Never log the API key or the captured text; a text's length is fine.
namespace parlivo {
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcCapture)
Q_DECLARE_LOGGING_CATEGORY(lcClipboard)
Q_DECLARE_LOGGING_CATEGORY(lcFocus)
Q_DECLARE_LOGGING_CATEGORY(lcHotkey)
Q_DECLARE_LOGGING_CATEGORY(lcHttp)
Q_DECLARE_LOGGING_CATEGORY(lcKeyring)
Q_DECLARE_LOGGING_CATEGORY(lcTiming)

// Milliseconds on the monotonic clock, for parlivo.timing: the clock the X
// server stamps its events with, so a watcher outside can line them up.
double timingNow();
} // namespace parlivo
