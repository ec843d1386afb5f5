#include "card/Spinner.h"

#include <QPainter>
#include <QVariantAnimation>

namespace parlivo {

namespace {

constexpr int side = 16;
constexpr int spokes = 12;

} // namespace

Spinner::Spinner(QWidget* parent)
    : QWidget(parent)
    , turn_(new QVariantAnimation(this))
{
    setFixedSize(side, side);
    turn_->setStartValue(0);
    turn_->setEndValue(spokes);
    turn_->setDuration(1000);
    turn_->setLoopCount(-1);
    connect(turn_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    turn_->start();
}

QSize Spinner::sizeHint() const
{
    return {side, side};
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const int lead = turn_->currentValue().toInt() % spokes;
    QColor colour = palette().color(QPalette::WindowText);
    for (int spoke = 0; spoke < spokes; ++spoke) {
        // The leading spoke is brightest; the ones behind it fade out.
        const int behind = (lead - spoke + spokes) % spokes;
        colour.setAlphaF(static_cast<float>(1.0 - 0.75 * behind / spokes));
        painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.save();
        painter.rotate(360.0 * spoke / spokes);
        painter.drawLine(QPointF(0, -side * 0.22), QPointF(0, -side * 0.44));
        painter.restore();
    }
}

} // namespace parlivo
