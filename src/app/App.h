#pragma once

#include "card/CardController.h"
#include "translation/OutcomeCard.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QMessageBox;
class QSystemTrayIcon;

namespace parlivo {

class SettingsWindowController;
struct Captured;

// The application itself: the tray icon with its menu, the translate command
// and its global shortcut, the language menus, onboarding, the self-test, the
// small commands, and the start-up that builds them. One instance lives as
// long as the process.
class App final : public QObject {
public:
    // Creates the card controller; everything else waits for start-up.
    App();
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The process's command-line arguments, without the program's name; the
    // entry sets them before start-up.
    std::vector<std::string> arguments;

    // Start-up, once the event loop runs: the tray icon and its menu, the Edit
    // menu, the global shortcut and its listener, and then the self-test or the
    // first-run welcome or the accessibility reminder.
    void applicationDidFinishLaunching();

    // The translate command: the permission, then the key, then the capture;
    // its outcome goes on the card once the translation has arrived.
    void trigger();

    // Registers the stored shortcut in place of the current registration,
    // names it in the translate entry, and says on the card when another
    // program owns it.
    void registerHotKey();

    // The first-run alert, then the settings window; after its first save the
    // accessibility alert follows when the permission is still missing.
    void welcome();
    // The alert that asks for the permission to post key events, with its
    // three answers. Returns once it is answered.
    void askAccessibility();
    // Starts a new instance and quits this one once that request is done.
    void relaunch();

    // Selects everything in the first running text editor, captures it and
    // writes the outcome to "selftest.txt" in the temporary directory.
    void selfTest();

    // The application's menu bar with the Edit menu, for desktops that show an
    // application menu bar. It is attached to no window and binds no keys of
    // its own: text fields keep handling Ctrl+X, C, V and A themselves.
    void installEditMenu();

    // A language entry with its submenu, empty until fillLanguageMenu(); tag 0
    // is the home language, any other the second one. Its title is empty
    // until refreshLanguageMenus() runs.
    QAction* languageMenuItem(int tag);
    // Puts every DeepL target in a language entry's submenu, once.
    void fillLanguageMenu(QMenu* submenu);
    // Both entry titles and every check mark, from the stored preferences.
    void refreshLanguageMenus();
    // Stores the code the chosen item carries, for the preference of its tag.
    void pickLanguage(QAction* sender);
    // A language submenu is about to open.
    void menuWillOpen(QMenu* menu);

    void openSettings();
    void about();
    void coffee();
    void moreApps();
    // Registers or unregisters the login item, by its state at this moment,
    // and moves the check mark of `sender` only when that worked.
    void toggleLogin(QAction* sender);

    CardController& card() { return card_; }
    // Created on first use and kept.
    SettingsWindowController& settings();
    QSystemTrayIcon* item() const { return item_.get(); }
    QAction* translateItem() const { return translateItem_; }
    QAction* homeItem() const { return homeItem_; }
    QAction* otherItem() const { return otherItem_; }

    QMenu* statusMenu() const { return statusMenu_.get(); }
    QMenuBar* mainMenu() const { return mainMenu_.get(); }
    // The About box once it has been shown.
    QMessageBox* aboutPanel() const { return aboutPanel_.get(); }

    // Whether the desktop offered a system tray at start-up.
    bool trayAvailable() const { return trayAvailable_; }
    // Without a tray nothing on screen leads to the settings, so the first
    // card says how to reach them: the words for that card, asked for once.
    // Nothing when a tray is there by then.
    std::optional<std::string> takeNoTrayNotice();

private:
    // "Translate selection (" + the stored shortcut's label + ")".
    static QString translateEntryTitle();
    void buildStatusMenu();
    void showStatusMenuAtPointer();
    void translateCaptured(const Captured& captured, std::uint64_t press);
    void showTranslation(const std::optional<std::string>& translation, const std::string& sourceName,
        const std::string& target, const std::optional<std::string>& error, const Captured& captured,
        std::uint64_t press);
    // Everything reaches the card through here: the first card on a desktop
    // without a tray also says where the settings are.
    void showCard(const OutcomeCard& outcome);

    CardController card_;
    std::unique_ptr<SettingsWindowController> settings_;
    std::unique_ptr<QSystemTrayIcon> item_;
    QAction* translateItem_ = nullptr;
    QAction* homeItem_ = nullptr;
    QAction* otherItem_ = nullptr;

    std::unique_ptr<QMenu> statusMenu_;
    std::unique_ptr<QMenuBar> mainMenu_;
    std::unique_ptr<QMessageBox> aboutPanel_;
    bool trayAvailable_ = false;
    bool noTrayNoticeTaken_ = false;
    // The captures accepted so far; only the newest one's outcome reaches the card.
    std::uint64_t presses_ = 0;
};

} // namespace parlivo
