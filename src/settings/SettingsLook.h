#pragma once

#include <QString>

class QFont;
class QLabel;

namespace parlivo {

// Secondary text of the settings window: smaller, in the placeholder's colour.
QFont hintFont();
void useSecondaryColour(QLabel* label);
// A plain-text label of secondary text.
QLabel* hintLabel(const QString& text);

} // namespace parlivo
