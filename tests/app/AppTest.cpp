#include "app/App.h"
#include "app/AboutDialog.h"
#include "texts/QtTranslations.h"

#include "Doubles.h"
#include "MenuEntries.h"
#include "ScopedEnvironment.h"
#include "platform/qt/XdgAutostartLoginItem.h"
#include "settings/SettingsWindowController.h"
#include "translation/LanguageCatalogue.h"
#include "translation/Prefs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using parlivo::App;
using namespace parlivo::test;
namespace Prefs = parlivo::Prefs;

namespace {

const QString desktopId = QStringLiteral("com.tavrinor.Parlivo");

QAction* entry(const QMenu* menu, const QString& title)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == title)
            return action;
    }
    ADD_FAILURE() << "no entry " << title.toStdString();
    return nullptr;
}

// The codes of the checked items of a language submenu.
std::vector<std::string> checkedCodes(const QAction* languageEntry)
{
    std::vector<std::string> codes;
    for (const QAction* action : languageEntry->menu()->actions()) {
        if (action->isChecked())
            codes.push_back(action->data().toString().toStdString());
    }
    return codes;
}

// The program with its services in memory, except the login item, which is
// the real autostart entry in a private configuration directory.
class AppTest : public testing::Test, protected Doubles {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        environment.set("XDG_CONFIG_HOME", config.path().toStdString());
        // The entry starts what an installed desktop entry starts: none here,
        // whatever this machine has installed.
        environment.set("XDG_DATA_HOME", config.filePath("data").toStdString());
        environment.set("XDG_DATA_DIRS", config.filePath("data-dirs").toStdString());
        installAll();
        parlivo::services().loginItem = &autostart;
        // Past the first run: start-up shows no alert.
        defaults.setBool("onboarded", true);
    }

    App& started()
    {
        if (!app_) {
            app_ = std::make_unique<App>();
            app_->start();
            queue.runUntilIdle();
        }
        return *app_;
    }

    QMenu* menu() { return started().statusMenu().menu(); }

    QString entryPath() const { return config.filePath(QStringLiteral("autostart/") + desktopId + ".desktop"); }

    void writeEntry(const QByteArray& content)
    {
        ASSERT_TRUE(QDir().mkpath(config.filePath("autostart")));
        QFile file(entryPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir config;
    ScopedEnvironment environment;
    parlivo::XdgAutostartLoginItem autostart{desktopId, QStringLiteral("/opt/Parlivo Apps/bin/parlivo")};
    std::unique_ptr<App> app_;
};

} // namespace

TEST_F(AppTest, StartUpBuildsTheTrayIconAndTheStatusMenuInOrder)
{
    App& app = started();

    EXPECT_EQ(titles(menu()), englishMenu);

    ASSERT_NE(app.statusMenu().item(), nullptr);
    EXPECT_EQ(app.statusMenu().item()->contextMenu(), menu());
    EXPECT_EQ(app.statusMenu().item()->toolTip(), "Parlivo — selection translator");
    EXPECT_FALSE(app.statusMenu().item()->icon().isNull());
    EXPECT_EQ(app.statusMenu().translateItem(), menu()->actions().at(0));
    EXPECT_EQ(menu()->actions().at(1)->text(), "Translate Text…");
    EXPECT_EQ(menu()->actions().at(2)->text(), "Translate Screen Area…");
    EXPECT_EQ(app.statusMenu().homeItem(), menu()->actions().at(5));
    EXPECT_EQ(app.statusMenu().otherItem(), menu()->actions().at(6));
    EXPECT_EQ(menu()->actions().at(5)->menu()->actions().size(), 107);
    EXPECT_EQ(menu()->actions().at(6)->menu()->actions().size(), 107);
}

TEST_F(AppTest, OnlySettingsAndQuitHaveKeysAndTheyUseControl)
{
    for (const QAction* action : menu()->actions()) {
        const std::string title = action->text().toStdString();
        const QString key = action->shortcut().toString(QKeySequence::PortableText);
        if (title == "Settings…")
            EXPECT_EQ(key, "Ctrl+,");
        else if (title == "Quit")
            EXPECT_EQ(key, "Ctrl+Q");
        else
            EXPECT_TRUE(key.isEmpty()) << title << " has " << key.toStdString();
    }
}

