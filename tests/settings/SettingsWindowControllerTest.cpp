#include "settings/SettingsWindowController.h"

#include "Doubles.h"
#include "TestConstants.h"
#include "XcbKeyEvents.h"
#include "hotkey/ShortcutRecorder.h"
#include "hotkey/ShortcutSetting.h"
#include "translation/Prefs.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <vector>

using parlivo::SettingsWindowController;
using parlivo::ShortcutRecorder;
using namespace parlivo::test;
using parlivo::translateShortcut;
namespace Prefs = parlivo::Prefs;

namespace {

const parlivo::KeyCombination altSuperKCombination{parlivo::KeyModifier::Alt | parlivo::KeyModifier::Super, "k"};

// Keys of a US keyboard.
const XKey controlL{Qt::Key_Control, Qt::ControlModifier, 37, 0xffe3, 0x0, {}};
const XKey controlV{Qt::Key_V, Qt::ControlModifier, 55, 0x76, 0x4, "\x16"};
const XKey shiftL{Qt::Key_Shift, Qt::ShiftModifier, 50, 0xffe1, 0x0, {}};
const XKey shiftK{Qt::Key_K, Qt::ShiftModifier, 45, 0x4b, 0x1, "K"};
const XKey altL{Qt::Key_Alt, Qt::AltModifier, 64, 0xffe9, 0x0, {}};
const XKey superLWithAlt{Qt::Key_Meta, Qt::AltModifier | Qt::MetaModifier, 133, 0xffeb, 0x8, {}};
const XKey altSuperK{Qt::Key_K, Qt::AltModifier | Qt::MetaModifier, 45, 0x6b, 0x48, "k"};
const XKey returnKey{Qt::Key_Return, Qt::NoModifier, 36, 0xff0d, 0x0, "\r"};
const XKey letterX{Qt::Key_X, Qt::NoModifier, 53, 0x78, 0x0, "x"};
const XKey escapeKey{Qt::Key_Escape, Qt::NoModifier, 9, 0xff1b, 0x0, "\x1b"};
const XKey controlW{Qt::Key_W, Qt::ControlModifier, 25, 0x77, 0x4, "\x17"};

// One grid cell as text: "label:…", "field", "popup", "button:…", "recorder:…", "list",
// a nested row as "[…, …]", an empty cell as "".
std::string describe(QLayoutItem* item)
{
    if (!item)
        return "";
    if (QLayout* layout = item->layout()) {
        std::string row = "[";
        for (int i = 0; i < layout->count(); ++i) {
            if (layout->itemAt(i)->spacerItem())
                continue;
            row += (row.size() > 1 ? ", " : "") + describe(layout->itemAt(i));
        }
        return row + "]";
    }
    QWidget* widget = item->widget();
    if (auto* recorder = dynamic_cast<ShortcutRecorder*>(widget))
        return "recorder:" + recorder->text().toStdString();
    if (auto* button = qobject_cast<QPushButton*>(widget))
        return "button:" + button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return "label:" + label->text().toStdString();
    if (qobject_cast<QLineEdit*>(widget))
        return "field";
    if (qobject_cast<QComboBox*>(widget))
        return "popup";
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        return "checkbox:" + box->text().toStdString();
    if (qobject_cast<QSpinBox*>(widget))
        return "spinbox";
    if (qobject_cast<QTreeWidget*>(widget))
        return "list";
    return "?";
}

class SettingsWindowTest : public testing::Test, protected Doubles {
protected:
    void SetUp() override
    {
        installAll();
        parlivo::services().notificationCenter.addObserver("HotkeyChanged", [this] { ++hotkeyChanged; });
    }

    SettingsWindowController& controller()
    {
        if (!controller_)
            controller_ = std::make_unique<SettingsWindowController>();
        return *controller_;
    }

    QWidget* window() { return controller().window(); }

    // Up with the stored values, once the key has come from the keyring.
    void showWindow()
    {
        controller().showAndFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
        queue.runUntilIdle();
        QApplication::sendPostedEvents(); // the layout follows the usage line
    }

