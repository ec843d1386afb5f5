#pragma once

#include <QLocale>

namespace parlivo {

// Loads Qt's own catalogue (qtbase) for `locale` and installs it, so that the
// texts Qt itself shows (the key field's context menu, the buttons of message
// boxes) are in the user's language. False when Qt has none for it; English
// needs none.
bool installQtTranslations(const QLocale& locale);

// The program's own texts in the user's language: the catalogue built into
// the program (translations/parlivo_*.ts) of the first of the locale's
// interface languages (LANGUAGE, else LC_ALL, LC_MESSAGES or LANG, as Qt reads
// them) that either is English or has one. English, C and a list with no
// catalogue keep the texts as written. Language names then follow the same
// language (setNameLanguage). Qt's own catalogue is installed with ours only;
// without ours the program reads as English, also where Qt would format or
// lay out otherwise (QLocale's default becomes English). Needs the
// application object; false when the texts stay English.
bool installTranslations(const QLocale& locale = QLocale::system());

// The two languages of a first start follow the desktop's first interface
// language (Prefs::setDesktopLanguage); stored choices stay as they are.
void useDesktopLanguage(const QLocale& locale = QLocale::system());

} // namespace parlivo
