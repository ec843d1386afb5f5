#include "platform/qt/XdgAutostartLoginItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace parlivo {

namespace {

QString configHome()
{
    // The base-directory rules ignore a relative XDG_CONFIG_HOME.
    QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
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

std::optional<QString> desktopEntryValue(const QString& entry, const QString& key)
{
    bool inMainGroup = false;
    for (const QString& rawLine : entry.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Only the first group is the entry itself; later ones are actions.
            if (inMainGroup)
                return std::nullopt;
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

bool desktopEntryHidden(const QString& entry)
{
    return desktopEntryValue(entry, QStringLiteral("Hidden")) == QStringLiteral("true");
}

QString desktopExecProgram(const QString& exec)
{
    // The string-value escapes go first; then the first argument ends at a
    // space outside double quotes, inside which a backslash escapes, and %%
    // stands for %.
    QString value;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] != u'\\' || i + 1 == exec.size()) {
            value += exec[i];
            continue;
        }
        switch (exec[++i].unicode()) {
        case 's':
            value += u' ';
            break;
        case 'n':
            value += u'\n';
            break;
        case 't':
            value += u'\t';
            break;
        case 'r':
            value += u'\r';
            break;
        case '\\':
            value += u'\\';
            break;
        default:
            // Not a string-value escape: left for the quoting rules.
            value += u'\\';
            value += exec[i];
        }
    }
    QString program;
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u' ') {
            break;
        } else if ((quoted && c == u'\\' && i + 1 < value.size())
            || (c == u'%' && i + 1 < value.size() && value[i + 1] == u'%')) {
            // An escaped character, or a literal percent sign written twice so
            // as not to be a field code: the next character stands for itself.
            program += value[++i];
        } else {
            program += c;
        }
    }
    return program;
}

XdgAutostartLoginItem::XdgAutostartLoginItem(QString desktopId, QString program)
    : desktopId_(std::move(desktopId))
    , program_(std::move(program))
{
}

QString XdgAutostartLoginItem::startedProgram() const
{
    // Installed, the entry starts what the installed desktop entry starts, so
    // a build run from its own folder does not tie the login to that folder.
    const QString installed
        = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId_ + QStringLiteral(".desktop"));
    QFile entry(installed);
    if (installed.isEmpty() || !entry.open(QIODevice::ReadOnly))
        return program_;
    const auto exec = desktopEntryValue(QString::fromUtf8(entry.readAll()), QStringLiteral("Exec"));
    if (!exec)
        return program_;
    const QString named = desktopExecProgram(*exec);
    const QString found = QDir::isAbsolutePath(named) ? named : QStandardPaths::findExecutable(named);
    const QFileInfo program(found);
    return !named.isEmpty() && program.isFile() && program.isExecutable() ? program.absoluteFilePath() : program_;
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
    // TryExec: once the program is removed (the entry stays in the user's
    // home), the desktop skips the entry instead of starting what is gone.
    const QString program = startedProgram();
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Parlivo\n"
                                        "Comment=Translate the selected text with DeepL\n"
                                        "Exec=%1\n"
                                        "TryExec=%2\n"
                                        "Terminal=false\n")
                             .arg(desktopExecArgument(program), escapedStringValue(program));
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
