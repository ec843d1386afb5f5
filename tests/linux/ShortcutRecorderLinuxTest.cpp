#include "hotkey/ShortcutRecorder.h"

#include "FakeBeep.h"
#include "ScopedServices.h"
#include "TestConstants.h"
#include "X11Keymaps.h"
#include "platform/keys/KeyEventNames.h"
#include "platform/x11/ServerKeymap.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using parlivo::KeyCombination;
using parlivo::KeyEventNames;
using parlivo::KeyModifier;
using parlivo::ShortcutRecorder;
using parlivo::test::FakeBeep;
using parlivo::test::ScopedServices;
namespace test = parlivo::test;

namespace {

void run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForFinished(10000)) << program.toStdString();
    ASSERT_EQ(process.exitCode(), 0) << program.toStdString() << " " << process.readAllStandardError().toStdString();
}

void useLayout(const char* layout)
{
    run("setxkbmap", {"-layout", layout});
    QTest::qWait(100); // let Qt take in the MappingNotify
}

} // namespace

// The recorded keymaps the unit tests use are what this X server serves, and
// the live reading sees a layout switch at once.
TEST(LiveKeymap, MatchesTheRecordedKeymaps)
{
    const std::pair<const char*, parlivo::x11::Keymap (*)()> layouts[]
        = {{"us", test::usKeymap}, {"de", test::germanKeymap}, {"fr", test::frenchKeymap}, {"ru", test::russianKeymap}};
    KeyEventNames live{parlivo::serverKeymap};
    for (const auto& [layout, keymap] : layouts) {
        useLayout(layout);
        KeyEventNames recorded(keymap);
        for (quint32 keycode = 9; keycode <= 135; ++keycode) {
            const QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::ControlModifier, keycode, 0, 0x4);
            EXPECT_EQ(live.keyPress(event), recorded.keyPress(event)) << layout << " keycode " << keycode;
        }
    }
}

class RecorderOnX11 : public testing::Test {
protected:
    void SetUp() override
    {
        installed->beep = &beep;
        installed->keyNames = &keyNames;
        (new QVBoxLayout(&window))->addWidget(recorder = new ShortcutRecorder(test::defaultShortcut));
        window.resize(300, 80);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 5000));
        QTest::mouseClick(recorder, Qt::LeftButton);
        ASSERT_TRUE(recorder->isRecording());
    }

    // Real key events from the X server, typed through XTest.
    void press(const char* keys)
    {
        QProcess xdotool;
        xdotool.start("xdotool", {"key", keys});
        ASSERT_TRUE(QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000));
        // Either answer ends the wait; the test then checks which one came.
        (void)QTest::qWaitFor([&] { return !recorder->isRecording() || beep.count > 0; }, 5000);
    }

    FakeBeep beep;
    KeyEventNames keyNames{parlivo::serverKeymap};
    ScopedServices installed;
    QWidget window;
    ShortcutRecorder* recorder = nullptr;
};

TEST_F(RecorderOnX11, RecordsAltSuperK)
{
    useLayout("us");
    press("alt+super+k");
    EXPECT_EQ(recorder->text(), "Alt+Super+K");
    EXPECT_EQ(recorder->combination(), (KeyCombination{KeyModifier::Alt | KeyModifier::Super, "k"}));
    EXPECT_EQ(beep.count, 0);
}

TEST_F(RecorderOnX11, RefusesShiftK)
{
    useLayout("us");
    press("shift+k");
    EXPECT_TRUE(recorder->isRecording());
    EXPECT_EQ(beep.count, 1);
}

TEST_F(RecorderOnX11, RecordsTheGermanZByItsLetter)
{
    useLayout("de");
    press("ctrl+alt+z");
    EXPECT_EQ(recorder->text(), "Ctrl+Alt+Z");
    EXPECT_EQ(recorder->combination(), (KeyCombination{KeyModifier::Control | KeyModifier::Alt, "z"}));
}

TEST_F(RecorderOnX11, RecordsARussianKeyByItsPlaceWithItsOwnLetter)
{
    useLayout("ru");
    press("ctrl+alt+Cyrillic_ie");
    EXPECT_EQ(recorder->text(), "Ctrl+Alt+Е");
    EXPECT_EQ(recorder->combination(), (KeyCombination{KeyModifier::Control | KeyModifier::Alt, "t"}));
}
