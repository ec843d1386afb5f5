#include "platform/x11/X11ScreenAreaPicker.h"

#include "platform/api/Log.h"
#include "platform/api/MainQueue.h"
#include "platform/x11/RootWindowImage.h"
#include "platform/x11/X11Connection.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace parlivo {

namespace {

// A press and release closer than this, in logical pixels, is a click.
constexpr int smallestDrag = 4;
// The grab fails until the server has mapped the window: tries 20 ms apart.
constexpr int grabTries = 25;
constexpr auto grabRetry = std::chrono::milliseconds(20);

// Where `screen`'s picture lies in the root window, in device pixels. Qt keeps
// a screen's origin in device pixels and scales only its size.
QRect deviceFrame(const QScreen& screen)
{
    const QRect frame = screen.geometry();
    const double ratio = screen.devicePixelRatio();
    return {frame.topLeft(),
        QSize(static_cast<int>(std::lround(frame.width() * ratio)),
            static_cast<int>(std::lround(frame.height() * ratio)))};
}

} // namespace

// One screen's window: the picture dimmed, the rectangle dragged so far bright.
class X11ScreenAreaPicker::Overlay final : public QWidget {
public:
    Overlay(X11ScreenAreaPicker& picker, QScreen& screen)
        : QWidget(
            nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint)
        , picker_(picker)
        , screen_(&screen)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::CrossCursor);
        setWindowTitle(QStringLiteral("Parlivo"));
        const ScreenImage& root = picker.root_;
        const QRect part = deviceFrame(screen).intersected(QRect(0, 0, root.width, root.height));
        if (!part.isEmpty()) {
            // A view of the root picture, which outlives the window.
            picture_ = QImage(root.pixels.data() + static_cast<std::ptrdiff_t>(part.y()) * root.bytesPerLine
                    + static_cast<std::ptrdiff_t>(part.x()) * 4,
                part.width(), part.height(), root.bytesPerLine, QImage::Format_RGB32);
            picture_.setDevicePixelRatio(screen.devicePixelRatio());
        }
        winId();
        windowHandle()->setScreen(&screen);
        setGeometry(screen.geometry());
    }

    QScreen* shownOn() const { return screen_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect whole = rect();
        painter.fillRect(whole, Qt::black);
        painter.drawImage(QPoint(0, 0), picture_);
        painter.fillRect(whole, QColor(0, 0, 0, 120));
        const auto dragged = picker_.draggedArea();
        if (!dragged || picker_.dragScreen_ != screen_)
            return;
        const QRect area = dragged->translated(-geometry().topLeft());
        const double ratio = picture_.devicePixelRatio();
        const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
        painter.drawImage(QRectF(area), picture_, source);
        painter.setPen(QPen(QColor(255, 255, 255), 1));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.setPen(QPen(QColor(40, 110, 220), 1));
        painter.drawRect(area.adjusted(-1, -1, 0, 0));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            picker_.pressed(event->globalPosition().toPoint());
        else
            picker_.finish(Outcome::Cancelled);
    }
    void mouseMoveEvent(QMouseEvent* event) override { picker_.dragged(event->globalPosition().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            picker_.released(event->globalPosition().toPoint());
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            picker_.finish(Outcome::Cancelled);
    }

private:
    X11ScreenAreaPicker& picker_;
    QPointer<QScreen> screen_;
    QImage picture_;
};

X11ScreenAreaPicker::X11ScreenAreaPicker(MainQueue& mainQueue)
    : mainQueue_(mainQueue)
    , self_(std::make_shared<X11ScreenAreaPicker*>(this))
{
}

X11ScreenAreaPicker::~X11ScreenAreaPicker()
{
    *self_ = nullptr;
}

void X11ScreenAreaPicker::pick(Completion completion)
{
    if (completion_) {
        mainQueue_.async([completion = std::move(completion)] { completion(Outcome::Cancelled, {}); });
        return;
    }
    auto root = grabRootWindow(qtX11Connection());
    if (!root || QGuiApplication::screens().isEmpty()) {
        mainQueue_.async([completion = std::move(completion)] { completion(Outcome::NoScreenImage, {}); });
        return;
    }
    root_ = std::move(*root);
    completion_ = std::move(completion);
    dragStart_.reset();
    dragScreen_ = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        auto& overlay = overlays_.emplace_back(std::make_unique<Overlay>(*this, *screen));
        overlay->show();
    }
    grabInput(grabTries);
}

