#include "RoadHome.h"

#include "TestConstants.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

namespace parlivo::test {

std::string RoadHome::prepare(const char* keyPrefix)
{
    if (!directory_.isValid())
        return "no temporary home";
    key_ = QString("%1-%2:fx").arg(keyPrefix).arg(QRandomGenerator::system()->generate64(), 0, 16).toStdString();
    standin_ = std::make_unique<StandinProcess>(StandinProcess::Accounts{{key_}, {}});
    QProcess store;
    store.start("secret-tool",
        {"store", "--label=Parlivo", "service", QString::fromStdString(keyItem.first), "account",
            QString::fromStdString(keyItem.second)});
    store.write(QByteArray::fromStdString(key_));
    store.closeWriteChannel();
    if (!store.waitForFinished(10000) || store.exitStatus() != QProcess::NormalExit || store.exitCode() != 0)
        return "the keyring took no key";
    // Past the first run: the welcome would stand in front of everything.
    if (!QDir().mkpath(filePath("config/Tavrinor")))
        return "no settings folder";
    QFile settings(filePath("config/Tavrinor/Parlivo.conf"));
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[General]\nonboarded=true\n") < 0)
        return "no settings file";
    return {};
}

QProcessEnvironment RoadHome::programEnvironment() const
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", filePath("config"));
    // The history it keeps stays in the home too.
    environment.insert("XDG_DATA_HOME", filePath("data"));
    environment.insert("PARLIVO_DEEPL_FREE_HOST", QString::fromStdString(standin_->host()));
    environment.insert("PARLIVO_DEEPL_PRO_HOST", QString::fromStdString(standin_->host()));
    environment.insert("PARLIVO_CA_FILE", QString::fromStdString(standin_->caFile()));
    environment.insert("NO_PROXY", "127.0.0.1,localhost");
    environment.insert("TMPDIR", path());
    environment.remove("QT_QPA_PLATFORM");
    return environment;
}

QString RoadHome::writeFile(const QString& name, const QByteArray& text) const
{
    QString written = filePath(name);
    QFile file(written);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return written;
}

QString RoadHome::startWaylandEditor(QProcess& editor, const QByteArray& text) const
{
    const QString file = writeFile("note.txt", text);
    if (file.isEmpty())
        return {};
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", filePath("editor"));
    environment.insert("NO_AT_BRIDGE", "1");
    environment.insert("GDK_BACKEND", "wayland");
    editor.setProcessEnvironment(environment);
    editor.setStandardErrorFile(QProcess::nullDevice());
    editor.start("mousepad", {"--disable-server", file});
    return editor.waitForStarted(5000) ? file : QString();
}

QString RoadHome::tessdataWith(const QStringList& names) const
{
    QString installed;
    for (const QString& folder : QDir("/usr/share/tesseract-ocr").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::exists("/usr/share/tesseract-ocr/" + folder + "/tessdata/eng.traineddata"))
            installed = "/usr/share/tesseract-ocr/" + folder + "/tessdata";
    const QString folder = filePath("tessdata-" + names.join('-'));
    QDir().mkpath(folder);
    for (const QString& name : names)
        QFile::link(installed + "/" + name + ".traineddata", folder + "/" + name + ".traineddata");
    return folder;
}

} // namespace parlivo::test
