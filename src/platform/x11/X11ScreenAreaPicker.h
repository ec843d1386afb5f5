#pragma once

#include "platform/api/ScreenAreaPicker.h"

#include <QPoint>
#include <QPointer>
#include <QRect>

#include <memory>
#include <optional>
#include <vector>

class QScreen;

namespace parlivo {

class MainQueue;

// The choice of a screen area on X11: the root window is read once, at the
// server's real resolution, and every screen gets a full-screen
// override-redirect window that shows that picture dimmed. The user drags a
// rectangle, which shows undimmed with an outline; Esc, another button or a
// click without a drag cancels. The keyboard and the pointer are grabbed
// while the choice is open, so no other program sees these keys and clicks.
// A drag stays on the screen it began on.
class X11ScreenAreaPicker final : public ScreenAreaPicker {
public:
    // Completions run from `mainQueue`, once the windows are gone.
    explicit X11ScreenAreaPicker(MainQueue& mainQueue);
    ~X11ScreenAreaPicker() override;
    X11ScreenAreaPicker(const X11ScreenAreaPicker&) = delete;
    X11ScreenAreaPicker& operator=(const X11ScreenAreaPicker&) = delete;

    void pick(Completion completion) override;

private:
    class Overlay;

    void grabInput(int triesLeft);
    void pressed(QPoint global);
    void dragged(QPoint global);
    void released(QPoint global);
    void finish(Outcome outcome, Area area = {});
    // The rectangle dragged so far, in Qt's screen coordinates, cut to its screen.
    std::optional<QRect> draggedArea() const;
    Area areaOf(const QRect& logical) const;

    MainQueue& mainQueue_;
    ScreenImage root_;
    std::vector<std::unique_ptr<Overlay>> overlays_;
    Completion completion_;
    QPointer<QScreen> dragScreen_;
    std::optional<QPoint> dragStart_;
    QPoint dragEnd_;
    std::shared_ptr<X11ScreenAreaPicker*> self_; // queued tasks find the object through it, or that it is gone
};

} // namespace parlivo
