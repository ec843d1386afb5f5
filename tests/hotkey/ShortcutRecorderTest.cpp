#include "hotkey/ShortcutRecorder.h"

#include "FakeBeep.h"
#include "ScopedServices.h"
#include "X11Keymaps.h"
#include "XcbKeyEvents.h"
#include "platform/keys/KeyEventNames.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <vector>

using parlivo::KeyCombination;
using parlivo::KeyEventNames;
using parlivo::KeyModifier;
using parlivo::ShortcutRecorder;
using parlivo::test::FakeBeep;
using parlivo::test::ScopedServices;
using parlivo::test::type;
using parlivo::test::XKey;

namespace {

// Key presses on a US keyboard, as measured under Xvfb with xdotool.
const XKey shiftL{Qt::Key_Shift, Qt::ShiftModifier, 50, 0xffe1, 0x0, {}};
const XKey controlL{Qt::Key_Control, Qt::ControlModifier, 37, 0xffe3, 0x0, {}};
const XKey altL{Qt::Key_Alt, Qt::AltModifier, 64, 0xffe9, 0x0, {}};
const XKey superLWithAlt{Qt::Key_Meta, Qt::AltModifier | Qt::MetaModifier, 133, 0xffeb, 0x8, {}};
const XKey superL{Qt::Key_Meta, Qt::MetaModifier, 133, 0xffeb, 0x0, {}};
const XKey altSuperK{Qt::Key_K, Qt::AltModifier | Qt::MetaModifier, 45, 0x6b, 0x48, "k"};
const XKey shiftK{Qt::Key_K, Qt::ShiftModifier, 45, 0x4b, 0x1, "K"};
const XKey controlAltT{Qt::Key_T, Qt::ControlModifier | Qt::AltModifier, 28, 0x74, 0xc, "\x14"};
const XKey superReturn{Qt::Key_Return, Qt::MetaModifier, 36, 0xff0d, 0x40, "\r"};
const XKey superTab{Qt::Key_Tab, Qt::MetaModifier, 23, 0xff09, 0x40, "\t"};
const XKey tab{Qt::Key_Tab, Qt::NoModifier, 23, 0xff09, 0x0, "\t"};
const XKey escape{Qt::Key_Escape, Qt::NoModifier, 9, 0xff1b, 0x0, "\x1b"};
const XKey returnKey{Qt::Key_Return, Qt::NoModifier, 36, 0xff0d, 0x0, "\r"};
const XKey space{Qt::Key_Space, Qt::NoModifier, 65, 0x20, 0x0, " "};

constexpr const char* typeAShortcut = "Type a shortcut…";

const KeyCombination controlAltSuperT{KeyModifier::Control | KeyModifier::Alt | KeyModifier::Super, "t"};
const KeyCombination altSuperKCombination{KeyModifier::Alt | KeyModifier::Super, "k"};

// The services a recorder needs, with a US keyboard.
struct RecorderServices {
    RecorderServices()
    {
        installed->beep = &beep;
        installed->keyNames = &keyNames;
    }

    FakeBeep beep;
    KeyEventNames keyNames{parlivo::test::usKeymap};
    ScopedServices installed;
};

} // namespace

