#include "app/CheckMarkStyle.h"

#include <QStyleOptionMenuItem>

namespace parlivo {

void CheckMarkStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item || item->checkType == QStyleOptionMenuItem::NotCheckable) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionMenuItem shown(*item);
    // The column for the mark stays: menuHasCheckableItems is left as it is.
    shown.checkType = item->checked ? QStyleOptionMenuItem::NonExclusive : QStyleOptionMenuItem::NotCheckable;
    QProxyStyle::drawControl(element, &shown, painter, widget);
}

} // namespace parlivo
