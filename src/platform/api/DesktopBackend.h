#pragma once

#include "platform/api/Services.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace parlivo {

// What a desktop backend (x11, wayland) hands the composition root: the
// services that differ per desktop. The root adds the common ones. A backend
// must name every required service (a reference: one left out does not
// compile); the optional ones it leaves out are absent on its desktop.
struct DesktopServices {
    Pasteboard& pasteboard;
    FocusedProgram& focusedProgram;
    ModifierState& modifierState;
    TypingAccess& typingAccess;
    FocusKeeper& focusKeeper;
    MouseDownMonitor& mouseDownMonitor;
    KeyNames& keyNames;
    GlobalHotkey& globalHotkey;

    // Keeps the card on every virtual desktop. Absent on Wayland, where a
    // compositor lets no client choose its desktops.
    DesktopPinning* desktopPinning = nullptr;
    // Puts the card at the pointer. Absent on X11, where the card moves itself
    // to Qt's cursor position.
    WindowPositioner* windowPositioner = nullptr;
    // Reads the selection through the focused card. Present only where the
    // desktop lets no program capture another's selection.
    FocusedSelection* focusedSelection = nullptr;
    // The other running programs, by application identifier. Absent on
    // Wayland, where Parlivo lists none yet.
    RunningApplications* runningApplications = nullptr;
    // Lets the user choose an area of the screen to read. Absent where the
    // desktop gives no program a picture of the screen.
    ScreenAreaPicker* screenAreaPicker = nullptr;
    // The second shortcut, for a screen area, registered the way the first
    // one is. Absent where the desktop gives programs no shortcut.
    GlobalHotkey* areaHotkey = nullptr;
};

// A desktop's implementations, owned for as long as the backend lives and
// torn down in the reverse order of their making, with the services they
// form.
class DesktopBackend {
public:
    DesktopBackend() = default;
    ~DesktopBackend()
    {
        while (!parts_.empty())
            parts_.pop_back();
    }
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    // Makes one implementation (or a piece several share), owned here.
    template <typename Implementation, typename... Arguments> Implementation& make(Arguments&&... arguments)
    {
        auto owned = std::make_unique<Owned<Implementation>>(std::forward<Arguments>(arguments)...);
        Implementation& made = owned->part;
        parts_.push_back(std::move(owned));
        return made;
    }

    // Called once, when every part is made.
    void supply(const DesktopServices& services) { services_.emplace(services); }
    const DesktopServices& services() const { return *services_; }

private:
    struct Held {
        virtual ~Held() = default;
    };
    template <typename Implementation> struct Owned final : Held {
        template <typename... Arguments>
        explicit Owned(Arguments&&... arguments)
            : part(std::forward<Arguments>(arguments)...)
        {
        }
        Implementation part;
    };

    std::vector<std::unique_ptr<Held>> parts_;
    std::optional<DesktopServices> services_;
};

} // namespace parlivo