void X11ScreenAreaPicker::grabInput(int triesLeft)
{
    if (overlays_.empty())
        return;
    // The grabs go to the window under the pointer, which gets the keys.
    Overlay* first = overlays_.front().get();
    if (QScreen* under = QGuiApplication::screenAt(QCursor::pos()))
        for (const auto& overlay : overlays_)
            if (overlay->shownOn() == under)
                first = overlay.get();
    first->activateWindow();
    first->setFocus();
    QWindow* window = first->windowHandle();
    const bool keyboard = window->setKeyboardGrabEnabled(true);
    const bool pointer = window->setMouseGrabEnabled(true);
    if (keyboard && pointer)
        return;
    if (triesLeft <= 1) {
        qCWarning(lcApp) << "the screen area's windows could not grab" << (keyboard ? "the pointer" : "the keyboard");
        return;
    }
    mainQueue_.asyncAfter(grabRetry, [weak = std::weak_ptr(self_), triesLeft] {
        if (const auto alive = weak.lock(); alive && *alive)
            (*alive)->grabInput(triesLeft - 1);
    });
}

void X11ScreenAreaPicker::pressed(QPoint global)
{
    dragScreen_ = QGuiApplication::screenAt(global);
    if (!dragScreen_)
        return;
    dragStart_ = global;
    dragEnd_ = global;
}

void X11ScreenAreaPicker::dragged(QPoint global)
{
    if (!dragStart_)
        return;
    dragEnd_ = global;
    for (const auto& overlay : overlays_)
        if (overlay->shownOn() == dragScreen_)
            overlay->update();
}

void X11ScreenAreaPicker::released(QPoint global)
{
    if (!dragStart_)
        return;
    dragEnd_ = global;
    const auto area = draggedArea();
    const QPoint moved = dragEnd_ - *dragStart_;
    if (!area || area->isEmpty() || (std::abs(moved.x()) < smallestDrag && std::abs(moved.y()) < smallestDrag)) {
        finish(Outcome::Cancelled);
        return;
    }
    finish(Outcome::Chosen, areaOf(*area));
}

std::optional<QRect> X11ScreenAreaPicker::draggedArea() const
{
    if (!dragStart_ || !dragScreen_)
        return std::nullopt;
    // Both corners count: the rectangle holds the pixels under them.
    return QRect(*dragStart_, dragEnd_).normalized().intersected(dragScreen_->geometry());
}

ScreenAreaPicker::Area X11ScreenAreaPicker::areaOf(const QRect& logical) const
{
    const QRect frame = dragScreen_->geometry();
    const double ratio = dragScreen_->devicePixelRatio();
    const QRect device = deviceFrame(*dragScreen_);
    const auto scaled = [ratio](int length) { return static_cast<int>(std::lround(length * ratio)); };
    Area area{.image = cropScreenImage(root_, device.x() + scaled(logical.x() - frame.x()),
                  device.y() + scaled(logical.y() - frame.y()), scaled(logical.width()), scaled(logical.height())),
        .x = logical.x(),
        .y = logical.y(),
        .width = logical.width(),
        .height = logical.height()};
    area.image.devicePixelRatio = ratio;
    return area;
}

void X11ScreenAreaPicker::finish(Outcome outcome, Area area)
{
    if (!completion_)
        return;
    // Hidden first, which ends the grabs; deleted later, out of their own events.
    for (auto& overlay : overlays_) {
        overlay->hide();
        overlay.release()->deleteLater();
    }
    overlays_.clear();
    dragStart_.reset();
    root_ = {};
    mainQueue_.async([completion = std::exchange(completion_, nullptr), outcome, area = std::move(area)]() mutable {
        completion(outcome, std::move(area));
    });
}

} // namespace parlivo
