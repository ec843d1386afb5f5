#pragma once

#include <QPlainTextEdit>

#include <functional>

namespace parlivo {

// The field on the card where the user types or edits the text to translate.
// Ctrl+Return asks for the translation at once (onSubmit); every change of the
// text is told (onEdited), so the card can translate once typing pauses. The
// card's own keys (Pin, Edit, zoom) and Esc go on to the card.
class CardTextField final : public QPlainTextEdit {
public:
    explicit CardTextField(QWidget* parent = nullptr);

    std::function<void()> onSubmit;
    std::function<void()> onEdited;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace parlivo
