#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

namespace parlivo {

// The result card's window: a frameless panel floating above other windows
// that takes the keyboard while it is up and then hands it back to the
// program that had it, so that program keeps its place and its selection.
//
// Keys: the shortcut modifier (Ctrl here) alone with C or V runs onCopy or
// onPaste when they are set; Return presses the default button when it is
// enabled; Esc closes the card, telling nobody. The card holds no content of
// its own: whoever creates it fills it.
class Card final : public QWidget {
public:
    // A card of `width` by `height` points, not yet on screen.
    Card(int width, int height);

    std::function<void()> onCopy;
    std::function<void()> onPaste;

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

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const std::function<void()>* keyEquivalent(const QKeyEvent& event) const;

    QPointer<QAbstractButton> defaultButton_;
};

} // namespace parlivo