TEST_F(AppTest, TheTranslateEntryNamesTheStoredShortcutInTheDesktopsWords)
{
    // From the code and the mask: the stored label is not what is shown.
    defaults.setInteger("hotKeyCode", 16);
    defaults.setInteger("hotKeyMods", 4096 | 512);
    defaults.setString("hotKeyLabel", "⌃⇧Y");
    EXPECT_EQ(started().statusMenu().translateItem()->text(), "Translate selection (Shift+Ctrl+Y)");
}

TEST_F(AppTest, AnAmpersandInTheShortcutIsShownAsOne)
{
    // AZERTY: the key where US has 1 types &, which a menu would take for a mnemonic.
    parlivo::KeyEventNames french{frenchKeymap};
    parlivo::services().keyNames = &french;
    defaults.setInteger("hotKeyCode", 18);
    defaults.setInteger("hotKeyMods", 4096);
    EXPECT_EQ(started().statusMenu().translateItem()->iconText(), "Translate selection (Ctrl+&)");
    parlivo::services().keyNames = &keyNames;
}

TEST_F(AppTest, QuitEndsTheEventLoop)
{
    QAction* quit = entry(menu(), "Quit");
    QTimer::singleShot(0, quit, &QAction::trigger);
    // A Quit that did nothing would leave the loop running: end it with a mark.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST_F(AppTest, SettingsOpensTheOneSettingsWindow)
{
    App& app = started();
    entry(menu(), "Settings…")->trigger();
    QWidget* window = app.settings().window();
    EXPECT_TRUE(window->isVisible());
    window->hide();
    entry(menu(), "Settings…")->trigger();
    EXPECT_EQ(app.settings().window(), window) << "the controller is made once";
    EXPECT_TRUE(window->isVisible());
}

TEST_F(AppTest, TheLinksOpenTheConfiguredPages)
{
    parlivo::services().config.donationPage = "https://donate.example/parlivo";
    parlivo::services().config.appsPage = "https://maker.example/apps/";
    entry(menu(), "☕ Buy Me a Coffee…")->trigger();
    entry(menu(), "More Free Apps from Tavrinor…")->trigger();
    EXPECT_EQ(
        opener.opened, (std::vector<std::string>{"https://donate.example/parlivo", "https://maker.example/apps/"}));
}

TEST(Config, TheDonationAndAppsPagesAreHttpsAndCanBeOverridden)
{
    const parlivo::Config defaults;
    EXPECT_TRUE(defaults.donationPage.starts_with("https://"));
    EXPECT_TRUE(defaults.appsPage.starts_with("https://"));
    EXPECT_TRUE(defaults.appsPage.ends_with("/apps/"));

    qputenv("PARLIVO_DONATION_PAGE", "https://127.0.0.1:8443/coffee");
    qputenv("PARLIVO_APPS_PAGE", "https://127.0.0.1:8443/apps/");
    const parlivo::Config configured = parlivo::Config::fromEnvironment();
    qunsetenv("PARLIVO_DONATION_PAGE");
    qunsetenv("PARLIVO_APPS_PAGE");
    EXPECT_EQ(configured.donationPage, "https://127.0.0.1:8443/coffee");
    EXPECT_EQ(configured.appsPage, "https://127.0.0.1:8443/apps/");
}

// The check mark at start-up follows the autostart entry as a desktop reads it.
TEST_F(AppTest, TheLoginCheckMarkFollowsTheAutostartEntry)
{
    struct Case {
        const char* name;
        const char* entry; // nullptr: no entry
        bool checked;
    };
    const Case cases[] = {
        {"absent", nullptr, false},
        {"enabled", "[Desktop Entry]\nType=Application\nExec=parlivo\n", true},
        {"hidden", "[Desktop Entry]\nType=Application\nExec=parlivo\nHidden=true\n", false},
        {"hidden, spaced", "[Desktop Entry]\nHidden = true\nExec=parlivo\n", false},
        {"not hidden", "[Desktop Entry]\nHidden=false\nExec=parlivo\n", true},
        {"hidden in an action only", "[Desktop Entry]\nExec=parlivo\n\n[Desktop Action x]\nHidden=true\n", true},
        {"hidden in a comment", "[Desktop Entry]\n# Hidden=true\nExec=parlivo\n", true},
    };
    for (const Case& c : cases) {
        QFile::remove(entryPath());
        if (c.entry)
            writeEntry(c.entry);
        app_.reset();
        EXPECT_EQ(entry(menu(), "Open at login")->isChecked(), c.checked) << c.name;
    }
}

TEST_F(AppTest, ADirectoryInTheEntrysPlaceIsNoLoginItem)
{
    ASSERT_TRUE(QDir().mkpath(entryPath()));
    EXPECT_FALSE(entry(menu(), "Open at login")->isChecked());
}

TEST_F(AppTest, OpenAtLoginWritesTheEntryAndRemovesItAgain)
{
    QAction* login = entry(menu(), "Open at login");
    login->trigger();
    EXPECT_TRUE(login->isChecked());
    QFile file(entryPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no entry written";
    const QString content = QString::fromUtf8(file.readAll());
    file.close();
    EXPECT_TRUE(content.startsWith("[Desktop Entry]\n")) << content.toStdString();
    EXPECT_TRUE(content.contains("\nType=Application\n")) << content.toStdString();
    EXPECT_TRUE(content.contains("\nExec=\"/opt/Parlivo Apps/bin/parlivo\"\n")) << content.toStdString();
    EXPECT_EQ(
        QDir(config.filePath("autostart")).entryList(QDir::Files | QDir::Hidden), QStringList{desktopId + ".desktop"})
        << "no temporary file left behind";
    EXPECT_EQ(beep.count, 0);

    login->trigger();
    EXPECT_FALSE(login->isChecked());
    EXPECT_FALSE(QFile::exists(entryPath()));
    EXPECT_EQ(beep.count, 0);
}

TEST_F(AppTest, OpenAtLoginDecidesByTheEntryNotByTheCheckMark)
{
    // Hidden: the desktop will not start the program, so a click registers it.
    writeEntry("[Desktop Entry]\nExec=old\nHidden=true\n");
    QAction* login = entry(menu(), "Open at login");
    ASSERT_FALSE(login->isChecked());
    login->trigger();
    EXPECT_TRUE(login->isChecked());
    EXPECT_TRUE(autostart.isEnabled()) << "the hidden entry was replaced";

    // Removed behind the program's back while the mark is on: registered again.
    ASSERT_TRUE(QFile::remove(entryPath()));
    login->trigger();
    EXPECT_TRUE(login->isChecked());
    EXPECT_TRUE(QFile::exists(entryPath()));
    EXPECT_EQ(beep.count, 0);
}

TEST_F(AppTest, AFailedRegistrationBeepsAndLeavesTheMark)
{
    // A file where the autostart directory belongs: nothing can be written.
    QFile blocker(config.filePath("autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QAction* login = entry(menu(), "Open at login");
    login->trigger();
    EXPECT_FALSE(login->isChecked());
    EXPECT_EQ(beep.count, 1);
}

TEST_F(AppTest, AFailedUnregistrationBeepsAndLeavesTheMark)
{
    FakeLoginItem refusing;
    refusing.enabled = true;
    refusing.failChanges = true;
    parlivo::services().loginItem = &refusing;
    QAction* login = entry(menu(), "Open at login");
    ASSERT_TRUE(login->isChecked());
    login->trigger();
    EXPECT_EQ(refusing.unregisterCalls, 1);
    EXPECT_EQ(refusing.registerCalls, 0);
    EXPECT_TRUE(login->isChecked());
    EXPECT_EQ(beep.count, 1);
}

TEST(DesktopExecArgument, QuotesSoThatTheDesktopGetsThePathBack)
{
    struct Case {
        QString path;
        QString exec;
    };
    const Case cases[] = {
        {"/usr/bin/parlivo", R"("/usr/bin/parlivo")"},
        {"/home/a b/parlivo", R"("/home/a b/parlivo")"},
        {R"(/x/say "hi"/p)", R"("/x/say \\"hi\\"/p")"},
        {"/x/$HOME/`id`/p", R"("/x/\\$HOME/\\`id\\`/p")"},
        {R"(/x/back\slash/p)", R"("/x/back\\\\slash/p")"},
        {"/x/100%/%f", R"("/x/100%%/%%f")"},
        {"/x/it's;&|<>*?#()~/p", R"("/x/it's;&|<>*?#()~/p")"},
        {"/x/line\nbreak\ttab", R"("/x/line\nbreak\ttab")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parlivo::desktopExecArgument(c.path), c.exec) << c.path.toStdString();
}

TEST_F(AppTest, TheLanguageEntriesStartFromTheDefaults)
{
    App& app = started();
    EXPECT_EQ(app.statusMenu().homeItem()->text(), "My language: English (US)");
    EXPECT_EQ(app.statusMenu().otherItem()->text(), "Translate into: Czech");
    EXPECT_EQ(checkedCodes(app.statusMenu().homeItem()), std::vector<std::string>{"EN-US"});
    EXPECT_EQ(checkedCodes(app.statusMenu().otherItem()), std::vector<std::string>{"CS"});
    EXPECT_FALSE(defaults.contains("homeLang")) << "showing the defaults stores nothing";
}

TEST_F(AppTest, EachLanguageSubmenuListsTheCatalogueInOrder)
{
    App& app = started();
    const auto& catalogue = parlivo::deeplTargets();
    for (const QAction* languageEntry : {app.statusMenu().homeItem(), app.statusMenu().otherItem()}) {
        const QList<QAction*> items = languageEntry->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(catalogue.size()));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto& lang = catalogue[static_cast<std::size_t>(i)];
            EXPECT_EQ(items[i]->text().toStdString(), lang.name);
            EXPECT_EQ(items[i]->data().toString().toStdString(), lang.code);
            EXPECT_TRUE(items[i]->shortcut().isEmpty()) << lang.name;
        }
    }
}

TEST_F(AppTest, PickingALanguageStoresItAndMovesTheMark)
{
    App& app = started();
    itemWithCode(app.statusMenu().homeItem()->menu(), "DE")->trigger();
    EXPECT_EQ(Prefs::homeLang(), "DE");
    EXPECT_EQ(app.statusMenu().homeItem()->text(), "My language: German");
    EXPECT_EQ(checkedCodes(app.statusMenu().homeItem()), std::vector<std::string>{"DE"});
    EXPECT_EQ(Prefs::otherLang(), "CS") << "the other preference is untouched";

    itemWithCode(app.statusMenu().otherItem()->menu(), "JA")->trigger();
    EXPECT_EQ(Prefs::otherLang(), "JA");
    EXPECT_EQ(app.statusMenu().otherItem()->text(), "Translate into: Japanese");
    EXPECT_EQ(checkedCodes(app.statusMenu().otherItem()), std::vector<std::string>{"JA"});
    EXPECT_EQ(Prefs::homeLang(), "DE");

    // Picking the item that is already chosen keeps it chosen.
    itemWithCode(app.statusMenu().otherItem()->menu(), "JA")->trigger();
    EXPECT_EQ(checkedCodes(app.statusMenu().otherItem()), std::vector<std::string>{"JA"});
}

TEST_F(AppTest, TheSameLanguageMayBeChosenTwice)
{
    App& app = started();
    itemWithCode(app.statusMenu().homeItem()->menu(), "FR")->trigger();
    itemWithCode(app.statusMenu().otherItem()->menu(), "FR")->trigger();
    EXPECT_EQ(Prefs::homeLang(), "FR");
    EXPECT_EQ(Prefs::otherLang(), "FR");
    EXPECT_EQ(app.statusMenu().homeItem()->text(), "My language: French");
    EXPECT_EQ(app.statusMenu().otherItem()->text(), "Translate into: French");
    EXPECT_EQ(checkedCodes(app.statusMenu().homeItem()), std::vector<std::string>{"FR"});
    EXPECT_EQ(checkedCodes(app.statusMenu().otherItem()), std::vector<std::string>{"FR"});
}

TEST_F(AppTest, AStoredCodeOutsideTheCatalogueIsShownAsItIs)
{
    Prefs::setHomeLang("en-us");
    Prefs::setOtherLang("XX-NOPE");
    App& app = started();
    EXPECT_EQ(app.statusMenu().homeItem()->text(), "My language: en-us") << "codes match exactly, case included";
    EXPECT_EQ(app.statusMenu().otherItem()->text(), "Translate into: XX-NOPE");
    EXPECT_TRUE(checkedCodes(app.statusMenu().homeItem()).empty());
    EXPECT_TRUE(checkedCodes(app.statusMenu().otherItem()).empty());

    itemWithCode(app.statusMenu().homeItem()->menu(), "EN-GB")->trigger();
    EXPECT_EQ(Prefs::homeLang(), "EN-GB");
    EXPECT_EQ(app.statusMenu().homeItem()->text(), "My language: English (UK)");
    EXPECT_EQ(checkedCodes(app.statusMenu().homeItem()), std::vector<std::string>{"EN-GB"});
}

TEST_F(AppTest, AnItemWithoutAStringCodeChangesNothing)
{
    App& app = started();
    QAction stray;
    for (const QVariant& carried : {QVariant(), QVariant(42)}) {
        stray.setData(carried);
        app.statusMenu().pickLanguage(&stray);
    }
    EXPECT_FALSE(defaults.contains("homeLang"));
    EXPECT_FALSE(defaults.contains("otherLang"));
}

TEST_F(AppTest, OpeningEitherSubmenuPicksUpChangesMadeElsewhere)
{
    App& app = started();
    for (QAction* opened : {app.statusMenu().homeItem(), app.statusMenu().otherItem()}) {
        const std::string home = opened == app.statusMenu().homeItem() ? "IT" : "PL";
        const std::string other = opened == app.statusMenu().homeItem() ? "UK" : "NB";
        // As the settings window stores them: the menu is not told.
        Prefs::setHomeLang(home);
        Prefs::setOtherLang(other);
        EXPECT_NE(checkedCodes(app.statusMenu().homeItem()), std::vector<std::string>{home});

        opened->menu()->popup(QPoint(10, 10));
        opened->menu()->hide();

        EXPECT_EQ(checkedCodes(app.statusMenu().homeItem()), std::vector<std::string>{home});
        EXPECT_EQ(checkedCodes(app.statusMenu().otherItem()), std::vector<std::string>{other});
        EXPECT_EQ(app.statusMenu().homeItem()->text().toStdString(),
            "My language: " + itemWithCode(app.statusMenu().homeItem()->menu(), home)->text().toStdString());
        EXPECT_EQ(app.statusMenu().otherItem()->text().toStdString(),
            "Translate into: " + itemWithCode(app.statusMenu().otherItem()->menu(), other)->text().toStdString());
    }
}

TEST(AboutCredits, AreTheThreeLinesWithAnEmptyOneBeforeDeepL)
{
    const QStringList lines = QString::fromStdString(parlivo::aboutCredits("https://donate.example/p")).split('\n');
    ASSERT_EQ(lines.size(), 4) << lines.join('|').toStdString();
    EXPECT_FALSE(lines[0].isEmpty());
    EXPECT_EQ(lines[1], "https://donate.example/p");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "Translations by DeepL, using your own API key.");
}

TEST_F(AppTest, AboutShowsNameVersionIconAndPlainCredits)
{
    // An address with markup characters must come out as written, not as markup.
    parlivo::services().config.donationPage = "https://donate.example/?a=1&b=<i>2</i>";
    App& app = started();
    entry(menu(), "About Parlivo")->trigger();
    QMessageBox* dialog = app.statusMenu().aboutDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal) << "the settings window stays usable";
    EXPECT_EQ(dialog->windowTitle(), "About Parlivo");
    EXPECT_FALSE(dialog->iconPixmap().isNull());

    QTextDocument shown;
    shown.setHtml(dialog->text());
    const QString expected = QStringLiteral("Parlivo\nVersion ") + PARLIVO_VERSION + "\n"
        + QString::fromStdString(parlivo::aboutCredits(parlivo::services().config.donationPage));
    EXPECT_EQ(shown.toPlainText(), expected);
    EXPECT_EQ(dialog->informativeText(), "Free software under the MIT License.");
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            EXPECT_FALSE(fragment.fragment().charFormat().isAnchor()) << "a link in the About box";
    }

    dialog->hide();
    entry(menu(), "About Parlivo")->trigger();
    EXPECT_EQ(app.statusMenu().aboutDialog(), dialog) << "one About box, brought back";
    EXPECT_TRUE(dialog->isVisible());
    dialog->hide();
}

TEST_F(AppTest, TheEditMenuIsTheApplicationsOwnAndInNoWindow)
{
    QMenuBar* bar = started().statusMenu().mainMenu();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), nullptr);
    EXPECT_FALSE(bar->isVisible());
    ASSERT_EQ(bar->actions().size(), 1);
    QMenu* edit = bar->actions().at(0)->menu();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->title(), "Edit");
    std::vector<std::pair<std::string, QString>> commands;
    for (const QAction* action : edit->actions())
        commands.emplace_back(action->text().toStdString(), action->shortcut().toString(QKeySequence::PortableText));
    const std::vector<std::pair<std::string, QString>> expected{
        {"Cut", "Ctrl+X"}, {"Copy", "Ctrl+C"}, {"Paste", "Ctrl+V"}, {"Select All", "Ctrl+A"}};
    EXPECT_EQ(commands, expected);
}

