#include "platform/wayland/wlroots/LayerShellAreaPicker.h"

#include "platform/api/Log.h"
#include "platform/wayland/common/OverlayShell.h"
#include "platform/wayland/common/WaylandConnection.h"
#include "platform/wayland/wlroots/OutputShots.h"
#include "platform/wayland/wlroots/ShmBuffer.h"

#include "platform/wayland/common/LayerShellProtocol.h"

#include "viewporter-client.h"
#include "wlr-screencopy-unstable-v1-client.h"

#include <wayland-client.h>
#include <wayland-cursor.h>

#include <QPainter>
#include <QTimer>
#include <QtMath>

#include <linux/input-event-codes.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace parlivo::wayland {

namespace {

using Clock = std::chrono::steady_clock;

// How long the compositor may take to give the pictures and show the surfaces.
constexpr auto showLimit = std::chrono::seconds(5);
// A press and release closer than this, either way, is a click, not an area.
constexpr int smallestSide = 3;

} // namespace

// One open choice: the pictures, a surface on each output, and the pointer
// and keyboard that drive it. It is all gone when the choice ends.
struct LayerShellAreaPicker::Choice {
    struct Overlay {
        Choice* choice = nullptr;
        const OutputShots::Output* shot = nullptr;
        wl_surface* surface = nullptr;
        wp_viewport* viewport = nullptr;
        zwlr_layer_surface_v1* layer = nullptr;
        wl_callback* frame = nullptr;
        std::array<std::unique_ptr<ShmBuffer>, 2> buffers;
        QImage dimmed;
        QSize size; // logical, as the compositor configured it
        bool configured = false;
        bool dirty = false;

        // Device pixels per logical one, either way.
        double scaleX() const { return static_cast<double>(shot->picture.width()) / size.width(); }
        double scaleY() const { return static_cast<double>(shot->picture.height()) / size.height(); }
    };

    LayerShellAreaPicker& picker;
    Completion completion;
    std::unique_ptr<OutputShots> shots;
    std::vector<std::unique_ptr<Overlay>> overlays; // the listeners hold their addresses
    wl_pointer* pointer = nullptr;
    wl_keyboard* keyboard = nullptr;
    wl_cursor_theme* cursorTheme = nullptr;
    wl_cursor_image* cursorImage = nullptr;
    wl_surface* cursorSurface = nullptr;
    QTimer showDeadline;
    Overlay* under = nullptr; // the surface the pointer is on
    QPointF at; // where on it, in logical pixels
    Overlay* dragOn = nullptr;
    QPointF anchor;
    bool ended = false;
    // For the timing log: from the start to the pictures and to the surfaces
    // shown, and the repaints while dragging.
    Clock::time_point started = Clock::now();
    Clock::time_point pictured;
    double drawing = 0; // milliseconds
    int repaints = 0;

    Choice(LayerShellAreaPicker& owner, Completion answer)
        : picker(owner)
        , completion(std::move(answer))
    {
    }
    Choice(const Choice&) = delete;
    Choice& operator=(const Choice&) = delete;

    ~Choice()
    {
        for (const auto& overlay : overlays) {
            if (overlay->frame)
                wl_callback_destroy(overlay->frame);
            OverlayShell::destroy(overlay->surface, overlay->viewport, overlay->layer);
        }
        if (pointer)
            OverlayShell::release(pointer);
        if (keyboard)
            OverlayShell::release(keyboard);
        if (cursorSurface)
            wl_surface_destroy(cursorSurface);
        if (cursorTheme)
            wl_cursor_theme_destroy(cursorTheme);
        shots.reset();
        // The surfaces must be gone before a card of ours appears under them.
        picker.connection_.flush();
    }

    void show();
    void configure(Overlay& overlay, std::uint32_t serial, std::uint32_t width, std::uint32_t height);
    void draw(Overlay& overlay);
    void choose();
    void takeInput();

