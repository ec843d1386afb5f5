#include "platform/wayland/sway/SwayWindowEvents.h"

#include <QJsonObject>

#include <utility>

namespace parlivo::sway {

NewWindowWatch::NewWindowWatch(qint64 pid, QString title)
    : pid_(pid)
    , title_(std::move(title))
{
}

std::optional<qint64> NewWindowWatch::see(const QJsonObject& event)
{
    const auto window = event.value("container").toObject();
    const qint64 id = window.value("id").toInteger();
    if (id <= 0)
        return std::nullopt;
    if (event.value("change").toString() == "new" && window.value("pid").toInteger() == pid_)
        candidate_ = id;
    if (candidate_ != id || window.value("name").toString() != title_)
        return std::nullopt;
    return id;
}

QByteArray moveCommand(qint64 id, QPoint topLeft)
{
    return QString("[con_id=%1] floating enable, border none, move absolute position %2 %3")
        .arg(id)
        .arg(topLeft.x())
        .arg(topLeft.y())
        .toUtf8();
}

} // namespace parlivo::sway