    void clickSave()
    {
        QTest::mouseClick(button("Save"), Qt::LeftButton);
        queue.runUntilIdle();
    }

    QPushButton* button(const QString& title)
    {
        for (auto* button : window()->findChildren<QPushButton*>()) {
            if (button->text() == title)
                return button;
        }
        ADD_FAILURE() << "no button " << title.toStdString();
        return nullptr;
    }

    std::optional<std::string> storedKey() const
    {
        const auto found = keys.items.find(keyItem);
        return found == keys.items.end() ? std::nullopt : std::optional(found->second);
    }

    int hotkeyChanged = 0;
    std::unique_ptr<SettingsWindowController> controller_;
};

} // namespace

TEST_F(SettingsWindowTest, TheGridHoldsTheRowsAndLabelsInOrder)
{
    const std::vector<std::pair<std::string, std::string>> expected{
        {"label:DeepL API key:", "field"},
        {"", "label:Free keys end in :fx. Get one at www.deepl.com/pro-api"},
        {"", "button:Get a free key…"},
        {"label:Usage this month:", "label:"},
        {"label:Shortcut:", "[recorder:Ctrl+Alt+Super+T, button:Reset]"},
        {"label:Screen area shortcut:", "[recorder:Ctrl+Alt+Super+O, button:Reset]"},
        {"", "label:Click, then press the keys. Include Ctrl, Alt or Super."},
        {"label:My language:", "popup"},
        {"label:Formality:", "popup"},
        {"label:Translate my language into:", "popup"},
        {"label:Formality:", "popup"},
        {"", "checkbox:Keep a history of translations"},
        {"label:Translations kept:", "[spinbox, button:Clear History]"},
        {"label:Glossaries:", "list"},
        {"", "label:"},
        {"label:New glossary:", "field"},
        {"", "[popup, label:→, popup]"},
        {"", "[button:Add from File…, button:Delete]"},
        {"label:Glossary English → Czech:", "popup"},
        {"label:Glossary Czech → English:", "popup"},
        {"", "[button:Cancel, button:Save]"},
    };
    QGridLayout* grid = controller().grid();
    ASSERT_EQ(grid->rowCount(), static_cast<int>(expected.size()));
    ASSERT_EQ(grid->columnCount(), 2);
    std::vector<std::pair<std::string, std::string>> rows;
    rows.reserve(static_cast<std::size_t>(grid->rowCount()));
    for (int row = 0; row < grid->rowCount(); ++row)
        rows.emplace_back(describe(grid->itemAtPosition(row, 0)), describe(grid->itemAtPosition(row, 1)));
    EXPECT_EQ(rows, expected);

    EXPECT_EQ(grid->itemAtPosition(3, 1)->widget(), controller().usageLabel());
    EXPECT_EQ(grid->itemAtPosition(7, 1)->widget(), controller().homePopUp());
    EXPECT_EQ(grid->itemAtPosition(8, 1)->widget(), controller().homeFormalityPopUp());
    EXPECT_EQ(grid->itemAtPosition(9, 1)->widget(), controller().otherPopUp());
    EXPECT_EQ(grid->itemAtPosition(10, 1)->widget(), controller().otherFormalityPopUp());
    EXPECT_EQ(grid->itemAtPosition(0, 1)->widget(), controller().keyField());
    for (int row : {0, 3, 4, 5, 7, 8, 9, 10, 12})
        EXPECT_TRUE(grid->itemAtPosition(row, 0)->alignment() & Qt::AlignRight) << "row " << row;
}

