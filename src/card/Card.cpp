#include "card/Card.h"

#include "card/CardLook.h"
#include "platform/api/DesktopPinning.h"
#include "platform/api/FocusKeeper.h"
#include "platform/api/KeyNames.h"
#include "platform/api/Log.h"
#include "platform/api/Services.h"
#include "platform/api/WindowPositioner.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QWheelEvent>
#include <QWindow>

namespace parlivo {

namespace {

// The modifier of the desktop's own copy and paste shortcuts.
constexpr KeyModifiers shortcutModifier = KeyModifier::Control;

QPainterPath outline(const QRectF& rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, CardLook::cornerRadius, CardLook::cornerRadius);
    return path;
}

// A screen reader reads the card as a dialog named by its title, not as a
// nameless window.
QAccessibleInterface* cardAccessible(const QString&, QObject* object)
{
    if (auto* card = dynamic_cast<Card*>(object))
        return new QAccessibleWidget(card, QAccessible::Dialog);
    return nullptr;
}

// Whether the keyboard is in a field the user types into: its keys are its own.
bool typingInto(const QWidget* focused)
{
    const auto* field = qobject_cast<const QPlainTextEdit*>(focused);
    return field && !field->isReadOnly();
}

} // namespace

Card::Card(int width, int height)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    static const bool accessibleAsDialog = (QAccessible::installFactory(cardAccessible), true);
    (void)accessibleAsDialog;
    // Ctrl+wheel zooms wherever the pointer is on the card, also over its
    // texts, which would otherwise zoom themselves alone.
    qApp->installEventFilter(this);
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

void Card::setMovable(bool movable)
{
    movable_ = movable;
    dragFrom_.reset();
}

std::optional<Card::Command> Card::commandFor(const QKeyEvent& event)
{
    // Plus is Shift+= on many keyboards, and on the keypad it is a key of its own.
    const auto modifiers = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::ControlModifier)
        return std::nullopt;
    const bool shifted = event.modifiers() & Qt::ShiftModifier;
    switch (event.key()) {
    case Qt::Key_P:
        return shifted ? std::nullopt : std::optional(Command::Pin);
    case Qt::Key_E:
        return shifted ? std::nullopt : std::optional(Command::Edit);
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return Command::ZoomIn;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return Command::ZoomOut;
    case Qt::Key_0:
        return shifted ? std::nullopt : std::optional(Command::ZoomReset);
    default:
        return std::nullopt;
    }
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
    firstPaintPending_ = true;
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
    auto* keyNames = services().keyNames;
    if (!keyNames)
        return nullptr;
    const auto press = keyNames->keyPress(event);
    // Caps Lock on makes it another combination, as any held modifier does.
    if (!press || press->modifiers != shortcutModifier || press->capsLock || !press->text)
        return nullptr;
    if (typingInto(focusWidget()))
        return nullptr;
    if (*press->text == "c" && onCopy)
        return &onCopy;
    if (*press->text == "v" && onPaste)
        return &onPaste;
    return nullptr;
}

void Card::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The callback may drop the card's owner's hold on it: run a copy.
    if (const auto run = onClosed)
        run();
}

bool Card::event(QEvent* event)
{
    // The card's own keys come before any shortcut of the application's menus.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<QKeyEvent&>(*event);
        if (keyEquivalent(key) || (onCommand && commandFor(key))) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

bool Card::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || !onCommand)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!widget || widget->window() != this || !(wheel->modifiers() & Qt::ControlModifier))
        return false;
    const int steps = wheel->angleDelta().y();
    if (steps != 0) {
        const auto run = onCommand;
        run(steps > 0 ? Command::ZoomIn : Command::ZoomOut);
    }
    return true;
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
    if (onCommand) {
        if (const auto command = commandFor(*event)) {
            event->accept();
            const auto run = onCommand;
            run(*command);
            return;
        }
    }
    if (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier) {
        event->accept();
        // A button reached with Tab is the one Return means.
        auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
        auto* pressed = focused ? focused : defaultButton_.data();
        if (pressed && pressed->isEnabled())
            pressed->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Card::focusNextPrevChild(bool next)
{
    // The card itself holds the keyboard until Tab is pressed, and is no stop
    // of its own: Tab goes round its controls.
    const bool moved = QWidget::focusNextPrevChild(next);
    if (moved && focusWidget() == this)
        return QWidget::focusNextPrevChild(next);
    return moved;
}

void Card::mousePressEvent(QMouseEvent* event)
{
    if (!movable_ || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // The window system moves it where it can (Wayland has no other way);
    // elsewhere the card follows the pointer itself.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    dragFrom_ = event->position().toPoint();
}

void Card::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragFrom_ || !(event->buttons() & Qt::LeftButton)) {
        dragFrom_.reset();
        QWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    move(event->globalPosition().toPoint() - *dragFrom_);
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
    if (firstPaintPending_) {
        firstPaintPending_ = false;
        qCInfo(lcTiming, "card painted %.1f", timingNow());
    }
}

void Card::resizeEvent(QResizeEvent* event)
{
    setMask(QRegion(outline(QRectF(rect())).toFillPolygon().toPolygon()));
    QWidget::resizeEvent(event);
}

} // namespace parlivo
