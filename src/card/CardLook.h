#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace parlivo::CardLook {

// The heads-up look: a slightly see-through ground, dark with light text on a
// dark desktop, light with dark text on a light one.
inline constexpr int cornerRadius = 14;

// Whether the desktop's palette is a dark one.
bool dark();

QColor background();
// Text colours by role: the main text, the secondary (the header) and the
// tertiary (the original under the translation).
QColor label();
QColor secondaryLabel();
QColor tertiaryLabel();

// The whole card's palette, built on these colours.
QPalette palette();

// Rounded push buttons that sit on the ground; the default one (Return's)
// stands out in the accent colour. The one Tab reached wears a ring.
QString buttonStyle();

// The header's small controls: flat, in the header's colour, a faint ground
// when pointed at or on, the ring when Tab reached them.
QString headerControlStyle();

// The text field: a faint ground of its own, so it reads as a place to type.
QString fieldStyle();

} // namespace parlivo::CardLook
