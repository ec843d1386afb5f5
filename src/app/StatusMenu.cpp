#include "app/StatusMenu.h"

#include "app/AboutDialog.h"
#include "app/CheckMarkStyle.h"
#include "app/SpeechBubbleIcon.h"
#include "hotkey/ShortcutLabel.h"
#include "hotkey/ShortcutSetting.h"
#include "platform/api/Beep.h"
#include "platform/api/LoginItem.h"
#include "platform/api/MainQueue.h"
#include "platform/api/Services.h"
#include "platform/api/UrlOpener.h"
#include "translation/LanguageCatalogue.h"
#include "translation/LanguageName.h"
#include "translation/Prefs.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

namespace parlivo {

namespace {

// Which preference a language entry and its items belong to.
constexpr const char* languageTag = "parlivoLanguageTag";

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The shown name of the first catalogue row with exactly this code, or the code.
std::string displayName(const std::string& code)
{
    for (const Lang& lang : deeplTargets()) {
        if (lang.code == code)
            return shownName(lang);
    }
    return code;
}

// The focused widget's own editing command, where it has one.
void sendToFocusedWidget(const char* command)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return;
    const QByteArray signature = QByteArray(command) + "()";
    if (focused->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(focused, command);
}

} // namespace

StatusMenu::StatusMenu(Commands commands)
    : commands_(std::move(commands))
{
}

StatusMenu::~StatusMenu() = default;

void StatusMenu::show()
{
    // The drawn symbol first: finding the installed icon means reading the
    // icon theme, which takes milliseconds, so it waits until the icon is up.
    item_ = std::make_unique<QSystemTrayIcon>(speechBubbleIcon());
    // The tray protocols carry no separate accessible name: the tool tip is
    // what both hand to the panel and to screen readers.
    item_->setToolTip(QCoreApplication::translate("StatusMenu", "Parlivo — selection translator"));
    item_->show();

    // The menu before anything can open it: no event is handled in between.
    buildStatusMenu();
    item_->setContextMenu(menu_.get());
    // A left click opens the menu as well: there is no window to show instead.
    connect(item_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            showStatusMenuAtPointer();
    });

    QPointer<StatusMenu> self(this);
    // What the icon does not need waits until it is up: the installed icon by
    // its name, the 214 language items and the Edit menu. A language menu
    // opened before then fills itself.
    services().mainQueue->async([self] {
        if (!self)
            return;
        const QIcon icon = programIcon();
        self->item_->setIcon(icon);
        // Every window of the program (settings, card, alerts) carries it too,
        // instead of Qt's generic one.
        QApplication::setWindowIcon(icon);
        for (QAction* entry : {self->homeItem_, self->otherItem_})
            self->fillLanguageMenu(entry->menu());
        self->installEditMenu();
    });
}

void StatusMenu::nameHotkey()
{
    if (translateItem_)
        translateItem_->setText(translateEntryTitle());
}

QString StatusMenu::translateEntryTitle()
{
    // A doubled & is a plain & in a menu entry, not a mnemonic.
    //: The tray menu's first entry; %1 is the shortcut, as "Ctrl+Alt+Super+T".
    return QCoreApplication::translate("StatusMenu", "Translate selection (%1)")
        .arg(text(shortcutLabel(translateShortcut().value())).replace(u'&', QStringLiteral("&&")));
}

void StatusMenu::buildStatusMenu()
{
    menu_ = std::make_unique<QMenu>();
    QMenu* menu = menu_.get();

    translateItem_ = menu->addAction(translateEntryTitle(), this, [this] { commands_.translate(); });
    menu->addAction(QCoreApplication::translate("StatusMenu", "Translate Text…"), this, [this] {
        if (commands_.translateText)
            commands_.translateText();
    });
    menu->addAction(QCoreApplication::translate("StatusMenu", "Translate Screen Area…"), this, [this] {
        if (commands_.translateArea)
            commands_.translateArea();
    });
    menu->addAction(QCoreApplication::translate("StatusMenu", "Show Last Translation"), this, [this] {
        if (commands_.showLast)
            commands_.showLast();
    });
    menu->addAction(QCoreApplication::translate("StatusMenu", "History…"), this, [this] {
        if (commands_.showHistory)
            commands_.showHistory();
    });

    homeItem_ = languageMenuItem(0);
    menu->addAction(homeItem_);
    otherItem_ = languageMenuItem(1);
    menu->addAction(otherItem_);
    refreshLanguageMenus();

    QAction* login = menu->addAction(QCoreApplication::translate("StatusMenu", "Open at login"));
    login->setCheckable(true);
    login->setChecked(services().loginItem->isEnabled());
    connect(login, &QAction::triggered, this, [this, login] {
        // Qt flips the mark of a clicked item; here only the outcome may move it.
        login->setChecked(!login->isChecked());
        toggleLogin(login);
    });

    QAction* settingsEntry = menu->addAction(
        QCoreApplication::translate("StatusMenu", "Settings…"), this, [this] { commands_.openSettings(); });
    settingsEntry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("StatusMenu", "☕ Buy Me a Coffee…"), this, &StatusMenu::coffee);
    menu->addAction(
        QCoreApplication::translate("StatusMenu", "More Free Apps from Tavrinor…"), this, &StatusMenu::moreApps);
    menu->addAction(QCoreApplication::translate("StatusMenu", "About Parlivo"), this, &StatusMenu::about);
    QAction* quit = menu->addAction(QCoreApplication::translate("StatusMenu", "Quit"), qApp, &QCoreApplication::quit);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void StatusMenu::showStatusMenuAtPointer()
{
    menu_->popup(QCursor::pos());
}