TEST_F(AppTest, TheEditCommandsActOnTheFocusedField)
{
    App& app = started();
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->move(0, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    QMenu* edit = app.statusMenu().mainMenu()->actions().at(0)->menu();

    QGuiApplication::clipboard()->setText("pasted");
    entry(edit, "Paste")->trigger();
    EXPECT_EQ(field->text(), "pasted");
    entry(edit, "Select All")->trigger();
    EXPECT_EQ(field->selectedText(), "pasted");
    QGuiApplication::clipboard()->clear();
    entry(edit, "Copy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "pasted");
    entry(edit, "Cut")->trigger();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "pasted");

    // A focused control without editing commands is left alone.
    button->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button);
    entry(edit, "Paste")->trigger();
    EXPECT_EQ(field->text(), "");
}

TEST_F(AppTest, TextFieldsKeepTheirOwnEditingKeys)
{
    started();
    QWidget window;
    auto* field = new QLineEdit(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();

    QGuiApplication::clipboard()->setText("pasted");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "pasted") << "Ctrl+V pastes once";
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), "pasted");
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "pasted");
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "pasted");
}

TEST_F(AppTest, ControlVPastesIntoTheSettingsKeyField)
{
    App& app = started();
    app.openSettings();
    QWidget* window = app.settings().window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    queue.runUntilIdle(); // the key field waits for the keyring
    QLineEdit* field = app.settings().keyField();
    field->setFocus();
    field->clear();

    QGuiApplication::clipboard()->setText("key:fx");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "key:fx");
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), "key:fx");
    window->hide();
}

