#include "platform/linux/XdgAutostartLoginItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace parlivo {

namespace {

QString configHome()
{
    // The base-directory rules ignore a relative XDG_CONFIG_HOME.
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.config");
}

// Special characters of a string value, escaped the way desktop entries do.
QString escapedStringValue(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

QString desktopExecArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    // A lone % would start a field code such as %f.
    quoted.replace(u'%', QStringLiteral("%%"));
    // The Exec value is a string value too, unescaped before it is split.
    return escapedStringValue(quoted);
}

bool desktopEntryHidden(const QString& entry)
{
    bool inMainGroup = false;
    for (const QString& rawLine : entry.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Only the first group is the entry itself; later ones are actions.
            if (inMainGroup)
                return false;
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        if (line.left(equals).trimmed() == QStringLiteral("Hidden"))
            return line.mid(equals + 1).trimmed() == QStringLiteral("true");
    }
    return false;
}

XdgAutostartLoginItem::XdgAutostartLoginItem(QString desktopId, QString program)
    : desktopId_(std::move(desktopId))
    , program_(std::move(program))
{
}

QString XdgAutostartLoginItem::entryPath() const
{
    return configHome() + QStringLiteral("/autostart/") + desktopId_ + QStringLiteral(".desktop");
}

bool XdgAutostartLoginItem::isEnabled()
{
    QFile entry(entryPath());
    if (!QFileInfo(entry).isFile() || !entry.open(QIODevice::ReadOnly))
        return false;
    return !desktopEntryHidden(QString::fromUtf8(entry.readAll()));
}

bool XdgAutostartLoginItem::registerItem()
{
    const QString path = entryPath();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Parlivo\n"
                                        "Comment=Translate the selected text with DeepL\n"
                                        "Exec=%1\n"
                                        "Terminal=false\n")
                             .arg(desktopExecArgument(program_));
    QSaveFile entry(path);
    if (!entry.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (entry.write(bytes) != bytes.size())
        return false;
    return entry.commit();
}

bool XdgAutostartLoginItem::unregisterItem()
{
    const QString path = entryPath();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(path);
}

} // namespace parlivo
