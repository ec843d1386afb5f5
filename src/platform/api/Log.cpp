#include "platform/api/Log.h"

#include <chrono>

namespace parlivo {
// Warnings only by default, so a command run from a shell stays quiet;
// QT_LOGGING_RULES="parlivo.*.info=true" shows what the program decided.
Q_LOGGING_CATEGORY(lcApp, "parlivo.app", QtWarningMsg)
Q_LOGGING_CATEGORY(lcCapture, "parlivo.capture", QtWarningMsg)
Q_LOGGING_CATEGORY(lcClipboard, "parlivo.clipboard", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFocus, "parlivo.focus", QtWarningMsg)
Q_LOGGING_CATEGORY(lcHotkey, "parlivo.hotkey", QtWarningMsg)
Q_LOGGING_CATEGORY(lcHttp, "parlivo.http", QtWarningMsg)
Q_LOGGING_CATEGORY(lcKeyring, "parlivo.keyring", QtWarningMsg)
// Timestamps of the road's pieces, for the road benchmark.
Q_LOGGING_CATEGORY(lcTiming, "parlivo.timing", QtWarningMsg)

double timingNow()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace parlivo