class ShortcutRecorderTest : public testing::Test, protected RecorderServices {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        field = new QLineEdit;
        recorder = new ShortcutRecorder(controlAltSuperT);
        layout->addWidget(field);
        layout->addWidget(recorder);
        windowShortcut.setShortcut(QKeySequence(Qt::META | Qt::Key_Return));
        window.addAction(&windowShortcut);
        QObject::connect(&windowShortcut, &QAction::triggered, [this] { ++shortcutFired; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void startRecording()
    {
        QTest::mouseClick(recorder, Qt::LeftButton);
        ASSERT_TRUE(recorder->isRecording());
        ASSERT_TRUE(recorder->hasFocus());
    }

    QWidget window;
    QLineEdit* field = nullptr;
    ShortcutRecorder* recorder = nullptr;
    QAction windowShortcut;
    int shortcutFired = 0;
};

TEST_F(ShortcutRecorderTest, ShowsTheShortcutItWasGivenAndAClickStartsRecording)
{
    EXPECT_EQ(recorder->text(), "Ctrl+Alt+Super+T");
    QTest::mouseClick(recorder, Qt::LeftButton);
    EXPECT_TRUE(recorder->isRecording());
    EXPECT_EQ(recorder->text(), typeAShortcut);
    QTest::mouseClick(recorder, Qt::LeftButton);
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_EQ(recorder->text(), "Ctrl+Alt+Super+T");
}

TEST_F(ShortcutRecorderTest, RecordsAltSuperK)
{
    startRecording();
    type(&window, {altL, superLWithAlt, altSuperK});
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_EQ(recorder->text(), "Alt+Super+K");
    EXPECT_EQ(recorder->combination(), altSuperKCombination);
    EXPECT_EQ(beep.count, 0);
}

TEST_F(ShortcutRecorderTest, RefusesShiftKWithABeepAndKeepsWaiting)
{
    startRecording();
    type(&window, {shiftL, shiftK});
    EXPECT_EQ(beep.count, 1); // the Shift key on its own made no sound
    EXPECT_TRUE(recorder->isRecording());
    EXPECT_EQ(recorder->text(), typeAShortcut);
    EXPECT_EQ(recorder->combination(), controlAltSuperT);

    type(&window, {controlL, altL, controlAltT});
    EXPECT_EQ(beep.count, 1);
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_EQ(recorder->text(), "Ctrl+Alt+T");
    EXPECT_EQ(recorder->combination(), (KeyCombination{KeyModifier::Control | KeyModifier::Alt, "t"}));
}

TEST_F(ShortcutRecorderTest, AWindowShortcutIsRecordedInsteadOfFiredWhileRecording)
{
    type(&window, {superL, superReturn});
    ASSERT_EQ(shortcutFired, 1) << "the window's shortcut works while the recorder is idle";

    startRecording();
    type(&window, {superL, superReturn});
    EXPECT_EQ(shortcutFired, 1);
    EXPECT_EQ(recorder->text(), "Super+Return");
    EXPECT_EQ(recorder->combination(), (KeyCombination{KeyModifier::Super, "Return"}));
}

TEST_F(ShortcutRecorderTest, TabIsAKeyLikeAnyOtherWhileRecording)
{
    startRecording();
    type(&window, {tab});
    EXPECT_EQ(beep.count, 1);
    EXPECT_TRUE(recorder->hasFocus()) << "Tab must not move the focus away";
    EXPECT_TRUE(recorder->isRecording());

    type(&window, {superL, superTab});
    EXPECT_EQ(recorder->text(), "Super+Tab");
    EXPECT_EQ(recorder->combination(), (KeyCombination{KeyModifier::Super, "Tab"}));
}

TEST_F(ShortcutRecorderTest, ClickingAnotherControlEndsRecordingWithThePreviousValues)
{
    recorder->set(altSuperKCombination);
    startRecording();
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(field->hasFocus());
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_EQ(recorder->text(), "Alt+Super+K");
    EXPECT_EQ(recorder->combination(), altSuperKCombination);
}

TEST_F(ShortcutRecorderTest, AnotherWindowTakingTheKeyboardDoesNotEndRecording)
{
    startRecording();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(recorder->isRecording());

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    type(&window, {altL, superLWithAlt, altSuperK});
    EXPECT_EQ(recorder->text(), "Alt+Super+K");
}

TEST(ShortcutRecorderInADialog, EscapeCancelsRecordingAndNeverClosesTheDialog)
{
    RecorderServices services;
    QDialog dialog;
    auto* recorder = new ShortcutRecorder(controlAltSuperT, &dialog);
    (new QVBoxLayout(&dialog))->addWidget(recorder);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    recorder->setFocus();

    type(&dialog, {space}); // the button's own key handling: Space presses it
    ASSERT_TRUE(recorder->isRecording());
    type(&dialog, {escape});
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_EQ(recorder->text(), "Ctrl+Alt+Super+T");
    EXPECT_TRUE(dialog.isVisible());

    type(&dialog, {escape}); // idle: ignored, not handed on
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(services.beep.count, 0);
}

TEST(ShortcutRecorderInADialog, ReturnOnTheIdleRecorderPressesTheDefaultButton)
{
    RecorderServices services;
    QDialog dialog;
    auto* recorder = new ShortcutRecorder(controlAltSuperT, &dialog);
    auto* save = new QPushButton("Save", &dialog);
    save->setDefault(true);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(recorder);
    layout->addWidget(save);
    int saved = 0;
    QObject::connect(save, &QPushButton::clicked, [&] { ++saved; });
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    recorder->setFocus();

    type(&dialog, {returnKey});
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(recorder->isRecording());
}
