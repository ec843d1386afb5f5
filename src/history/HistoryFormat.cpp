#include "history/HistoryFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>
#include <optional>

namespace parlivo {

namespace {

constexpr int formatVersion = 1;

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QByteArray encodeEntry(const HistoryEntry& entry)
{
    const QJsonObject object{
        {"time", static_cast<double>(entry.time)},
        {"source", text(entry.sourceName)},
        {"sourceCode", text(entry.sourceCode)},
        {"target", text(entry.targetCode)},
        {"original", text(entry.original)},
        {"translation", text(entry.translation)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool readString(const QJsonObject& object, const char* name, std::string& into)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (!value.isString())
        return false;
    into = value.toString().toStdString();
    return true;
}

std::optional<HistoryEntry> decodeEntry(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue time = object.value(QLatin1String("time"));
    // Whole seconds a 64-bit count holds exactly.
    constexpr double latest = 9007199254740992.0;
    if (!time.isDouble() || !std::isfinite(time.toDouble()) || std::abs(time.toDouble()) > latest)
        return std::nullopt;
    HistoryEntry entry;
    entry.time = static_cast<std::int64_t>(time.toDouble());
    // A code came later: an entry without one keeps its name alone.
    if (object.contains(QLatin1String("sourceCode")) && !readString(object, "sourceCode", entry.sourceCode))
        return std::nullopt;
    if (!readString(object, "source", entry.sourceName) || !readString(object, "target", entry.targetCode)
        || !readString(object, "original", entry.original) || !readString(object, "translation", entry.translation))
        return std::nullopt;
    return entry;
}

} // namespace

std::string encodeHistory(const std::vector<HistoryEntry>& newestFirst, std::size_t maxBytes)
{
    const QByteArray head = "{\"version\":" + QByteArray::number(formatVersion) + ",\"entries\":[";
    const QByteArray tail = "]}\n";
    QByteArray file = head;
    bool first = true;
    for (const HistoryEntry& entry : newestFirst) {
        const QByteArray encoded = encodeEntry(entry);
        const auto grown = static_cast<std::size_t>(file.size() + encoded.size() + tail.size() + (first ? 0 : 1));
        if (grown > maxBytes) {
            // An older entry could still fit, but the file keeps the newest
            // ones without a gap: the rest are the oldest.
            if (first)
                continue;
            break;
        }
        if (!first)
            file += ',';
        file += encoded;
        first = false;
    }
    file += tail;
    return file.toStdString();
}

DecodedHistory decodeHistory(const std::string& text)
{
    DecodedHistory decoded;
    QJsonParseError error{};
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())), &error);
    if (error.error != QJsonParseError::NoError) {
        decoded.damage
            = "not JSON (" + error.errorString().toStdString() + " at byte " + std::to_string(error.offset) + ")";
        return decoded;
    }
    const QJsonObject top = document.object();
    if (!document.isObject() || top.value(QLatin1String("version")).toInt(-1) != formatVersion
        || !top.value(QLatin1String("entries")).isArray()) {
        decoded.damage = "not a history of version " + std::to_string(formatVersion);
        return decoded;
    }
    std::size_t unusable = 0;
    const QJsonArray entries = top.value(QLatin1String("entries")).toArray();
    for (const QJsonValue& value : entries) {
        if (auto entry = decodeEntry(value))
            decoded.entries.push_back(std::move(*entry));
        else
            ++unusable;
    }
    if (unusable > 0)
        decoded.damage = std::to_string(unusable) + " unusable entries";
    return decoded;
}

} // namespace parlivo
