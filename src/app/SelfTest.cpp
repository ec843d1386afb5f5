#include "app/App.h"

#include "platform/api/AtomicFile.h"
#include "platform/api/FocusedProgram.h"
#include "platform/api/MainQueue.h"
#include "platform/api/RunningApplications.h"
#include "platform/api/Services.h"
#include "platform/api/TypingAccess.h"
#include "selection/GrabSelection.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace parlivo {

namespace {

constexpr auto untilSelectAll = std::chrono::milliseconds(1000);
constexpr auto untilCapture = std::chrono::milliseconds(300);

// The plain-text editors of the common desktops, by the WM_CLASS their windows carry.
const std::vector<std::string> plainTextEditors{
    "mousepad", "gedit", "gnome-text-editor", "kate", "kwrite", "featherpad", "pluma", "xed"};

const char* yesNo(bool value)
{
    return value ? "true" : "false";
}

} // namespace

void App::selfTest(std::function<void(bool written)> reported)
{
    if (!reported)
        reported = [](bool) {};
    // A file of a fixed name in a directory others can write to: the write
    // replaces whatever stands there and never follows a planted link.
    const std::string report = temporaryDirectory() + "/selftest.txt";
    const bool sandboxed = std::getenv("APP_SANDBOX_CONTAINER_ID") != nullptr;
    TypingAccess& permission = *services().typingAccess;
    if (!permission.canSendKeys())
        permission.askToSendKeys();

    // A desktop that lists no programs has none to test with.
    RunningApplications* running = services().runningApplications;
    const auto editors
        = running ? running->withWindowClass(plainTextEditors) : std::vector<RunningApplications::Application>{};
    if (editors.empty()) {
        reported(writeFileAtomically(report, "no TextEdit"));
        return;
    }
    running->activate(editors.front());

    services().mainQueue->asyncAfter(untilSelectAll, [report, sandboxed, reported] {
        services().focusedProgram->selectAll();
        services().mainQueue->asyncAfter(untilCapture, [report, sandboxed, reported] {
            grabSelection([report, sandboxed, reported](const Captured& captured) {
                const bool postAccess = services().typingAccess->canSendKeys();
                reported(writeFileAtomically(report,
                    std::string("sandboxed=") + yesNo(sandboxed) + " postAccess=" + yesNo(postAccess)
                        + " text=" + captured.text.value_or("nil")));
            });
        });
    });
}

} // namespace parlivo