TEST_F(SettingsWindowTest, OnSwayALineUnderTheShortcutHintSaysWhoBindsIt)
{
    hotkey.desktopPath = parlivo::HotkeyPath::SwayBinding;
    QGridLayout* grid = controller().grid();
    ASSERT_EQ(grid->rowCount(), 22);
    EXPECT_EQ(describe(grid->itemAtPosition(6, 1)), "label:Click, then press the keys. Include Ctrl, Alt or Super.");
    EXPECT_EQ(describe(grid->itemAtPosition(7, 0)), "");
    EXPECT_EQ(describe(grid->itemAtPosition(7, 1)), "label:Bound in sway through its IPC while Parlivo runs.");
    EXPECT_EQ(grid->itemAtPosition(8, 1)->widget(), controller().homePopUp());
    EXPECT_EQ(grid->itemAtPosition(10, 1)->widget(), controller().otherPopUp());
    EXPECT_EQ(describe(grid->itemAtPosition(21, 1)), "[button:Cancel, button:Save]");
    // A hint like the one above it: smaller and paler than the row labels.
    auto* line = qobject_cast<QLabel*>(grid->itemAtPosition(7, 1)->widget());
    auto* recorderHint = qobject_cast<QLabel*>(grid->itemAtPosition(6, 1)->widget());
    EXPECT_EQ(line->font(), recorderHint->font());
    EXPECT_EQ(line->palette().color(QPalette::WindowText), recorderHint->palette().color(QPalette::WindowText));
    showWindow();
    EXPECT_TRUE(window()->rect().contains(line->geometry()));
    EXPECT_GE(line->width(), line->sizeHint().width());
}

TEST_F(SettingsWindowTest, ControlsAreBuiltAsTheWindowNeedsThem)
{
    EXPECT_EQ(window()->windowTitle(), "Parlivo Settings");
    EXPECT_FALSE(window()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window()->isVisible()) << "building does not show the window";

    QLineEdit* key = controller().keyField();
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    EXPECT_EQ(key->placeholderText(), "Paste your DeepL API key");
    EXPECT_EQ(key->width(), 280);
    for (QComboBox* popUp : {controller().homePopUp(), controller().otherPopUp()}) {
        EXPECT_EQ(popUp->width(), 280);
        ASSERT_EQ(popUp->count(), 107);
        EXPECT_EQ(popUp->itemText(0), "Afrikaans");
        EXPECT_EQ(popUp->itemText(24), "English (US)");
        EXPECT_EQ(popUp->itemText(106), "Zulu");
    }
    EXPECT_EQ(controller().homePopUp()->currentText(), "English (US)");
    EXPECT_EQ(controller().otherPopUp()->currentText(), "Czech");
    EXPECT_TRUE(button("Save")->isDefault());
    EXPECT_FALSE(button("Cancel")->isDefault());

    // The hints are smaller and paler than the row labels.
    auto* rowLabel = qobject_cast<QLabel*>(controller().grid()->itemAtPosition(0, 0)->widget());
    auto* keyHint = qobject_cast<QLabel*>(controller().grid()->itemAtPosition(1, 1)->widget());
    auto* recorderHint = qobject_cast<QLabel*>(controller().grid()->itemAtPosition(6, 1)->widget());
    for (QLabel* hint : {keyHint, recorderHint, controller().usageLabel()}) {
        EXPECT_NE(hint->palette().color(QPalette::WindowText), rowLabel->palette().color(QPalette::WindowText));
    }
    for (QLabel* hint : {keyHint, recorderHint})
        EXPECT_LT(QFontInfo(hint->font()).pixelSize(), QFontInfo(rowLabel->font()).pixelSize());
    EXPECT_EQ(controller().usageLabel()->font(), rowLabel->font());
}

TEST_F(SettingsWindowTest, ShownTheWindowFitsEveryLabelAndIsAtLeast480By320)
{
    showWindow();
    EXPECT_GE(window()->width(), 480);
    EXPECT_GE(window()->height(), 320);
    for (QLabel* label : window()->findChildren<QLabel*>()) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_TRUE(window()->rect().contains(label->geometry())) << label->text().toStdString();
    }
    for (QPushButton* button : window()->findChildren<QPushButton*>())
        EXPECT_TRUE(window()->rect().contains(button->geometry())) << button->text().toStdString();
}

