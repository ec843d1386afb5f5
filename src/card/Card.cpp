#include "card/Card.h"

#include "card/CardLook.h"
#include "platform/DesktopPinning.h"
#include "platform/FocusKeeper.h"
#include "platform/KeyCodes.h"
#include "platform/ModifierState.h"
#include "platform/Services.h"
#include "platform/WindowPositioner.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace parlivo {

namespace {

// The modifier bits that say which keys were held, not which key it was.
constexpr std::uint64_t deviceIndependentFlags = 0xffff0000;
// The modifier of the desktop's own copy and paste shortcuts.
constexpr std::uint64_t shortcutModifier = ModifierFlag::Control;

QPainterPath outline(const QRectF& rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, CardLook::cornerRadius, CardLook::cornerRadius);
    return path;
}

} // namespace

Card::Card(int width, int height)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // See-through where a compositor blends it; without one the ground is
    // drawn solid, and the mask still rounds the corners.
    setAttribute(Qt::WA_TranslucentBackground);
    setPalette(CardLook::palette());
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(width, height);
}

void Card::setDefaultButton(QAbstractButton* button)
{
    defaultButton_ = button;
}

void Card::present(std::optional<QPoint> topLeft)
{
    if (auto* keeper = services().focusKeeper)
        keeper->remember();
    // On a desktop the user switches away from, the card would wait unseen
    // while it still counts as shown.
    if (auto* pinning = services().desktopPinning)
        pinning->pinToEveryDesktop(winId());
    if (topLeft) {
        move(*topLeft);
        // Where a window cannot move itself, it is put there as it appears.
        if (auto* positioner = services().windowPositioner) {
            winId();
            positioner->placeWhenShown(*windowHandle(), *topLeft);
        }
    }
    show();
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

bool Card::dismiss()
{
    if (!isVisible())
        return false;
    close();
    auto* keeper = services().focusKeeper;
    return keeper && keeper->restore();
}

void Card::dismissForClickElsewhere()
{
    if (!isVisible())
        return;
    close();
    if (auto* keeper = services().focusKeeper)
        keeper->restoreIfDropped();
}

const std::function<void()>* Card::keyEquivalent(const QKeyEvent& event) const
{
    auto* keyCodes = services().keyCodes;
    if (!keyCodes)
        return nullptr;
    const auto press = keyCodes->keyPress(event);
    if (!press || (press->modifierFlags & deviceIndependentFlags) != shortcutModifier)
        return nullptr;
    if (!press->charactersIgnoringModifiers)
        return nullptr;
    if (*press->charactersIgnoringModifiers == "c" && onCopy)
        return &onCopy;
    if (*press->charactersIgnoringModifiers == "v" && onPaste)
        return &onPaste;
    return nullptr;
}

bool Card::event(QEvent* event)
{
    // The card's own keys come before any shortcut of the application's menus.
    if (event->type() == QEvent::ShortcutOverride && keyEquivalent(static_cast<QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void Card::keyPressEvent(QKeyEvent* event)
{
    if (const auto* callback = keyEquivalent(*event)) {
        event->accept();
        // The callback may close the card: run a copy of it.
        const auto run = *callback;
        run();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        dismiss();
        return;
    }
    if (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (defaultButton_ && defaultButton_->isEnabled())
            defaultButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Card::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const auto path = outline(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.fillPath(path, CardLook::background());
    // A faint rim keeps the dark card apart from a dark desktop.
    painter.setPen(QPen(QColor(255, 255, 255, 36), 1));
    painter.drawPath(path);
}

void Card::resizeEvent(QResizeEvent* event)
{
    setMask(QRegion(outline(QRectF(rect())).toFillPolygon().toPolygon()));
    QWidget::resizeEvent(event);
}

} // namespace parlivo
