#pragma once

#include "platform/api/Launcher.h"

#include <QString>

namespace parlivo {

// A new instance as a detached process of `program` (the running program's own
// executable), without arguments, in this program's environment. The request
// is done once the process has started or failed to, before openNewInstance
// returns. Ending the program quits Qt's event loop.
class QProcessLauncher final : public Launcher {
public:
    explicit QProcessLauncher(QString program);

    void openNewInstance(Completion completion) override;
    void terminate() override;

private:
    QString program_;
};

} // namespace parlivo
