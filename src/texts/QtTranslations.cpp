#include "texts/QtTranslations.h"

#include "translation/LanguageName.h"
#include "translation/Prefs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>

namespace parlivo {

namespace {

// Where the build puts the compiled catalogues (src/app/CMakeLists.txt).
constexpr auto catalogueFolder = ":/translations";

bool isEnglish(const QLocale& locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

// The program's catalogue for the first interface language that has one,
// installed; the language it was found for, or English.
QLocale installProgramCatalogue(const QLocale& locale)
{
    // A user who lists English before another language reads English: the
    // texts are written in it, so no catalogue comes before it.
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (isEnglish(language))
            break;
        auto* catalogue = new QTranslator(QCoreApplication::instance());
        if (catalogue->load(
                language, QStringLiteral("parlivo"), QStringLiteral("_"), QString::fromLatin1(catalogueFolder))
            && QCoreApplication::installTranslator(catalogue))
            return language;
        delete catalogue;
    }
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

bool installQtTranslations(const QLocale& locale)
{
    // Lives as long as the application: a translator must outlive its use.
    auto* qtbase = new QTranslator(QCoreApplication::instance());
    if (!qtbase->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtbase;
        return false;
    }
    return QCoreApplication::installTranslator(qtbase);
}

bool installTranslations(const QLocale& locale)
{
    const QLocale language = installProgramCatalogue(locale);
    const bool translated = !isEnglish(language);
    setNameLanguage(translated ? language.name().toStdString() : std::string());
    // Qt's own texts only beside ours: a language we have no catalogue for
    // reads as English throughout, left to right, with English digits, and
    // not as English sentences in a mirrored layout.
    if (translated) {
        installQtTranslations(language);
    } else if (!isEnglish(locale)) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The usage line's numbers follow the C library's numeric locale.
        if (!std::setlocale(LC_NUMERIC, "en_US.UTF-8"))
            std::setlocale(LC_NUMERIC, "C.UTF-8");
    }
    return translated;
}

void useDesktopLanguage(const QLocale& locale)
{
    const QStringList languages = locale.uiLanguages();
    Prefs::setDesktopLanguage(languages.isEmpty() ? std::string() : languages.front().toStdString());
}

} // namespace parlivo
