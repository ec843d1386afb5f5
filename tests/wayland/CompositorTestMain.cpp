// The main of the test programs on a compositor of their own (see
// CompositorTestMain.h).
#include "CompositorTestMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace parlivo::test {

namespace {

std::unique_ptr<SwaySession> sway;
std::unique_ptr<KwinSession> kwin;
std::unique_ptr<MutterSession> mutter;

class CompositorEnvironment final : public testing::Environment {
public:
    CompositorEnvironment(int argc, char** argv, CompositorTests tests)
        : argc_(argc)
        , argv_(argv)
        , tests_(std::move(tests))
    {
    }

    void SetUp() override
    {
        // KWin's session and the programs' setup use the event loop.
        if (!tests_.widgets)
            application_ = std::make_unique<QCoreApplication>(argc_, argv_);
        if (tests_.beforeStart) {
            const QString failure = tests_.beforeStart();
            ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        }
        const QString& name = tests_.compositor;
        if (name == "sway") {
            sway = std::make_unique<SwaySession>(tests_.swayConfig);
            ASSERT_TRUE(sway->running()) << "no headless sway";
        } else if (name == "kwin") {
            kwin = std::make_unique<KwinSession>(
                tests_.kwinBus, tests_.kwinGatedPrograms, tests_.kwinLayout, tests_.kwinVariant);
            ASSERT_TRUE(kwin->running()) << "no headless KWin";
        } else if (name == "mutter") {
            mutter = std::make_unique<MutterSession>();
            ASSERT_TRUE(mutter->running()) << "no headless mutter";
        } else {
            FAIL() << "no such compositor: " << name.toStdString() << " (sway, kwin or mutter)";
        }
        // Qt's Wayland platform connects as the application is made.
        if (tests_.widgets) {
            qputenv("QT_QPA_PLATFORM", "wayland");
            application_ = std::make_unique<QApplication>(argc_, argv_);
        }
        if (tests_.setUp) {
            const QString failure = tests_.setUp();
            ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        }
    }

    void TearDown() override
    {
        if (tests_.tearDown)
            tests_.tearDown();
        // Each goes before what it was made on: Qt's Wayland platform before
        // the compositor, KWin's processes before the event loop.
        if (tests_.widgets)
            application_.reset();
        sway.reset();
        kwin.reset();
        mutter.reset();
        application_.reset();
    }

private:
    int argc_;
    char** argv_;
    CompositorTests tests_;
    std::unique_ptr<QCoreApplication> application_;
};

} // namespace

SwaySession* runningSway()
{
    return sway.get();
}

KwinSession* runningKwin()
{
    return kwin.get();
}

MutterSession* runningMutter()
{
    return mutter.get();
}

} // namespace parlivo::test

int main(int argc, char** argv)
{
    using namespace parlivo::test;
    CompositorTests tests = compositorTests(argc, argv);
    if (tests.otherMode) {
        if (const auto code = tests.otherMode(argc, argv))
            return *code;
    }
    testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view option = "--compositor=";
    for (int i = 1; i < argc; ++i) {
        if (const std::string_view argument = argv[i]; argument.starts_with(option))
            tests.compositor = QString::fromUtf8(argument.substr(option.size()));
    }
    // Listing the tests needs no compositor.
    if (!testing::GTEST_FLAG(list_tests))
        testing::AddGlobalTestEnvironment(new CompositorEnvironment(argc, argv, std::move(tests)));
    return RUN_ALL_TESTS();
}
