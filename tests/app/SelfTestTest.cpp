// The self-test on doubles: its report lines, its time line, and the switch
// that starts it.
#include "AppOnDoubles.h"
#include "ScopedEnvironment.h"

#include <QTemporaryDir>

#include <fstream>
#include <iterator>

using namespace parlivo::test;
using namespace std::chrono_literals;

namespace {

constexpr const char* mousepad = "mousepad";

class SelfTest : public AppOnDoubles {
protected:
    SelfTest()
    {
        environment.set("TMPDIR", temporary.path().toStdString());
        environment.unset("APP_SANDBOX_CONTAINER_ID");
    }

    std::optional<std::string> report() const
    {
        std::ifstream in(temporary.filePath("selftest.txt").toStdString(), std::ios::binary);
        if (!in)
            return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Start-up with the switch, and the self-test's whole time line.
    void runSelfTest()
    {
        started({"--selftest"});
        queue.advance(10s);
    }

    QTemporaryDir temporary;
    ScopedEnvironment environment;
};

} // namespace

TEST_F(SelfTest, WithoutAnEditorTheReportSaysSoAndNoKeyIsPressed)
{
    runSelfTest();
    ASSERT_EQ(running.asked.size(), 1u);
    EXPECT_EQ(running.asked[0],
        (std::vector<std::string>{
            "mousepad", "gedit", "gnome-text-editor", "kate", "kwrite", "featherpad", "pluma", "xed"}))
        << "the plain-text editors of the common desktops";
    EXPECT_EQ(report(), "no TextEdit");
    EXPECT_TRUE(focusedProgram.requests.empty());
}

TEST_F(SelfTest, SaysWhetherTheReportWasWritten)
{
    // A second Parlivo runs the self-test alone and ends by this answer.
    started();
    running.running[mousepad] = {7};
    frontProgramHolds("text");
    std::optional<bool> written;
    app->selfTest([&](bool answer) { written = answer; });
    queue.advance(10s);
    EXPECT_EQ(written, std::optional<bool>(true));
    EXPECT_EQ(report(), "sandboxed=false postAccess=true text=text");

    environment.set("TMPDIR", temporary.filePath("missing").toStdString());
    written.reset();
    app->selfTest([&](bool answer) { written = answer; });
    queue.advance(10s);
    EXPECT_EQ(written, std::optional<bool>(false));
}

TEST_F(SelfTest, TheReportLines)
{
    struct Case {
        const char* name;
        std::optional<std::string> sandboxVariable;
        bool permission;
        std::optional<std::string> editorHolds; // nothing: nothing to select
        std::string line;
    };
    const Case cases[] = {
        {"two lines", std::nullopt, true, "first line\nsecond line",
            "sandboxed=false postAccess=true text=first line\nsecond line"},
        {"sandboxed, even with an empty value", "", true, "x", "sandboxed=true postAccess=true text=x"},
        {"nothing selectable", std::nullopt, true, std::nullopt, "sandboxed=false postAccess=true text=nil"},
        {"no permission", "container", false, std::nullopt, "sandboxed=true postAccess=false text=nil"},
    };
    for (const Case& c : cases) {
        if (c.sandboxVariable)
            environment.set("APP_SANDBOX_CONTAINER_ID", *c.sandboxVariable);
        else
            environment.unset("APP_SANDBOX_CONTAINER_ID");
        permission.granted = c.permission;
        permission.requests = 0;
        running.running[mousepad] = {7};
        if (c.editorHolds)
            frontProgramHolds(*c.editorHolds);
        else
            ++copiesScripted;
        runSelfTest();
        EXPECT_EQ(report(), c.line) << c.name;
        EXPECT_EQ(permission.requests, c.permission ? 0 : 1) << c.name;
    }
}

TEST_F(SelfTest, ActivatesTheFirstEditorThenSelectsAllAtOneSecondAndCapturesAtOnePointThree)
{
    running.running[mousepad] = {41, 42};
    frontProgramHolds("Hallo");
    started({"--selftest"});
    EXPECT_EQ(running.activated, std::vector<parlivo::RunningApplications::Application>{41});
    EXPECT_TRUE(focusedProgram.requests.empty());

    queue.advance(10s);
    ASSERT_GE(focusedProgram.requests.size(), 2u);
    EXPECT_EQ(focusedProgram.requests[0], (FakeFocusedProgram::Request{FakeFocusedProgram::SelectAll, 1000ms}));
    EXPECT_EQ(focusedProgram.requests[1], (FakeFocusedProgram::Request{FakeFocusedProgram::Copy, 1300ms}));
    EXPECT_EQ(report(), "sandboxed=false postAccess=true text=Hallo");
    EXPECT_FALSE(card()) << "nothing is translated or shown";
    EXPECT_TRUE(http.requests.empty());
}

TEST_F(SelfTest, ReplacesTheReportOfAnEarlierRun)
{
    {
        std::ofstream(temporary.filePath("selftest.txt").toStdString()) << "an older and much longer report line";
    }
    runSelfTest();
    EXPECT_EQ(report(), "no TextEdit");
}

TEST_F(SelfTest, TheSwitchSkipsTheWelcomeAndTheReminderButNotTheShortcut)
{
    defaults.removeObject("onboarded");
    permission.granted = false;
    runSelfTest();
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_TRUE(hotkey.registered());
    EXPECT_EQ(report(), "no TextEdit");
}

TEST_F(SelfTest, OnlyTheExactSwitchCounts)
{
    for (const char* lookalike : {"--selftest=1", "-selftest", "--selftests", "selftest"}) {
        defaults.removeObject("onboarded");
        alerts.shown.clear();
        started({lookalike});
        EXPECT_EQ(alerts.shown.size(), 1u) << lookalike << " shows the welcome";
        EXPECT_FALSE(report()) << lookalike;
    }
    started({"--verbose", "--selftest"});
    EXPECT_EQ(report(), "no TextEdit") << "anywhere among the arguments";
}
