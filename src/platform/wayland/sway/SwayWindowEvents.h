#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <optional>

class QJsonObject;

namespace parlivo::sway {

// Tells from sway's window events when a window a program is about to show
// has appeared: the first new window of process `pid` that carries `title`.
// sway announces a window before it has its title, so the title may come in
// a later event about the same window.
class NewWindowWatch {
public:
    NewWindowWatch(qint64 pid, QString title);

    // sway's number for the awaited window once `event` shows it; nothing
    // before, and for every event about any other window.
    std::optional<qint64> see(const QJsonObject& event);

    // Whether a new window of the process has been seen, titled yet or not.
    bool appeared() const { return candidate_.has_value(); }

private:
    qint64 pid_;
    QString title_;
    std::optional<qint64> candidate_; // the last new window of the process
};

// The command that makes sway's window `id` float, without a border, with its
// top-left corner at `topLeft`: made of numbers alone, whatever the window is
// called.
QByteArray moveCommand(qint64 id, QPoint topLeft);

} // namespace parlivo::sway
