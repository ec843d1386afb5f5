#pragma once

#include <QProxyStyle>

namespace parlivo {

// A menu style for a list of choices: the chosen item gets a check mark and
// the others nothing at all, where styles draw an empty box beside every
// checkable item (Fusion does). Follows the application's style otherwise.
class CheckMarkStyle final : public QProxyStyle {
public:
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

} // namespace parlivo