TEST_F(SettingsWindowTest, TheSignUpPageIsAConfigurationValue)
{
    EXPECT_TRUE(parlivo::Config().deeplSignupPage.starts_with("https://"));
    qputenv("PARLIVO_DEEPL_SIGNUP_PAGE", "https://keys.example.test/deepl/signup/?from=parlivo#top");
    parlivo::services().config = parlivo::Config::fromEnvironment();
    qunsetenv("PARLIVO_DEEPL_SIGNUP_PAGE");
    auto* keyHint = qobject_cast<QLabel*>(controller().grid()->itemAtPosition(1, 1)->widget());
    EXPECT_EQ(keyHint->text(), "Free keys end in :fx. Get one at keys.example.test/deepl/signup");
    QTest::mouseClick(button("Get a free key…"), Qt::LeftButton);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://keys.example.test/deepl/signup/?from=parlivo#top"});
}

TEST_F(SettingsWindowTest, ControlV_PastesIntoTheKeyFieldAndSaveStoresItTrimmed)
{
    QGuiApplication::clipboard()->setText("  pasted-key:fx\n");
    showWindow();
    ASSERT_TRUE(controller().keyField()->hasFocus()) << "the key field is the first control";
    type(window(), {controlL, controlV});
    EXPECT_EQ(controller().keyField()->text(), "  pasted-key:fx\n") << "pasted as it was copied";

    clickSave();
    EXPECT_EQ(storedKey(), "pasted-key:fx");
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(SettingsWindowTest, ReturnSavesAndClosesFromTheKeyField)
{
    showWindow();
    type(window(), {letterX});
    type(window(), {returnKey});
    queue.runUntilIdle();
    EXPECT_EQ(storedKey(), "x");
    EXPECT_EQ(hotkeyChanged, 1);
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(SettingsWindowTest, EscapeAndControlWCloseTheWindowAsCancelDoes)
{
    for (const XKey& closing : {escapeKey, controlW}) {
        showWindow();
        type(window(), {letterX});
        if (closing.qtKey == Qt::Key_W)
            type(window(), {controlL, closing});
        else
            type(window(), {closing});
        queue.runUntilIdle();
        EXPECT_FALSE(window()->isVisible()) << closing.qtKey;
        EXPECT_EQ(storedKey(), std::nullopt) << "nothing is stored";
        EXPECT_EQ(hotkeyChanged, 0);
    }
}

TEST_F(SettingsWindowTest, AScreenReaderNamesEveryControlByItsLabel)
{
    showWindow();
    struct Named {
        QWidget* control;
        const char* label; // the row's label, its buddy
        const char* name; // what a screen reader says it is
    };
    // Qt names a pop-up on Linux by its selection; its label comes by the relation.
    const Named controls[] = {
        {controller().keyField(), "DeepL API key:", "DeepL API key"},
        {controller().homePopUp(), "My language:", "English (US)"},
        {controller().otherPopUp(), "Translate my language into:", "Czech"},
        {controller().historySizeBox(), "Translations kept:", "Translations kept"},
    };
    for (const Named& c : controls) {
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(c.control);
        ASSERT_NE(shown, nullptr) << c.name;
        EXPECT_EQ(shown->text(QAccessible::Name), c.name);
        // The label is related to its control, so the reader can say which is which.
        bool labelled = false;
        for (const auto& [other, relation] : shown->relations(QAccessible::Label))
            labelled = labelled || other->text(QAccessible::Name) == c.label;
        EXPECT_TRUE(labelled) << c.name;
    }
    // The recorder reads as the shortcut the way the desktop writes it.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(controller().recorder())->text(QAccessible::Name), "Ctrl+Alt+Super+T");
}

TEST_F(SettingsWindowTest, TheRecorderInTheWindowRecordsAndSaveStoresIt)
{
    showWindow();
    QTest::mouseClick(controller().recorder(), Qt::LeftButton);
    ASSERT_TRUE(controller().recorder()->isRecording());

    type(window(), {shiftL, shiftK});
    EXPECT_EQ(beep.count, 1);
    type(window(), {returnKey});
    EXPECT_EQ(beep.count, 2) << "plain Return is a refused shortcut while recording";
    EXPECT_TRUE(window()->isVisible()) << "and does not press Save";

    type(window(), {altL, superLWithAlt, altSuperK});
    EXPECT_EQ(controller().recorder()->text(), "Alt+Super+K");
    EXPECT_EQ(translateShortcut().value(), defaultShortcut) << "recorded, not yet stored";

    clickSave();
    EXPECT_EQ(translateShortcut().value(), altSuperKCombination);
    EXPECT_EQ(hotkeyChanged, 1);
}

TEST_F(SettingsWindowTest, ResetWhileRecordingShowsTheDefaultAndKeepsRecording)
{
    translateShortcut().save(altSuperKCombination);
    showWindow();
    QTest::mouseClick(controller().recorder(), Qt::LeftButton);
    ASSERT_TRUE(controller().recorder()->isRecording());

    QTest::mouseClick(button("Reset"), Qt::LeftButton);
    EXPECT_TRUE(controller().recorder()->hasFocus()) << "the Reset button took the keyboard";
    EXPECT_TRUE(controller().recorder()->isRecording());
    EXPECT_EQ(controller().recorder()->text(), "Ctrl+Alt+Super+T");

    // The next combination still lands in the recorder.
    type(window(), {altL, superLWithAlt, altSuperK});
    EXPECT_FALSE(controller().recorder()->isRecording());
    EXPECT_EQ(controller().recorder()->text(), "Alt+Super+K");
    EXPECT_EQ(controller().recorder()->combination(), altSuperKCombination);
}

TEST_F(SettingsWindowTest, CancelDiscardsEditsAndTheNextShowRefillsFromTheStores)
{
    keys.items[keyItem] = "stored";
    translateShortcut().save(altSuperKCombination);
    Prefs::setHomeLang("DE");
    showWindow();
    EXPECT_EQ(controller().keyField()->text(), "stored");
    EXPECT_EQ(controller().homePopUp()->currentText(), "German");

    controller().keyField()->setText("edited");
    QTest::mouseClick(button("Reset"), Qt::LeftButton);
    EXPECT_EQ(controller().recorder()->text(), "Ctrl+Alt+Super+T");
    controller().homePopUp()->setCurrentIndex(0);
    QTest::mouseClick(button("Cancel"), Qt::LeftButton);
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(storedKey(), "stored");
    EXPECT_EQ(translateShortcut().value(), altSuperKCombination);
    EXPECT_EQ(Prefs::homeLang(), "DE");
    EXPECT_EQ(hotkeyChanged, 0);

    showWindow();
    EXPECT_EQ(controller().keyField()->text(), "stored");
    EXPECT_EQ(controller().recorder()->text(), "Alt+Super+K");
    EXPECT_EQ(controller().homePopUp()->currentText(), "German");
}

TEST_F(SettingsWindowTest, TheHistorysSettingsAreStoredOnSaveAndClearHistoryActsAtOnce)
{
    int settingsChanged = 0;
    int cleared = 0;
    parlivo::services().notificationCenter.addObserver("HistorySettingsChanged", [&] { ++settingsChanged; });
    controller().onClearHistory = [&] { ++cleared; };
    defaults.setInteger("historySize", 750);
    showWindow();
    EXPECT_TRUE(controller().keepHistoryBox()->isChecked());
    EXPECT_EQ(controller().historySizeBox()->value(), 750);
    EXPECT_EQ(controller().historySizeBox()->maximum(), 5000);
    EXPECT_EQ(controller().historySizeBox()->minimum(), 0);

    QTest::mouseClick(button("Clear History"), Qt::LeftButton);
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(settingsChanged, 0);

    // Space on the focused box turns it off, and the count goes grey with it.
    controller().keepHistoryBox()->setFocus();
    QTest::keyClick(controller().keepHistoryBox(), Qt::Key_Space);
    EXPECT_FALSE(controller().historySizeBox()->isEnabled());
    clickSave();
    EXPECT_EQ(settingsChanged, 1);
    EXPECT_EQ(defaults.boolForKey("keepHistory"), false);
    EXPECT_EQ(defaults.integerForKey("historySize"), 750);

    showWindow();
    EXPECT_FALSE(controller().keepHistoryBox()->isChecked());
    EXPECT_FALSE(controller().historySizeBox()->isEnabled());
}

TEST_F(SettingsWindowTest, APopUpWhoseStoredCodeIsUnknownKeepsItsSelectionWhenShown)
{
    showWindow();
    controller().otherPopUp()->setCurrentText("Welsh");
    controller().cancel();
    Prefs::setOtherLang("Czech"); // a name, not a code
    showWindow();
    EXPECT_EQ(controller().otherPopUp()->currentText(), "Welsh");
}

TEST_F(SettingsWindowTest, TheUsageLineShowsTheAnswerForTheStoredKey)
{
    showWindow();
    EXPECT_EQ(controller().usageLabel()->text(), "Add a key to see your allowance");
    EXPECT_TRUE(http.requests.empty());

    controller().keyField()->setText("new:fx");
    clickSave();
    EXPECT_EQ(controller().usageLabel()->text(), "Checking…");
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0].url, "https://free.test/v2/usage");

    http.respond({std::nullopt, 200, R"({"character_count":250,"character_limit":500000})"});
    queue.runUntilIdle();
    // The hidden window's label is updated too; the test's numeric locale is C.
    EXPECT_EQ(controller().usageLabel()->text(), "499750 of 500000 characters left");
}

