#pragma once

#include "card/CardController.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>

class QAction;
class QMenu;
class QMenuBar;
class QMessageBox;
class QSystemTrayIcon;

namespace parlivo {

class SettingsWindowController;

// The application itself: the tray icon with its menu, the language menus and
// the small commands, and the start-up that builds them. One instance lives
// as long as the process.
class App final : public QObject {
public:
    // The one instance, set as the first step of start-up and never cleared.
    inline static App* shared = nullptr;

    // Creates the card controller; everything else waits for start-up.
    App();
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Start-up, once the event loop runs: the tray icon and its menu, then the
    // Edit menu.
    void applicationDidFinishLaunching();

    // The application's menu bar with the Edit menu, for desktops that show an
    // application menu bar. It is attached to no window and binds no keys of
    // its own: text fields keep handling Ctrl+X, C, V and A themselves.
    void installEditMenu();

    // A language entry with its submenu of every DeepL target; tag 0 is the
    // home language, any other the second one. Its title is empty until
    // refreshLanguageMenus() runs.
    QAction* languageMenuItem(int tag);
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
    void buildStatusMenu();
    void showStatusMenuAtPointer();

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
};

} // namespace parlivo
