#pragma once

#include <QStyledItemDelegate>

namespace parlivo {

// Draws one history entry in two lines of one height: the translation, and
// under it in smaller, paler text its languages, time and original, each cut
// with "…" where it is longer than the row.
class HistoryRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace parlivo