    // The dragged rectangle on `overlay`, in its logical pixels.
    QRect selection(const Overlay& overlay) const
    {
        const auto inside = [&](QPointF point) {
            return QPointF(std::clamp(point.x(), 0.0, static_cast<double>(overlay.size.width())),
                std::clamp(point.y(), 0.0, static_cast<double>(overlay.size.height())));
        };
        const QPointF from = inside(anchor);
        const QPointF to = inside(at);
        const int left = qFloor(std::min(from.x(), to.x()));
        const int top = qFloor(std::min(from.y(), to.y()));
        return QRect(left, top, qCeil(std::max(from.x(), to.x())) - left, qCeil(std::max(from.y(), to.y())) - top);
    }

    // The same in the picture's device pixels.
    static QRect devicePixels(const Overlay& overlay, const QRect& logical)
    {
        const int left = qRound(logical.x() * overlay.scaleX());
        const int top = qRound(logical.y() * overlay.scaleY());
        const int right = qRound((logical.x() + logical.width()) * overlay.scaleX());
        const int bottom = qRound((logical.y() + logical.height()) * overlay.scaleY());
        return QRect(left, top, right - left, bottom - top).intersected(overlay.shot->picture.rect());
    }

    Overlay* overlayOf(wl_surface* surface) const
    {
        for (const auto& overlay : overlays) {
            if (surface && overlay->surface == surface)
                return overlay.get();
        }
        return nullptr;
    }
};

void LayerShellAreaPicker::Choice::show()
{
    static const zwlr_layer_surface_v1_listener layerListener{
        .configure =
            [](void* data, zwlr_layer_surface_v1*, std::uint32_t serial, std::uint32_t width, std::uint32_t height) {
                auto* overlay = static_cast<Overlay*>(data);
                overlay->choice->configure(*overlay, serial, width, height);
            },
        .closed =
            [](void* data, zwlr_layer_surface_v1*) {
                // An output went away, or the compositor took the surface back.
                static_cast<Overlay*>(data)->choice->picker.finish(Outcome::Cancelled, {});
            },
    };
    pictured = Clock::now();
    for (const auto& shot : shots->outputs()) {
        auto overlay = std::make_unique<Overlay>();
        overlay->choice = this;
        overlay->shot = shot.get();
        // Dimmed once: a drag only repaints the picture under the rectangle.
        overlay->dimmed = shot->picture.copy();
        QPainter(&overlay->dimmed).fillRect(overlay->dimmed.rect(), QColor(0, 0, 0, 120));
        overlay->surface = wl_compositor_create_surface(picker.shell_.compositor());
        overlay->viewport = wp_viewporter_get_viewport(picker.shell_.viewporter(), overlay->surface);
        overlay->layer = zwlr_layer_shell_v1_get_layer_surface(picker.shell_.layerShell(), overlay->surface,
            shot->output, ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "parlivo-area");
        zwlr_layer_surface_v1_add_listener(overlay->layer, &layerListener, overlay.get());
        // The whole output, panels included, and the keyboard for Esc.
        zwlr_layer_surface_v1_set_anchor(overlay->layer, OverlayShell::allEdges);
        zwlr_layer_surface_v1_set_exclusive_zone(overlay->layer, -1);
        zwlr_layer_surface_v1_set_keyboard_interactivity(
            overlay->layer, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE);
        wl_surface_commit(overlay->surface);
        overlays.push_back(std::move(overlay));
    }
    takeInput();
    picker.connection_.flush();
}

