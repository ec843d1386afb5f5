#include "history/HistoryRowDelegate.h"

#include "history/HistoryListModel.h"

#include <QApplication>
#include <QPainter>

namespace parlivo {

namespace {

constexpr int padding = 6;

QFont smallerFont(QFont font)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 11.0 / 13.0);
    else
        font.setPixelSize(qMax(1, font.pixelSize() * 11 / 13));
    return font;
}

// A text of one line: its line breaks become spaces.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
}

} // namespace

void HistoryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The selection and focus as the style draws them, without a text of its own.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    const QColor main = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    QColor pale = main;
    pale.setAlphaF(0.65f);

    const QRect area = option.rect.adjusted(padding, padding / 2, -padding, -padding / 2);
    const QFontMetrics big(option.font);
    const QFont small = smallerFont(option.font);
    const QFontMetrics little(small);

    painter->save();
    painter->setFont(option.font);
    painter->setPen(main);
    const QRect first(area.left(), area.top(), area.width(), big.height());
    painter->drawText(first, Qt::AlignLeft | Qt::AlignVCenter,
        big.elidedText(
            oneLine(index.data(HistoryListModel::TranslationRole).toString()), Qt::ElideRight, first.width()));

    painter->setFont(small);
    painter->setPen(pale);
    const QRect second(area.left(), first.bottom() + 1, area.width(), little.height());
    //: A history row's second line: the languages and time, then the original text.
    const QString under = QCoreApplication::translate("History", "%1 — %2")
                              .arg(index.data(HistoryListModel::DetailRole).toString(),
                                  oneLine(index.data(HistoryListModel::OriginalRole).toString()));
    painter->drawText(
        second, Qt::AlignLeft | Qt::AlignVCenter, little.elidedText(under, Qt::ElideRight, second.width()));
    painter->restore();
}

QSize HistoryRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const int height = QFontMetrics(option.font).height() + QFontMetrics(smallerFont(option.font)).height() + padding;
    return {option.rect.width() > 0 ? option.rect.width() : 400, height + 1};
}

} // namespace parlivo
