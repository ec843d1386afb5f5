#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

namespace parlivo {

// The result card's window: frameless, floating above other windows; it
// takes the keyboard while it is up and then hands it back to the
// program that had it, so that program keeps its place and its selection.
//
// Keys: the shortcut modifier (Ctrl here) alone with C or V runs onCopy or
// onPaste when they are set (not while a text field has the keyboard: there
// they are the field's); with P, E, Plus, Minus or 0 (and with the wheel) it
// runs onCommand; Return presses the focused button, or the default one when
// it is enabled; Esc closes the card, telling nobody. A screen reader reads
// it as a dialog named by its title. The card holds no content of its own:
// whoever creates it fills it.
class Card final : public QWidget {
public:
    // A card of `width` by `height` points, not yet on screen.
    Card(int width, int height);

    enum class Command { Pin, Edit, ZoomIn, ZoomOut, ZoomReset };

    std::function<void()> onCopy;
    std::function<void()> onPaste;
    // Runs each time the card closes, whoever closes it.
    std::function<void()> onClosed;
    std::function<void(Command)> onCommand;

    // A card that can be moved lets a press on its ground drag it.
    void setMovable(bool movable);

    // The button Return presses.
    void setDefaultButton(QAbstractButton* button);

    // Remembers who has the keyboard, then shows the card with its top-left
    // corner at `topLeft`, in front, with the keyboard; without `topLeft`,
    // where the desktop puts it.
    void present(std::optional<QPoint> topLeft);

    // Closes the card and gives the keyboard back to the window that had it
    // before; true when that window has it again. A card already closed stays
    // closed and moves nobody's focus.
    bool dismiss();

    // Closes the card after a click elsewhere: the keyboard goes where the
    // click put it, and back to the window that had it only where it fell on
    // no window at all.
    void dismissForClickElsewhere();

    // The card's command for a key press, if it is one.
    static std::optional<Command> commandFor(const QKeyEvent& event);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const std::function<void()>* keyEquivalent(const QKeyEvent& event) const;

    QPointer<QAbstractButton> defaultButton_;
    // Shown, and not drawn since: the road's timing notes the first paint.
    bool firstPaintPending_ = false;
    bool movable_ = false;
    // Where a drag the window system does not carry took hold, from the card's corner.
    std::optional<QPoint> dragFrom_;
};

} // namespace parlivo