void LayerShellAreaPicker::Choice::configure(
    Overlay& overlay, std::uint32_t serial, std::uint32_t width, std::uint32_t height)
{
    zwlr_layer_surface_v1_ack_configure(overlay.layer, serial);
    const QSize size = width > 0 && height > 0 ? QSize(static_cast<int>(width), static_cast<int>(height))
                                               : overlay.shot->place.size();
    if (size.isEmpty())
        return;
    overlay.size = size;
    wp_viewport_set_destination(overlay.viewport, size.width(), size.height());
    if (!overlay.buffers[0]) {
        const QImage& picture = overlay.shot->picture;
        for (auto& buffer : overlay.buffers)
            buffer = ShmBuffer::create(
                picker.shell_.shm(), picture.width(), picture.height(), picture.width() * 4, WL_SHM_FORMAT_XRGB8888);
        if (!overlay.buffers[0] || !overlay.buffers[1]) {
            qCWarning(lcApp) << "No memory for the area chooser's surface of" << picture.size();
            picker.finish(Outcome::NoScreenImage, {});
            return;
        }
    }
    const bool first = !overlay.configured;
    overlay.configured = true;
    draw(overlay);
    const auto configured = [](const auto& each) { return each->configured; };
    if (first && std::all_of(overlays.begin(), overlays.end(), configured)) {
        showDeadline.stop();
        const auto since = [this](Clock::time_point then) {
            return std::chrono::duration<double, std::milli>(then - started).count();
        };
        qCInfo(lcTiming, "area chooser: %zu outputs pictured in %.1f ms, shown in %.1f ms", overlays.size(),
            since(pictured), since(Clock::now()));
    }
}

