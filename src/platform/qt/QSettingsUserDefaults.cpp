#include "platform/qt/QSettingsUserDefaults.h"

#include "platform/api/Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStorageInfo>

namespace parlivo {

namespace {

std::unique_ptr<QSettings> openSettings()
{
    return std::make_unique<QSettings>(QStringLiteral("Tavrinor"), QStringLiteral("Parlivo"));
}

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Sets `key` to `value` in memory, or removes it for nothing.
void put(QSettings& settings, std::string_view key, const std::optional<UserDefaults::Value>& value)
{
    if (!value) {
        settings.remove(toQString(key));
        return;
    }
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                settings.setValue(toQString(key), QString::fromStdString(v));
            else if constexpr (std::is_same_v<T, std::int64_t>)
                settings.setValue(toQString(key), static_cast<qlonglong>(v));
            else
                settings.setValue(toQString(key), v);
        },
        *value);
}

} // namespace

QSettingsUserDefaults::QSettingsUserDefaults()
    : settings_(openSettings())
{
}

void QSettingsUserDefaults::change(std::string_view key, const std::optional<Value>& value)
{
    const auto before = object(key);
    // A fresh object for each write: QSettings keeps its first error.
    settings_ = openSettings();
    put(*settings_, key, value);
    settings_->sync();
    if (settings_->status() == QSettings::NoError) {
        failure_.reset();
        return;
    }
    const QString path = settings_->fileName();
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    const bool full = disk.isValid() && disk.bytesAvailable() < 64 * 1024;
    qCWarning(lcApp) << "the settings could not be written to" << path << (full ? "(the disk is full)" : "");
    failure_ = (full ? QCoreApplication::translate("UserDefaults", "the disk is full")
                     : QCoreApplication::translate("UserDefaults", "%1 can't be written").arg(path))
                   .toStdString();
    // What is read back is what the file still holds.
    settings_ = openSettings();
    put(*settings_, key, before);
}

std::optional<std::string> QSettingsUserDefaults::lastWriteFailure() const
{
    return failure_;
}

std::optional<UserDefaults::Value> QSettingsUserDefaults::object(std::string_view key) const
{
    settings_->sync(); // another process (or the CLI) may have changed the file
    const QVariant value = settings_->value(toQString(key));
    if (!value.isValid())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return std::optional<Value>(std::in_place, std::in_place_type<bool>, value.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return std::optional<Value>(
            std::in_place, std::in_place_type<std::int64_t>, static_cast<std::int64_t>(value.toLongLong()));
    default:
        return std::optional<Value>(std::in_place, std::in_place_type<std::string>, value.toString().toStdString());
    }
}

void QSettingsUserDefaults::setObject(std::string_view key, Value value)
{
    change(key, value);
}

void QSettingsUserDefaults::removeObject(std::string_view key)
{
    change(key, std::nullopt);
}

} // namespace parlivo
