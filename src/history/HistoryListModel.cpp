#include "history/HistoryListModel.h"

#include "history/HistoryHeader.h"
#include "history/HistorySearch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace parlivo {

namespace {

// Today's entries by their time, older ones by date and time, as the user's
// locale writes them.
QString shownTime(std::int64_t seconds)
{
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds).toLocalTime();
    const QLocale locale;
    if (time.date() == QDate::currentDate())
        return locale.toString(time.time(), QLocale::ShortFormat);
    return locale.toString(time, QLocale::ShortFormat);
}

} // namespace

void HistoryListModel::setEntries(const std::vector<HistoryEntry>& newestFirst)
{
    beginResetModel();
    entries_.clear();
    entries_.reserve(newestFirst.size());
    for (const HistoryEntry& entry : newestFirst) {
        Listed listed{.entry = entry,
            .translation = QString::fromStdString(entry.translation),
            .original = QString::fromStdString(entry.original),
            .detail = {},
            .searched = {}};
        //: A history entry's second line: its languages, then when it was translated.
        listed.detail = QCoreApplication::translate("History", "%1 · %2")
                            .arg(QString::fromStdString(historyHeader(entry)), shownTime(entry.time));
        listed.searched = searchForm(listed.translation) + QChar(QChar::LineSeparator) + searchForm(listed.original);
        entries_.push_back(std::move(listed));
    }
    narrow();
    endResetModel();
}

void HistoryListModel::setSearch(const QString& query)
{
    QStringList words = searchWords(query);
    if (words == words_)
        return;
    beginResetModel();
    words_ = std::move(words);
    narrow();
    endResetModel();
}

void HistoryListModel::narrow()
{
    shown_.clear();
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        if (matchesAll(entries_[static_cast<std::size_t>(i)].searched, words_))
            shown_.push_back(i);
    }
}

int HistoryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Listed& listed = entries_[static_cast<std::size_t>(shown_[static_cast<std::size_t>(index.row())])];
    switch (role) {
    case Qt::DisplayRole:
    case TranslationRole:
        return listed.translation;
    case OriginalRole:
        return listed.original;
    case DetailRole:
        return listed.detail;
    case IdRole:
        return QVariant::fromValue(listed.entry.id);
    case Qt::AccessibleTextRole:
        // What a screen reader says for the row: the translation, the original and the languages.
        return QCoreApplication::translate("History", "%1, from: %2, %3")
            .arg(listed.translation, listed.original, listed.detail);
    case Qt::ToolTipRole:
        return listed.original;
    default:
        return {};
    }
}

const HistoryEntry* HistoryListModel::entryAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    return &entries_[static_cast<std::size_t>(shown_[static_cast<std::size_t>(row)])].entry;
}

int HistoryListModel::rowOf(std::uint64_t id) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (entryAt(row)->id == id)
            return row;
    }
    return -1;
}

} // namespace parlivo
