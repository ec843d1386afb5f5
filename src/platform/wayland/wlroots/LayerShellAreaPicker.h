#pragma once

#include "platform/api/ScreenAreaPicker.h"
#include "platform/wayland/common/OverlayShell.h"

#include <QObject>

#include <memory>

struct zwlr_screencopy_manager_v1;

namespace parlivo {

class WaylandConnection;

namespace wayland {

// The area chooser of wlroots compositors (sway): a picture of every output
// through the screen copy, shown dimmed on a surface of the overlay layer over
// each output, which takes the keyboard for Esc. The user drags a rectangle
// with the pointer on one output; it shows at full brightness while it grows.
// The surfaces are drawn here, in shared memory: Qt 6 on Debian 12 cannot make
// a window of its own a layer surface.
class LayerShellAreaPicker final : public ScreenAreaPicker {
public:
    explicit LayerShellAreaPicker(WaylandConnection& connection);
    ~LayerShellAreaPicker() override;
    LayerShellAreaPicker(const LayerShellAreaPicker&) = delete;
    LayerShellAreaPicker& operator=(const LayerShellAreaPicker&) = delete;

    // False when the compositor lacks the screen copy, the layer shell or
    // another protocol the chooser needs.
    bool available() const;

    void pick(Completion completion) override;

private:
    struct Choice;

    void finish(Outcome outcome, Area area);

    WaylandConnection& connection_;
    OverlayShell shell_;
    zwlr_screencopy_manager_v1* screencopy_ = nullptr;
    std::unique_ptr<Choice> choice_;
    // Completions are posted to it, and go with the picker.
    QObject context_;
};

} // namespace wayland
} // namespace parlivo
