#pragma once

#include <QDBusConnection>
#include <QObject>

#include <cstdint>

namespace parlivo::wayland {

// Which of the user's keyboard layouts KWin reads keys with now, as KDE's
// keyboard service on the session bus tells it (KWin runs the service only
// while the user has more than one layout: without it, the first is the one).
// Kept current from the service's signals; reading it never waits.
class KdeKeyboardLayout final : public QObject {
    Q_OBJECT
public:
    explicit KdeKeyboardLayout(const QDBusConnection& bus = QDBusConnection::sessionBus());

    // The layout's index in the keymap.
    std::uint32_t current() const { return current_; }

private slots:
    void layoutChanged(uint layout);
    void layoutListChanged();

private:
    void ask();

    QDBusConnection bus_;
    std::uint32_t current_ = 0;
    std::uint64_t changes_ = 0;
};

} // namespace parlivo::wayland