TEST_F(SettingsWindowTest, ALongUsageTextWidensTheWindowInsteadOfBeingCut)
{
    keys.items[keyItem] = "pro-key";
    showWindow();
    const int width = window()->width();
    http.respond({std::nullopt, 200, R"({"character_count":1,"character_limit":1000000000000000})"});
    queue.runUntilIdle();
    QLabel* usage = controller().usageLabel();
    ASSERT_EQ(usage->text(), "999999999999999 of 1000000000000000 characters left");
    QApplication::sendPostedEvents(); // the layout follows its labels
    EXPECT_GT(window()->width(), width);
    EXPECT_GE(usage->width(), usage->sizeHint().width());
    EXPECT_TRUE(window()->rect().contains(usage->geometry()));
}

TEST_F(SettingsWindowTest, AKeyTheKeyringRefusesKeepsTheWindowOpenAndSaysSo)
{
    keys.failStore = true;
    int saved = 0;
    controller().onSave = [&saved] { ++saved; };
    showWindow();
    controller().keyField()->setText("refused-key");
    controller().homePopUp()->setCurrentText("German");
    clickSave();

    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(controller().usageLabel()->text(), "Couldn't store the key in the keyring");
    EXPECT_EQ(Prefs::homeLang(), "DE");
    EXPECT_EQ(hotkeyChanged, 1);
    EXPECT_EQ(saved, 1);

    keys.failStore = false;
    clickSave();
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(storedKey(), "refused-key");
    EXPECT_EQ(saved, 2);
}

