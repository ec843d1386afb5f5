#include "app/SpeechBubbleIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace parlivo {

namespace {

const QColor frontColor(0x1f, 0x6f, 0xeb);
const QColor backColor(0xe0, 0x78, 0x00);
const QColor lineColor(Qt::white);

// The shapes are laid out on a 16 × 16 grid and scaled.
struct Grid {
    double unit;

    double at(double units) const { return units * unit; }
    // A whole-pixel coordinate, so that edges drawn there do not smear.
    double snapped(double units) const { return std::round(units * unit); }
};

QPainterPath bubble(const Grid& grid, QRectF body, const QPolygonF& tail)
{
    QPainterPath path;
    const QPointF topLeft(grid.snapped(body.left()), grid.snapped(body.top()));
    const QPointF bottomRight(grid.snapped(body.right()), grid.snapped(body.bottom()));
    const QRectF scaled(topLeft, bottomRight);
    const double radius = grid.at(2.6);
    path.addRoundedRect(scaled, radius, radius);
    QPolygonF scaledTail;
    for (const QPointF& point : tail)
        scaledTail << QPointF(grid.at(point.x()), grid.at(point.y()));
    path.addPolygon(scaledTail);
    path.closeSubpath();
    return path.simplified();
}

// One line of "text": a bar at least one pixel high, starting and ending on
// whole pixels.
QPainterPath textLine(const Grid& grid, double left, double top, double right)
{
    const double thickness = std::max(1.0, std::round(grid.at(1.25)));
    const double x = grid.snapped(left);
    const double y = grid.snapped(top);
    QPainterPath line;
    line.addRect(QRectF(x, y, grid.snapped(right) - x, thickness));
    return line;
}

class SpeechBubbleEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(rect.width(), rect.height());
        if (side <= 0)
            return;
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QImage image = drawSpeechBubbles(static_cast<int>(std::round(side * ratio)));
        image.setDevicePixelRatio(ratio);
        const QPoint corner(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
        painter->drawImage(corner, image);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        QPixmap canvas(size);
        canvas.fill(Qt::transparent);
        if (side > 0) {
            QPainter painter(&canvas);
            painter.drawImage(QPoint((size.width() - side) / 2, (size.height() - side) / 2), drawSpeechBubbles(side));
        }
        return canvas;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // Offered to tray hosts that take a list of pictures rather than a painter.
        return {QSize(16, 16), QSize(22, 22), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    QIconEngine* clone() const override { return new SpeechBubbleEngine; }
    QString key() const override { return QStringLiteral("ParlivoSpeechBubbles"); }
};

} // namespace

std::vector<IconShape> speechBubbleShapes(int size)
{
    if (size <= 0)
        return {};
    const Grid grid{size / 16.0};
    const QPainterPath back
        = bubble(grid, QRectF(5.2, 5.4, 10.4, 7.2), QPolygonF({{10.4, 12}, {14.4, 12}, {15, 15.6}}));
    const QPainterPath front
        = bubble(grid, QRectF(0.4, 0.8, 10.6, 8.4), QPolygonF({{2.6, 8.6}, {6.4, 8.6}, {1.8, 12.4}}));

    // A clear rim round the front bubble keeps the two apart where they
    // overlap. It is cut out of the back one rather than painted over it, so
    // that a vector file holds the same picture.
    QPainterPathStroker rim;
    rim.setWidth(std::max(1.0, grid.at(1.5)));
    const QPainterPath visibleBack = back.subtracted(rim.createStroke(front).united(front));

    QPainterPath lines;
    lines.addPath(textLine(grid, 2.9, 3.2, 8.6));
    lines.addPath(textLine(grid, 2.9, 5.9, 6.9));
    lines.addPath(textLine(grid, 7.8, 10.6, 13.2));
    return {{visibleBack, backColor}, {front, frontColor}, {lines, lineColor}};
}

QImage drawSpeechBubbles(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size <= 0)
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const IconShape& shape : speechBubbleShapes(size))
        painter.fillPath(shape.path, shape.color);
    return image;
}

QIcon speechBubbleIcon()
{
    return QIcon(new SpeechBubbleEngine);
}

QIcon programIcon()
{
    return QIcon::fromTheme(QString::fromLatin1(iconThemeName), speechBubbleIcon());
}

} // namespace parlivo
