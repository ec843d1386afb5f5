#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace parlivo {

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

} // namespace parlivo