TEST_F(AppTest, WithoutATrayTheFirstCardGetsTheWayToTheSettings)
{
    App& app = started();
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "the offscreen platform has no tray";
    EXPECT_FALSE(app.trayAvailable());
    EXPECT_EQ(app.command().takeNoTrayNotice(),
        "This desktop has no system tray, so Parlivo's icon and its menu can't be shown. Add a system tray "
        "(notification area) to your panel: the icon appears there, and Settings… is in its menu.");
    EXPECT_EQ(app.command().takeNoTrayNotice(), std::nullopt) << "only the first card carries it";
    EXPECT_EQ(titles(menu()).back(), "Quit") << "the menu is built all the same";
}

TEST_F(AppTest, TheLanguageItemsAndTheEditMenuComeAfterTheIconOrWhenAMenuOpensFirst)
{
    App app;
    app.start();
    ASSERT_TRUE(app.statusMenu().item()->isVisible());
    EXPECT_TRUE(app.statusMenu().homeItem()->menu()->actions().isEmpty()) << "not built before the icon is up";
    EXPECT_EQ(app.statusMenu().mainMenu(), nullptr);
    EXPECT_EQ(app.statusMenu().homeItem()->text(), "My language: English (US)") << "the entry is named all the same";

    // Opened before the queue got to it, a menu fills itself, once.
    emit app.statusMenu().otherItem()->menu()->aboutToShow();
    EXPECT_EQ(app.statusMenu().otherItem()->menu()->actions().size(), 107);
    EXPECT_EQ(checkedCodes(app.statusMenu().otherItem()), std::vector<std::string>{"CS"});

    queue.runUntilIdle();
    EXPECT_EQ(app.statusMenu().homeItem()->menu()->actions().size(), 107);
    EXPECT_EQ(app.statusMenu().otherItem()->menu()->actions().size(), 107);
    EXPECT_EQ(checkedCodes(app.statusMenu().homeItem()), std::vector<std::string>{"EN-US"});
    ASSERT_NE(app.statusMenu().mainMenu(), nullptr);
    // The windows carry the program's icon, not Qt's generic one.
    EXPECT_EQ(
        QApplication::windowIcon().pixmap(32, 32).toImage(), app.statusMenu().item()->icon().pixmap(32, 32).toImage());
}

TEST(QtTranslations, QtsOwnTextsFollowTheUsersLanguage)
{
    // The key field's context menu, as Qt writes it.
    const QString english = QCoreApplication::translate("QLineEdit", "&Undo");
    ASSERT_EQ(english, "&Undo");
    struct Case {
        const char* locale;
        const char* undo;
    };
    for (const Case& c : {Case{"de_DE", "&Rückgängig"}, Case{"cs_CZ", "&Zpět"}}) {
        ASSERT_TRUE(parlivo::installQtTranslations(QLocale(QString::fromLatin1(c.locale)))) << c.locale;
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8(c.undo)) << c.locale;
        for (auto* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    // English needs no catalogue and keeps Qt's own words.
    EXPECT_FALSE(parlivo::installQtTranslations(QLocale(QLocale::English, QLocale::UnitedStates)));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Undo");
}