void LayerShellAreaPicker::Choice::draw(Overlay& overlay)
{
    if (!overlay.configured)
        return;
    const auto free = std::find_if(
        overlay.buffers.begin(), overlay.buffers.end(), [](const auto& buffer) { return !buffer->busy; });
    // Drawn once the compositor shows the last one and gives a buffer back.
    if (overlay.frame || free == overlay.buffers.end()) {
        overlay.dirty = true;
        return;
    }
    overlay.dirty = false;
    const auto drawStart = Clock::now();
    ShmBuffer& buffer = **free;
    QImage canvas = buffer.image(QImage::Format_RGB32);
    {
        QPainter painter(&canvas);
        painter.drawImage(0, 0, overlay.dimmed);
        const QRect area = dragOn == &overlay ? devicePixels(overlay, selection(overlay)) : QRect();
        if (!area.isEmpty()) {
            painter.drawImage(area.topLeft(), overlay.shot->picture, area);
            // The frame lies just outside the area, over the dimmed part.
            const double width = std::max(1.0, std::round(overlay.scaleX()));
            painter.setPen(QPen(QColor(255, 255, 255), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(area).adjusted(-width / 2, -width / 2, width / 2, width / 2));
        }
    }
    if (dragOn) {
        drawing += std::chrono::duration<double, std::milli>(Clock::now() - drawStart).count();
        ++repaints;
    }
    static const wl_callback_listener frameListener{
        .done =
            [](void* data, wl_callback* callback, std::uint32_t) {
                auto* shown = static_cast<Overlay*>(data);
                wl_callback_destroy(callback);
                shown->frame = nullptr;
                if (shown->dirty)
                    shown->choice->draw(*shown);
            },
    };
    wl_surface_attach(overlay.surface, buffer.buffer(), 0, 0);
    buffer.busy = true;
    wl_surface_damage(
        overlay.surface, 0, 0, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max());
    overlay.frame = wl_surface_frame(overlay.surface);
    wl_callback_add_listener(overlay.frame, &frameListener, &overlay);
    wl_surface_commit(overlay.surface);
}

void LayerShellAreaPicker::Choice::choose()
{
    Overlay& overlay = *dragOn;
    const QRect logical = selection(overlay);
    const QRect device = devicePixels(overlay, logical);
    if (logical.width() < smallestSide || logical.height() < smallestSide || device.isEmpty()) {
        picker.finish(Outcome::Cancelled, {});
        return;
    }
    if (repaints > 0)
        qCInfo(lcTiming, "area chooser: %d repaints while dragging, %.2f ms each", repaints, drawing / repaints);
    const QImage picture = overlay.shot->picture.copy(device);
    Area area{.image = {.width = picture.width(),
                  .height = picture.height(),
                  .bytesPerLine = static_cast<int>(picture.bytesPerLine()),
                  .pixels = std::vector<std::uint8_t>(picture.constBits(), picture.constBits() + picture.sizeInBytes()),
                  .devicePixelRatio = overlay.scaleX()},
        .x = overlay.shot->place.x() + logical.x(),
        .y = overlay.shot->place.y() + logical.y(),
        .width = logical.width(),
        .height = logical.height()};
    picker.finish(Outcome::Chosen, std::move(area));
}

void LayerShellAreaPicker::Choice::takeInput()
{
    static const wl_pointer_listener pointerListener{
        .enter =
            [](void* data, wl_pointer* seatPointer, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
                wl_fixed_t y) {
                auto* choice = static_cast<Choice*>(data);
                if (choice->cursorImage)
                    wl_pointer_set_cursor(seatPointer, serial, choice->cursorSurface,
                        static_cast<std::int32_t>(choice->cursorImage->hotspot_x),
                        static_cast<std::int32_t>(choice->cursorImage->hotspot_y));
                if (choice->dragOn)
                    return;
                choice->under = choice->overlayOf(surface);
                choice->at = QPointF(wl_fixed_to_double(x), wl_fixed_to_double(y));
            },
        .leave =
            [](void* data, wl_pointer*, std::uint32_t, wl_surface*) {
                auto* choice = static_cast<Choice*>(data);
                if (!choice->dragOn)
                    choice->under = nullptr;
            },
        .motion =
            [](void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
                auto* choice = static_cast<Choice*>(data);
                choice->at = QPointF(wl_fixed_to_double(x), wl_fixed_to_double(y));
                if (choice->dragOn && !choice->ended)
                    choice->draw(*choice->dragOn);
            },
        .button =
            [](void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t button, std::uint32_t state) {
                auto* choice = static_cast<Choice*>(data);
                if (button != BTN_LEFT || choice->ended)
                    return;
                if (state == WL_POINTER_BUTTON_STATE_PRESSED && choice->under && choice->under->configured) {
                    choice->dragOn = choice->under;
                    choice->anchor = choice->at;
                } else if (state == WL_POINTER_BUTTON_STATE_RELEASED && choice->dragOn) {
                    choice->choose();
                }
            },
        .axis = [](void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {},
        .frame = [](void*, wl_pointer*) {},
        .axis_source = [](void*, wl_pointer*, std::uint32_t) {},
        .axis_stop = [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {},
        .axis_discrete = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
        .axis_value120 = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
    };
    static const wl_keyboard_listener keyboardListener{
        .keymap = [](void*, wl_keyboard*, std::uint32_t, std::int32_t fd, std::uint32_t) { ::close(fd); },
        .enter = [](void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {},
        .leave = [](void*, wl_keyboard*, std::uint32_t, wl_surface*) {},
        .key =
            [](void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key, std::uint32_t state) {
                auto* choice = static_cast<Choice*>(data);
                // Esc is the same key in every layout.
                if (key == KEY_ESC && state == WL_KEYBOARD_KEY_STATE_PRESSED && !choice->ended)
                    choice->picker.finish(Outcome::Cancelled, {});
            },
        .modifiers
        = [](void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {},
        .repeat_info = [](void*, wl_keyboard*, std::int32_t, std::int32_t) {},
    };
    const std::uint32_t capabilities
        = picker.connection_.seatCapabilities(Clock::now() + std::chrono::milliseconds(200));
    if (capabilities & WL_SEAT_CAPABILITY_POINTER) {
        pointer = wl_seat_get_pointer(picker.connection_.seat());
        wl_pointer_add_listener(pointer, &pointerListener, this);
        // The crosshair of the user's cursor theme, else its arrow.
        cursorTheme = wl_cursor_theme_load(nullptr, 24, picker.shell_.shm());
        wl_cursor* cursor = cursorTheme ? wl_cursor_theme_get_cursor(cursorTheme, "crosshair") : nullptr;
        if (cursorTheme && !cursor)
            cursor = wl_cursor_theme_get_cursor(cursorTheme, "left_ptr");
        if (cursor && cursor->image_count > 0) {
            cursorImage = cursor->images[0];
            cursorSurface = wl_compositor_create_surface(picker.shell_.compositor());
            wl_surface_attach(cursorSurface, wl_cursor_image_get_buffer(cursorImage), 0, 0);
            wl_surface_commit(cursorSurface);
        }
    } else {
        qCInfo(lcApp) << "The seat has no pointer: the screen area can only be cancelled";
    }
    if (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) {
        keyboard = wl_seat_get_keyboard(picker.connection_.seat());
        wl_keyboard_add_listener(keyboard, &keyboardListener, this);
    }
}

LayerShellAreaPicker::LayerShellAreaPicker(WaylandConnection& connection)
    : connection_(connection)
    , shell_(connection)
{
    // Exclusive keyboard focus came with the layer shell's version 4.
    if (!shell_.bound() || shell_.layerShellVersion() < 4
        || connection_.offeredVersion(zwlr_screencopy_manager_v1_interface) == 0) {
        qCInfo(lcApp) << "This compositor gives no screen copy with a layer shell: no screen areas through it";
        return;
    }
    screencopy_ = static_cast<zwlr_screencopy_manager_v1*>(connection_.bind(zwlr_screencopy_manager_v1_interface, 1));
}

LayerShellAreaPicker::~LayerShellAreaPicker()
{
    choice_.reset();
    if (screencopy_)
        zwlr_screencopy_manager_v1_destroy(screencopy_);
}

bool LayerShellAreaPicker::available() const
{
    return screencopy_ && connection_.connected();
}

void LayerShellAreaPicker::pick(Completion completion)
{
    const auto answer = [this](Completion answered, Outcome outcome) {
        QMetaObject::invokeMethod(
            &context_, [answered = std::move(answered), outcome] { answered(outcome, {}); }, Qt::QueuedConnection);
    };
    if (choice_) {
        answer(std::move(completion), Outcome::Cancelled);
        return;
    }
    if (!available()) {
        answer(std::move(completion), Outcome::NoScreenImage);
        return;
    }
    choice_ = std::make_unique<Choice>(*this, std::move(completion));
    Choice& choice = *choice_;
    choice.showDeadline.setSingleShot(true);
    QObject::connect(&choice.showDeadline, &QTimer::timeout, &context_, [this] {
        qCWarning(lcApp) << "The compositor gave no picture of the screen, or did not show it, within"
                         << showLimit.count() << "s";
        finish(Outcome::NoScreenImage, {});
    });
    choice.showDeadline.start(showLimit);
    choice.shots = std::make_unique<OutputShots>(
        connection_, shell_.shm(), screencopy_, shell_.outputManager(), [this, &choice](bool taken) {
            // A choice that ended meanwhile (the deadline) waits to be torn down.
            if (choice.ended)
                return;
            if (!taken) {
                qCWarning(lcApp) << "The compositor refused a picture of an output";
                finish(Outcome::NoScreenImage, {});
                return;
            }
            choice.show();
        });
    if (choice.shots->outputs().empty()) {
        qCWarning(lcApp) << "The compositor lists no output to take a picture of";
        finish(Outcome::NoScreenImage, {});
    }
}

void LayerShellAreaPicker::finish(Outcome outcome, Area area)
{
    if (!choice_ || choice_->ended)
        return;
    // Torn down from the event loop, not from inside one of its own events.
    std::shared_ptr<Choice> ending(choice_.release());
    ending->ended = true;
    ending->showDeadline.stop();
    QMetaObject::invokeMethod(
        &context_,
        [ending, outcome, area = std::move(area)]() mutable {
            Completion completion = std::move(ending->completion);
            ending.reset();
            completion(outcome, std::move(area));
        },
        Qt::QueuedConnection);
}

} // namespace parlivo::wayland