void StatusMenu::installEditMenu()
{
    // Without a parent the bar is the application's own, the one a desktop
    // with a global menu bar shows; nowhere is it part of a window.
    mainMenu_ = std::make_unique<QMenuBar>();
    QMenu* edit = mainMenu_->addMenu(QCoreApplication::translate("StatusMenu", "Edit"));
    struct Command {
        const char* title;
        const char* slot;
        QKeyCombination key;
    };
    const Command commands[] = {
        {QT_TRANSLATE_NOOP("StatusMenu", "Cut"), "cut", Qt::CTRL | Qt::Key_X},
        {QT_TRANSLATE_NOOP("StatusMenu", "Copy"), "copy", Qt::CTRL | Qt::Key_C},
        {QT_TRANSLATE_NOOP("StatusMenu", "Paste"), "paste", Qt::CTRL | Qt::Key_V},
        {QT_TRANSLATE_NOOP("StatusMenu", "Select All"), "selectAll", Qt::CTRL | Qt::Key_A},
    };
    for (const Command& command : commands) {
        QAction* action = edit->addAction(QCoreApplication::translate("StatusMenu", command.title));
        action->setShortcut(QKeySequence(command.key));
        const char* slot = command.slot;
        connect(action, &QAction::triggered, this, [slot] { sendToFocusedWidget(slot); });
    }
}

QAction* StatusMenu::languageMenuItem(int tag)
{
    // The submenu belongs to the status menu, which outlives every use of it.
    auto* submenu = new QMenu(menu_.get());
    QAction* entry = submenu->menuAction();
    entry->setProperty(languageTag, tag);
    connect(submenu, &QMenu::aboutToShow, this, [this, submenu] { menuWillOpen(submenu); });
    return entry;
}

void StatusMenu::fillLanguageMenu(QMenu* submenu)
{
    if (!submenu->isEmpty())
        return;
    const int tag = submenu->menuAction()->property(languageTag).toInt();
    // Plain checkable items, not a group, which styles draw with a radio
    // bullet; refreshLanguageMenus keeps one mark.
    auto* style = new CheckMarkStyle;
    style->setParent(submenu);
    submenu->setStyle(style);
    for (const ShownLanguage& shown : shownTargets()) {
        QAction* item = submenu->addAction(text(shown.name));
        item->setData(text(shown.lang->code));
        item->setProperty(languageTag, tag);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { pickLanguage(item); });
    }
    refreshLanguageMenus();
}

void StatusMenu::refreshLanguageMenus()
{
    struct Pair {
        QAction* entry;
        std::string code;
        const char* label;
    };
    const Pair pairs[] = {
        {homeItem_, Prefs::homeLang(), QT_TRANSLATE_NOOP("StatusMenu", "My language: %1")},
        {otherItem_, Prefs::otherLang(), QT_TRANSLATE_NOOP("StatusMenu", "Translate into: %1")},
    };
    for (const Pair& pair : pairs) {
        if (!pair.entry)
            continue;
        pair.entry->setText(QCoreApplication::translate("StatusMenu", pair.label).arg(text(displayName(pair.code))));
        const QString code = text(pair.code);
        for (QAction* item : pair.entry->menu()->actions()) {
            const QVariant carried = item->data();
            item->setChecked(carried.typeId() == QMetaType::QString && carried.toString() == code);
        }
    }
}

void StatusMenu::pickLanguage(QAction* sender)
{
    const QVariant carried = sender->data();
    if (carried.typeId() != QMetaType::QString)
        return;
    const std::string code = carried.toString().toStdString();
    if (sender->property(languageTag).toInt() != 0)
        Prefs::setOtherLang(code);
    else
        Prefs::setHomeLang(code);
    refreshLanguageMenus();
}

void StatusMenu::menuWillOpen(QMenu* menu)
{
    fillLanguageMenu(menu);
    refreshLanguageMenus();
}

void StatusMenu::about()
{
    if (!aboutDialog_)
        aboutDialog_ = makeAboutDialog(aboutCredits(services().config.donationPage));
    aboutDialog_->show();
    aboutDialog_->raise();
    aboutDialog_->activateWindow();
}

void StatusMenu::coffee()
{
    services().urlOpener->openUrl(services().config.donationPage);
}

void StatusMenu::moreApps()
{
    services().urlOpener->openUrl(services().config.appsPage);
}

void StatusMenu::toggleLogin(QAction* sender)
{
    LoginItem& loginItem = *services().loginItem;
    if (loginItem.isEnabled()) {
        if (loginItem.unregisterItem()) {
            sender->setChecked(false);
            return;
        }
    } else if (loginItem.registerItem()) {
        sender->setChecked(true);
        return;
    }
    services().beep->beep();
}

} // namespace parlivo
