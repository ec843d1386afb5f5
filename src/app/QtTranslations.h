#pragma once

#include <QLocale>

namespace parlivo {

// Loads Qt's own catalogue (qtbase) for `locale` and installs it, so that the
// texts Qt itself shows (the key field's context menu, the buttons of message
// boxes) are in the user's language. False when Qt has none for it; English
// needs none.
bool installQtTranslations(const QLocale& locale);

} // namespace parlivo
