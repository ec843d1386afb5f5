#pragma once

#include "history/HistoryEntry.h"
#include "platform/api/NotificationCenter.h"

#include <QObject>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QWidget;

namespace parlivo {

class HistoryListModel;
class TranslationHistory;

// The history window: the kept translations, newest first, under a search
// field that narrows them as one types. Return copies the chosen translation
// and closes the window, Delete removes the entry, a double-click opens it as
// a card. Built once, hidden when closed; it follows every change of the
// history while it lives.
class HistoryWindowController final : public QObject {
public:
    struct Actions {
        // Puts the entry's translation on the clipboard.
        std::function<void(const HistoryEntry&)> copy;
        // Shows the entry on the card.
        std::function<void(const HistoryEntry&)> open;
    };

    // `history` outlives the window.
    HistoryWindowController(TranslationHistory& history, Actions actions);
    ~HistoryWindowController() override;

    // Brings the window up with the search field empty and focused and the
    // newest entry chosen.
    void showAndFocus();

    // The actions of the window's buttons and keys, on the chosen entry.
    void copyChosen();
    void deleteChosen();
    void openChosen();
    // Once the user has confirmed it.
    void clearHistory();

    QWidget* window() const { return window_.get(); }
    QLineEdit* searchField() const { return search_; }
    QListView* list() const { return list_; }
    HistoryListModel* model() const { return model_; }
    QLabel* emptyLabel() const { return empty_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void reload();
    void narrow();
    void choose(int row);
    const HistoryEntry* chosen() const;
    void showState();

    TranslationHistory& history_;
    Actions actions_;
    NotificationCenter::Token changes_ = 0;
    std::unique_ptr<QWidget> window_;
    QLineEdit* search_ = nullptr;
    QListView* list_ = nullptr;
    HistoryListModel* model_ = nullptr;
    QLabel* empty_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* clear_ = nullptr;
};

} // namespace parlivo
