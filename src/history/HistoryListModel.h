#pragma once

#include "history/HistoryEntry.h"

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

namespace parlivo {

// The history's entries as the window lists them, newest first, narrowed to
// those whose original or translation holds every word of the search.
class HistoryListModel final : public QAbstractListModel {
public:
    enum Role {
        TranslationRole = Qt::UserRole + 1,
        OriginalRole,
        // The languages and the time, as one line: "German → English · 14:05".
        DetailRole,
        IdRole,
    };

    // Replaces every entry; the search stays.
    void setEntries(const std::vector<HistoryEntry>& newestFirst);
    void setSearch(const QString& query);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The entry of a shown row; nullptr outside them.
    const HistoryEntry* entryAt(int row) const;
    // The shown row of the entry with that id; -1 when it is not shown.
    int rowOf(std::uint64_t id) const;
    // How many entries there are, shown or not.
    int entryCount() const { return static_cast<int>(entries_.size()); }

private:
    struct Listed {
        HistoryEntry entry;
        QString translation;
        QString original;
        QString detail;
        // Both texts in search form.
        QString searched;
    };
    void narrow();

    std::vector<Listed> entries_;
    QStringList words_;
    // The indices into entries_ that the search lets through, in order.
    std::vector<int> shown_;
};

} // namespace parlivo
