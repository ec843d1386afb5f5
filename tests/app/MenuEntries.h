#pragma once

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace parlivo::test {

// The titles of a menu's entries in order, "---" for a separator.
inline std::vector<std::string> titles(const QMenu* menu)
{
    std::vector<std::string> result;
    for (const QAction* action : menu->actions())
        result.push_back(action->isSeparator() ? "---" : action->text().toStdString());
    return result;
}

// The entry of a language submenu that carries `code`; a failure when none does.
inline QAction* itemWithCode(const QMenu* menu, const std::string& code)
{
    for (QAction* action : menu->actions()) {
        if (action->data().toString().toStdString() == code)
            return action;
    }
    ADD_FAILURE() << "no item " << code;
    return nullptr;
}

// The status menu of a first start in English, with the default shortcut and languages.
inline const std::vector<std::string> englishMenu{
    "Translate selection (Ctrl+Alt+Super+T)",
    "Translate Text…",
    "Translate Screen Area…",
    "Show Last Translation",
    "History…",
    "My language: English (US)",
    "Translate into: Czech",
    "Open at login",
    "Settings…",
    "---",
    "☕ Buy Me a Coffee…",
    "More Free Apps from Tavrinor…",
    "About Parlivo",
    "Quit",
};

} // namespace parlivo::test