// On a full disk the window stays open with the reason instead of closing as
// if saved; once there is room the same Save stores everything and closes.
TEST_F(SettingsWindowTest, ASaveTheDiskRefusesKeepsTheWindowOpenWithTheReason)
{
    struct Case {
        const char* key;
        const char* language;
        const char* code;
    };
    for (const Case& c : {Case{"", "French", "FR"}, Case{"a-key", "Italian", "IT"}}) {
        SCOPED_TRACE(c.language);
        defaults.failWrites = "the disk is full";
        int saved = 0;
        controller().onSave = [&saved] { ++saved; };
        showWindow();
        controller().keyField()->setText(c.key);
        controller().homePopUp()->setCurrentText(c.language);
        clickSave();

        EXPECT_TRUE(window()->isVisible()) << "closed as if saved";
        EXPECT_EQ(controller().usageLabel()->text(), "Couldn't save the settings: the disk is full");
        EXPECT_NE(Prefs::homeLang(), c.code);
        EXPECT_EQ(saved, 0);

        defaults.failWrites.reset();
        clickSave();
        EXPECT_FALSE(window()->isVisible());
        EXPECT_EQ(Prefs::homeLang(), c.code);
        EXPECT_EQ(saved, 1);
    }
}

TEST_F(SettingsWindowTest, OnSaveRunsAfterSaveButNotAfterCancelOrClose)
{
    int saved = 0;
    controller().onSave = [&] {
        EXPECT_FALSE(window()->isVisible()) << "the window closes first";
        ++saved;
    };
    showWindow();
    controller().cancel();
    showWindow();
    window()->close();
    EXPECT_EQ(saved, 0);
    showWindow();
    controller().save();
    queue.runUntilIdle();
    EXPECT_EQ(saved, 1);
}

