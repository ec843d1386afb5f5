/*
 * Keeps user defaults in a QSettings store that other processes may change too: reads sync first
 * and changes sync afterwards, so both sides see current values.
 */
#include "platform/linux/QSettingsUserDefaults.h"

namespace parlivo {

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QSettingsUserDefaults::QSettingsUserDefaults()
    : settings_(QStringLiteral("Tavrinor"), QStringLiteral("Parlivo"))
{
}

std::optional<UserDefaults::Value> QSettingsUserDefaults::object(std::string_view key) const
{
    settings_.sync(); // another process (or the CLI) may have changed the file
    const QVariant value = settings_.value(toQString(key));
    if (!value.isValid())
        return std::nullopt;
    // A value read from the file is text and takes the default branch: true comes back as the
    // string "true". The typed cases serve values QSettings still holds as they were set.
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
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The cast to qlonglong below is needed where std::int64_t is long: QVariant has no
            // constructor for long, and the call would be ambiguous.
            if constexpr (std::is_same_v<T, std::string>)
                settings_.setValue(toQString(key), QString::fromStdString(v));
            else if constexpr (std::is_same_v<T, std::int64_t>)
                settings_.setValue(toQString(key), static_cast<qlonglong>(v));
            else
                settings_.setValue(toQString(key), v);
        },
        value);
    settings_.sync();
}

void QSettingsUserDefaults::removeObject(std::string_view key)
{
    // Takes the key's children along: removing "a" also removes "a/b". A key that is not there is
    // no error.
    settings_.remove(toQString(key));
    settings_.sync();
}

} // namespace parlivo
