#include "platform/Log.h"

#include <chrono>

namespace parlivo {
Q_LOGGING_CATEGORY(lcApp, "parlivo.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCapture, "parlivo.capture", QtInfoMsg)
Q_LOGGING_CATEGORY(lcClipboard, "parlivo.clipboard", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFocus, "parlivo.focus", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHotkey, "parlivo.hotkey", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHttp, "parlivo.http", QtInfoMsg)
Q_LOGGING_CATEGORY(lcKeyring, "parlivo.keyring", QtInfoMsg)
// Timestamps of the road's pieces, for the road benchmark.
Q_LOGGING_CATEGORY(lcTiming, "parlivo.timing", QtWarningMsg)

double timingNow()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace parlivo