// The keyring does not answer while the window opens: the field waits
// disabled, then stays empty, the usage line says why, and Save keeps the
// stored key.
TEST_F(SettingsWindowTest, AKeyringThatDoesNotAnswerNeverCostsTheStoredKey)
{
    keys.items[keyItem] = "kept:fx";
    keys.failFind = true;
    controller().showAndFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    EXPECT_FALSE(controller().keyField()->isEnabled()) << "nothing typed now can be lost under the key";
    queue.runUntilIdle();
    EXPECT_TRUE(controller().keyField()->isEnabled());
    EXPECT_TRUE(controller().keyField()->hasFocus());
    EXPECT_EQ(controller().keyField()->text(), "");
    EXPECT_EQ(controller().keyField()->placeholderText(), "Stored key kept; type to replace");
    EXPECT_EQ(controller().usageLabel()->text(), "The keyring did not answer");

    keys.failFind = false;
    clickSave();
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(storedKey(), "kept:fx");
    EXPECT_EQ(keys.removeCalls, 0);
}

TEST_F(SettingsWindowTest, AFormalityRowShowsUnderALanguageThatHasOneWithItsStoredChoice)
{
    Prefs::setHomeLang("DE");
    Prefs::setOtherLang("CS");
    Prefs::setFormalityFor("DE", parlivo::Formality::Informal);
    Prefs::setFormalityFor("FR", parlivo::Formality::Formal);
    showWindow();
    QComboBox* homeFormality = controller().homeFormalityPopUp();
    QComboBox* otherFormality = controller().otherFormalityPopUp();
    EXPECT_TRUE(homeFormality->isVisible());
    EXPECT_EQ(homeFormality->currentText(), "Informal");
    const QStringList items{homeFormality->itemText(0), homeFormality->itemText(1), homeFormality->itemText(2)};
    EXPECT_EQ(items, (QStringList{"Default", "Formal", "Informal"}));
    // Czech has no formality, and its row takes no room.
    EXPECT_FALSE(otherFormality->isVisible());
    const int shownHeight = window()->height();

    // Another language brings its own stored choice; one without any hides the row.
    QComboBox* other = controller().otherPopUp();
    other->setCurrentIndex(other->findData("French"));
    EXPECT_TRUE(otherFormality->isVisible());
    EXPECT_EQ(otherFormality->currentText(), "Formal");
    QApplication::sendPostedEvents();
    EXPECT_GT(window()->height(), shownHeight);
    otherFormality->setCurrentIndex(otherFormality->findText("Informal"));
    homeFormality->setCurrentIndex(homeFormality->findText("Default"));
    clickSave();
    EXPECT_EQ(Prefs::otherLang(), "FR");
    EXPECT_EQ(Prefs::formalityFor("FR"), parlivo::Formality::Informal);
    EXPECT_EQ(Prefs::formalityFor("DE"), parlivo::Formality::Default);
    EXPECT_FALSE(defaults.contains("formality/DE")); // the default is not written
    EXPECT_FALSE(defaults.contains("formality/CS"));
}
