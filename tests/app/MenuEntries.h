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

} // namespace parlivo::test
