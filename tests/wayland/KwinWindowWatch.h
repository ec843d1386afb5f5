#pragma once

#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct org_kde_plasma_window;
struct org_kde_plasma_window_management;

namespace parlivo {
class WaylandConnection;
}

namespace parlivo::test {

// Every window KWin shows, as a task manager sees them: title, app_id,
// process, place on the screen, and whether it has the keyboard.
class KwinWindowWatch {
public:
    struct Window {
        QString title;
        QString appId;
        qint64 pid = 0;
        QRect rect;
        bool active = false;
    };

    explicit KwinWindowWatch(WaylandConnection& connection);
    ~KwinWindowWatch();
    KwinWindowWatch(const KwinWindowWatch&) = delete;
    KwinWindowWatch& operator=(const KwinWindowWatch&) = delete;

    bool available() const { return manager_ != nullptr; }

    // The windows as KWin has told by now.
    std::vector<Window> windows();

private:
    struct Entry;
    static Window& of(void* entry);

    WaylandConnection& connection_;
    org_kde_plasma_window_management* manager_ = nullptr;
    std::vector<std::unique_ptr<Entry>> entries_;
};

} // namespace parlivo::test
