#include "card/CardTextField.h"

#include "card/Card.h"

#include <QKeyEvent>

namespace parlivo {

CardTextField::CardTextField(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (onEdited)
            onEdited();
    });
}

void CardTextField::keyPressEvent(QKeyEvent* event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::ControlModifier) {
        event->accept();
        if (onSubmit) {
            const auto run = onSubmit;
            run();
        }
        return;
    }
    if (Card::commandFor(*event) || event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace parlivo
