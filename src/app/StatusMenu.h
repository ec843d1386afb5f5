#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QMessageBox;
class QSystemTrayIcon;

namespace parlivo {

// The tray icon and its menu: the translate entries, the two language menus,
// the login toggle, Settings, the links, About and Quit; and the Edit menu of
// the application's menu bar. What the entries start lies elsewhere and comes
// in as commands.
class StatusMenu final : public QObject {
public:
    struct Commands {
        std::function<void()> translate;
        std::function<void()> openSettings;
        std::function<void()> showLast;
        std::function<void()> showHistory;
        // The card with a field to type the text into.
        std::function<void()> translateText;
        // A screen area read and translated.
        std::function<void()> translateArea;
    };

    explicit StatusMenu(Commands commands);
    ~StatusMenu() override;
    StatusMenu(const StatusMenu&) = delete;
    StatusMenu& operator=(const StatusMenu&) = delete;

    // The icon with its menu; the language items and the Edit menu follow
    // from the main queue.
    void show();

    // The translate entry names the stored shortcut.
    void nameHotkey();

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

    void about();
    void coffee();
    void moreApps();
    // Registers or unregisters the login item, by its state at this moment,
    // and moves the check mark of `sender` only when that worked.
    void toggleLogin(QAction* sender);

    QSystemTrayIcon* item() const { return item_.get(); }
    QAction* translateItem() const { return translateItem_; }
    QAction* homeItem() const { return homeItem_; }
    QAction* otherItem() const { return otherItem_; }
    QMenu* menu() const { return menu_.get(); }
    QMenuBar* mainMenu() const { return mainMenu_.get(); }
    // The About box once it has been shown.
    QMessageBox* aboutDialog() const { return aboutDialog_.get(); }

private:
    // "Translate selection (" + the stored shortcut's label + ")".
    static QString translateEntryTitle();
    void buildStatusMenu();
    void showStatusMenuAtPointer();

    Commands commands_;
    std::unique_ptr<QSystemTrayIcon> item_;
    QAction* translateItem_ = nullptr;
    QAction* homeItem_ = nullptr;
    QAction* otherItem_ = nullptr;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QMenuBar> mainMenu_;
    std::unique_ptr<QMessageBox> aboutDialog_;
};

} // namespace parlivo
