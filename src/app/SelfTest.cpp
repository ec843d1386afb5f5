#include "app/App.h"

#include "platform/AtomicFile.h"
#include "platform/EventPermission.h"
#include "platform/FocusedProgram.h"
#include "platform/MainQueue.h"
#include "platform/RunningApplications.h"
#include "platform/Services.h"
#include "selection/GrabSelection.h"

#include <chrono>
#include <cstdlib>

namespace parlivo {

namespace {

constexpr auto untilSelectAll = std::chrono::milliseconds(1000);
constexpr auto untilCapture = std::chrono::milliseconds(300);

const char* yesNo(bool value)
{
    return value ? "true" : "false";
}

} // namespace

void App::selfTest()
{
    // A file of a fixed name in a directory others can write to: the write
    // replaces whatever stands there and never follows a planted link.
    const std::string report = temporaryDirectory() + "/selftest.txt";
    const bool sandboxed = std::getenv("APP_SANDBOX_CONTAINER_ID") != nullptr;
    EventPermission& permission = *services().eventPermission;
    if (!permission.preflightPostEventAccess())
        permission.requestPostEventAccess();

    RunningApplications& running = *services().runningApplications;
    const auto editors = running.runningApplicationsWithBundleIdentifier("com.apple.TextEdit");
    if (editors.empty()) {
        writeFileAtomically(report, "no TextEdit");
        return;
    }
    running.activate(editors.front());

    services().mainQueue->asyncAfter(untilSelectAll, [report, sandboxed] {
        services().focusedProgram->selectAll();
        services().mainQueue->asyncAfter(untilCapture, [report, sandboxed] {
            grabSelection([report, sandboxed](const Captured& captured) {
                const bool postAccess = services().eventPermission->preflightPostEventAccess();
                writeFileAtomically(report,
                    std::string("sandboxed=") + yesNo(sandboxed) + " postAccess=" + yesNo(postAccess)
                        + " text=" + captured.text.value_or("nil"));
            });
        });
    });
}

} // namespace parlivo
