// The road from outside, on the X server's own clock: presses the shortcut
// through XTest and watches what follows — the raw key events (ours, and the
// program's own Ctrl+C), the clipboard's owner changes (XFixes), the card's
// window being mapped and its first paint (Damage). The card's window may
// have been made long before the press: every window is followed from the
// moment it exists, or from the start for those that were there already. It also starts programs and times them to
// their tray icon. Prints one line per event set; the script around it does the sums.
//   road-watcher startup -- PROGRAM [ARGS...]     one start: ms to the tray icon
//   road-watcher presses COUNT HOLD_MS            COUNT presses of Ctrl+Alt+Super+T
//   road-watcher translations COUNT EDITOR        COUNT presses as fast as the road allows, each
//                                                 once EDITOR has the keyboard, its card closed
//                                                 with Esc once the card has it: one line each
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xfixes.h>
#include <xcb/xinput.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

class Watcher {
public:
    Watcher()
        : c_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(c_))
            fail("no X display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        clipboard_ = atom("CLIPBOARD");
        stamp_ = atom("PARLIVO_ROAD_STAMP");

        // Our own window: its property changes give us the server's time.
        self_ = xcb_generate_id(c_);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, self_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
            XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &rootMask);

        const auto* xfixes = xcb_get_extension_data(c_, &xcb_xfixes_id);
        if (!xfixes || !xfixes->present)
            fail("no XFixes");
        xfixesEvent_ = xfixes->first_event;
        // The versions must be asked for before the extensions' events come.
        const Reply<xcb_xfixes_query_version_reply_t> xfixesVersion(
            xcb_xfixes_query_version_reply(c_, xcb_xfixes_query_version(c_, 5, 0), nullptr));
        xcb_xfixes_select_selection_input(c_, root_, clipboard_, XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);

        const auto* xinput = xcb_get_extension_data(c_, &xcb_input_id);
        if (!xinput || !xinput->present)
            fail("no XInput");
        xinputOpcode_ = xinput->major_opcode;
        const Reply<xcb_input_xi_query_version_reply_t> xinputVersion(
            xcb_input_xi_query_version_reply(c_, xcb_input_xi_query_version(c_, 2, 2), nullptr));
        struct {
            xcb_input_event_mask_t head;
            std::uint32_t bits;
        } rawKeys{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
            XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE};
        xcb_input_xi_select_events(c_, root_, 1, &rawKeys.head);

        const auto* damage = xcb_get_extension_data(c_, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("no Damage");
        damageEvent_ = damage->first_event;
        const Reply<xcb_damage_query_version_reply_t> damageVersion(
            xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
        // The windows made before we started: a card made ready early is one.
        const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
        if (tree) {
            const auto* children = xcb_query_tree_children(tree.get());
            for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
                if (children[i] != self_)
                    follow(children[i]);
        }

        keysyms_ = xcb_key_symbols_alloc(c_);
        control_ = keycode(0xffe3); // Control_L
        alt_ = keycode(0xffe9); // Alt_L
        super_ = keycode(0xffeb); // Super_L
        t_ = keycode('t');
        c_key_ = keycode('c');
        escape_ = keycode(0xff1b);
        xcb_flush(c_);
    }

    ~Watcher()
    {
        xcb_key_symbols_free(keysyms_);
        xcb_disconnect(c_);
    }

    // Milliseconds from exec to a small window of the new process being
    // mapped inside another window: the tray icon once the tray embedded it.
    int startup(char** program)
    {
        pid_t pid = 0;
        const auto started = Clock::now();
        if (posix_spawnp(&pid, program[0], nullptr, nullptr, program, environ) != 0)
            fail("cannot start the program");
        std::set<xcb_window_t> created;
        std::optional<double> iconAt;
        while (!iconAt && msSince(started) < 10000) {
            auto event = next(100);
            if (!event)
                continue;
            const auto type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto window = reinterpret_cast<xcb_create_notify_event_t*>(event.get())->window;
                created.insert(window);
                if (embeddedIcon(window))
                    iconAt = msSince(started);
            } else if (type == XCB_MAP_NOTIFY || type == XCB_REPARENT_NOTIFY) {
                const auto window = type == XCB_MAP_NOTIFY
                    ? reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window
                    : reinterpret_cast<xcb_reparent_notify_event_t*>(event.get())->window;
                if (created.contains(window) && embeddedIcon(window))
                    iconAt = msSince(started);
            }
        }
        std::printf("startup %d %.2f\n", pid, iconAt.value_or(-1));
        std::fflush(stdout);
        return iconAt ? 0 : 1;
    }

    // One line per press: the server times of the chord's T going down, its
    // last key coming up, the program's copy keystroke, the editor taking the
    // clipboard, the program taking it back (the restore), the card mapped
    // and the card's first paint.
    int presses(int count, int holdMs)
    {
        // The server's clock beside our monotonic one, so the program's own
        // timestamps can be put on the server's.
        const auto before = std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
        const auto server = serverTime();
        const auto after = std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
        std::printf("clock %u %.1f\n", server, (before + after) / 2);
        int failures = 0;
        for (int run = 0; run < count; ++run) {
            if (!press(holdMs))
                ++failures;
        }
        return failures == 0 ? 0 : 1;
    }

    // One line per press: milliseconds from the press to its card, and for
    // the whole round (the editor's keyboard back, the press, the card, Esc,
    // the card gone), or why there was no card. No pause of its own: every
    // wait is for an event, so the pace is the road's.
    int translations(int count, xcb_window_t editor)
    {
        const std::uint32_t mask = XCB_EVENT_MASK_FOCUS_CHANGE;
        xcb_change_window_attributes(c_, editor, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
        int failures = 0;
        for (int run = 0; run < count; ++run) {
            if (!translation(editor))
                ++failures;
        }
        return failures == 0 ? 0 : 1;
    }

private:
    static void fail(const char* why)
    {
        std::fprintf(stderr, "road-watcher: %s\n", why);
        std::exit(2);
    }

    xcb_atom_t atom(const char* name)
    {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : XCB_NONE;
    }

    xcb_keycode_t keycode(xcb_keysym_t keysym)
    {
        std::unique_ptr<xcb_keycode_t, FreeDeleter> codes(xcb_key_symbols_get_keycode(keysyms_, keysym));
        if (!codes || codes.get()[0] == XCB_NO_SYMBOL)
            fail("a key of the chord is not on this keyboard");
        return codes.get()[0];
    }

    // The next event, every one of them seen first by observe().
    std::unique_ptr<xcb_generic_event_t, FreeDeleter> next(int timeoutMs)
    {
        auto* event = xcb_poll_for_event(c_);
        if (!event) {
            pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
            if (poll(&fd, 1, timeoutMs) <= 0)
                return nullptr;
            if (xcb_connection_has_error(c_))
                fail("the X connection broke");
            event = xcb_poll_for_event(c_);
        }
        if (event)
            observe(*event);
        return std::unique_ptr<xcb_generic_event_t, FreeDeleter>(event);
    }

    // Every new window is followed, and every window's first paint noted,
    // whichever wait reads the event.
    void observe(const xcb_generic_event_t& event)
    {
        const auto type = event.response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            follow(reinterpret_cast<const xcb_create_notify_event_t&>(event).window);
        } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
            const auto& damage = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
            painted_.try_emplace(damage.drawable, damage.timestamp);
        } else if (type == XCB_DESTROY_NOTIFY) {
            const auto window = reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window;
            followed_.erase(window);
            painted_.erase(window);
        }
    }

    // `window`'s mapping and focus changes are selected, and every paint into
    // it reported (nothing is drawn into a window that is not mapped).
    void follow(xcb_window_t window)
    {
        if (!followed_.insert(window).second)
            return;
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_FOCUS_CHANGE;
        xcb_change_window_attributes(c_, window, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(c_, xcb_generate_id(c_), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(c_);
    }

    // Whether `window` is one of the program's (its class is Parlivo's).
    bool programWindow(xcb_window_t window)
    {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64), nullptr));
        if (!reply)
            return false;
        const std::string value(static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
        return value.find("arlivo") != std::string::npos;
    }

    // The window a MapNotify announces when it is one of the program's.
    std::optional<xcb_window_t> programWindowMapped(const xcb_generic_event_t& event)
    {
        if ((event.response_type & 0x7f) != XCB_MAP_NOTIFY)
            return std::nullopt;
        const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
        // The map seen through the root's children and through the window itself.
        if (map.event != map.window || !programWindow(map.window))
            return std::nullopt;
        return map.window;
    }

    // The server time of `window`'s first paint, waiting for it up to
    // `timeoutMs`.
    std::optional<xcb_timestamp_t> firstPaint(xcb_window_t window, int timeoutMs)
    {
        const auto start = Clock::now();
        while (!painted_.contains(window) && msSince(start) < timeoutMs) {
            if (auto event = next(20))
                pending_.push_back(std::move(event));
        }
        if (const auto found = painted_.find(window); found != painted_.end())
            return found->second;
        return std::nullopt;
    }

    bool embeddedIcon(xcb_window_t window)
    {
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            return false;
        Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, window), nullptr));
        return geometry && tree && tree->parent != root_ && geometry->width <= 64 && geometry->height <= 64;
    }

    // The server's time now: a property change on our own window comes back
    // stamped with it.
    xcb_timestamp_t serverTime()
    {
        xcb_change_property(c_, XCB_PROP_MODE_APPEND, self_, stamp_, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c_);
        for (;;) {
            auto event = next(1000);
            if (!event)
                fail("no property notify from the server");
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto* property = reinterpret_cast<xcb_property_notify_event_t*>(event.get());
                if (property->window == self_)
                    return property->time;
            }
            pending_.push_back(std::move(event));
        }
    }

    void fake(std::uint8_t type, xcb_keycode_t key)
    {
        xcb_test_fake_input(c_, type, key, XCB_CURRENT_TIME, root_, 0, 0, 0);
    }

    bool press(int holdMs)
    {
        std::optional<xcb_timestamp_t> down, released, copy, changed, restored, mapped;
        std::optional<xcb_window_t> editor;
        xcb_window_t card = XCB_NONE;
        painted_.clear();

        for (auto key : {control_, alt_, super_, t_})
            fake(XCB_KEY_PRESS, key);
        const auto pressedAt = Clock::now();
        if (holdMs == 0) {
            for (auto key : {t_, super_, alt_, control_})
                fake(XCB_KEY_RELEASE, key);
        }
        xcb_flush(c_);
        bool tReleased = holdMs == 0;
        bool modifiersReleased = holdMs == 0;

        const auto start = Clock::now();
        while (!mapped && msSince(start) < 8000) {
            if (!tReleased && msSince(pressedAt) >= holdMs / 3.0) {
                fake(XCB_KEY_RELEASE, t_);
                xcb_flush(c_);
                tReleased = true;
            }
            if (!modifiersReleased && msSince(pressedAt) >= holdMs) {
                for (auto key : {super_, alt_, control_})
                    fake(XCB_KEY_RELEASE, key);
                xcb_flush(c_);
                modifiersReleased = true;
            }
            std::unique_ptr<xcb_generic_event_t, FreeDeleter> event;
            if (!pending_.empty()) {
                event = std::move(pending_.front());
                pending_.erase(pending_.begin());
            } else {
                event = next(modifiersReleased ? 50 : 2);
            }
            if (!event)
                continue;
            const auto type = event->response_type & 0x7f;
            if (type == XCB_GE_GENERIC) {
                const auto* generic = reinterpret_cast<xcb_ge_generic_event_t*>(event.get());
                if (generic->extension != xinputOpcode_)
                    continue;
                const auto* raw = reinterpret_cast<xcb_input_raw_key_press_event_t*>(event.get());
                const auto key = static_cast<xcb_keycode_t>(raw->detail);
                if (generic->event_type == XCB_INPUT_RAW_KEY_PRESS) {
                    if (key == t_ && !down)
                        down = raw->time;
                    else if (key == c_key_ && down && !copy)
                        copy = raw->time;
                } else if (generic->event_type == XCB_INPUT_RAW_KEY_RELEASE && down && !copy) {
                    if (key == t_ || key == super_ || key == alt_ || key == control_)
                        released = raw->time;
                }
            } else if (type == xfixesEvent_ + XCB_XFIXES_SELECTION_NOTIFY) {
                const auto* owner = reinterpret_cast<xcb_xfixes_selection_notify_event_t*>(event.get());
                if (!copy)
                    continue;
                if (!changed) {
                    changed = owner->timestamp;
                    editor = owner->owner;
                } else if (!restored && owner->owner != *editor) {
                    restored = owner->timestamp;
                }
            } else if (const auto window = down ? programWindowMapped(*event) : std::nullopt) {
                card = *window;
                mapped = serverTime();
            }
        }
        if (!mapped) {
            std::printf("press-failed\n");
            std::fflush(stdout);
            return false;
        }
        if (!modifiersReleased) {
            // The card came before the person let go: let go now, so the
            // next press starts from released keys.
            while (msSince(pressedAt) < holdMs)
                usleep(1000);
            if (!tReleased)
                fake(XCB_KEY_RELEASE, t_);
            for (auto key : {super_, alt_, control_})
                fake(XCB_KEY_RELEASE, key);
            xcb_flush(c_);
        }
        const auto painted = firstPaint(card, 3000);
        auto stamp = [](const std::optional<xcb_timestamp_t>& time) { return time ? static_cast<long>(*time) : -1L; };
        std::printf("press %ld %ld %ld %ld %ld %ld %ld\n", stamp(down), stamp(released), stamp(copy), stamp(changed),
            stamp(restored), stamp(mapped), stamp(painted));
        std::fflush(stdout);
        closeCard(card);
        return true;
    }

    // Whether the keyboard is on `window` or inside it.
    bool hasFocus(xcb_window_t window)
    {
        Reply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        xcb_window_t at = focus ? focus->focus : XCB_NONE;
        while (at != XCB_NONE && at != XCB_INPUT_FOCUS_POINTER_ROOT && at != root_) {
            if (at == window)
                return true;
            Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, at), nullptr));
            at = tree ? tree->parent : XCB_NONE;
        }
        return false;
    }

    // Waits for the keyboard to be on `window` (whose focus changes are
    // selected) and to stay there for `steadyMs`; false after `timeoutMs`.
    bool waitForFocus(xcb_window_t window, int timeoutMs, int steadyMs = 0)
    {
        const auto start = Clock::now();
        for (;;) {
            while (!hasFocus(window)) {
                if (msSince(start) >= timeoutMs)
                    return false;
                // A focus event brings the next look; the short timeout only
                // covers a change reported to a window we do not watch.
                next(20);
            }
            // Any focus change within the steady time is looked at anew.
            const auto arrived = Clock::now();
            bool moved = false;
            while (!moved && msSince(arrived) < steadyMs) {
                auto event = next(std::max(1, static_cast<int>(steadyMs - msSince(arrived))));
                const auto type = event ? event->response_type & 0x7f : 0;
                moved = type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT;
            }
            if (!moved)
                return true;
        }
    }

    bool translation(xcb_window_t editor)
    {
        const auto start = Clock::now();
        // The capture copies from whichever window has the keyboard: the
        // editor's, once the window manager's own moves after the card have
        // settled (as a person's next press would come).
        if (!waitForFocus(editor, 5000, 30)) {
            std::printf("translation-failed the editor did not get the keyboard back\n");
            std::fflush(stdout);
            return false;
        }
        const auto pressed = Clock::now();
        for (auto key : {control_, alt_, super_, t_})
            fake(XCB_KEY_PRESS, key);
        for (auto key : {t_, super_, alt_, control_})
            fake(XCB_KEY_RELEASE, key);
        xcb_flush(c_);

        xcb_window_t card = XCB_NONE;
        while (card == XCB_NONE && msSince(pressed) < 8000) {
            if (auto event = next(50))
                card = programWindowMapped(*event).value_or(XCB_NONE);
        }
        if (card == XCB_NONE) {
            std::printf("translation-failed no card\n");
            std::fflush(stdout);
            return false;
        }
        const double shown = msSince(pressed);

        // Esc reaches the card once it has the keyboard; a card that never
        // gets it is closed by the next press.
        const bool focused = waitForFocus(card, 3000);
        fake(XCB_KEY_PRESS, escape_);
        fake(XCB_KEY_RELEASE, escape_);
        xcb_flush(c_);
        bool closed = false;
        while (focused && !closed && msSince(pressed) < 8000) {
            auto event = next(50);
            if (!event)
                continue;
            const auto type = event->response_type & 0x7f;
            if (type == XCB_UNMAP_NOTIFY)
                closed = reinterpret_cast<xcb_unmap_notify_event_t*>(event.get())->window == card;
            else if (type == XCB_DESTROY_NOTIFY)
                closed = reinterpret_cast<xcb_destroy_notify_event_t*>(event.get())->window == card;
        }
        std::printf("translation %.1f %.1f%s\n", shown, msSince(start), closed ? "" : " not-closed");
        std::fflush(stdout);
        return true;
    }

    void closeCard(xcb_window_t card)
    {
        usleep(150 * 1000);
        fake(XCB_KEY_PRESS, escape_);
        fake(XCB_KEY_RELEASE, escape_);
        xcb_flush(c_);
        const auto start = Clock::now();
        while (msSince(start) < 3000) {
            auto event = next(50);
            if (!event)
                continue;
            const auto type = event->response_type & 0x7f;
            if (type == XCB_UNMAP_NOTIFY && reinterpret_cast<xcb_unmap_notify_event_t*>(event.get())->window == card)
                break;
            if (type == XCB_DESTROY_NOTIFY
                && reinterpret_cast<xcb_destroy_notify_event_t*>(event.get())->window == card)
                break;
        }
        // Let focus settle back on the editor before the next press.
        const auto settle = Clock::now();
        while (msSince(settle) < 300)
            next(50);
        pending_.clear();
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_NONE;
    xcb_window_t self_ = XCB_NONE;
    xcb_atom_t clipboard_ = XCB_NONE;
    xcb_atom_t stamp_ = XCB_NONE;
    std::uint8_t xfixesEvent_ = 0;
    std::uint8_t xinputOpcode_ = 0;
    std::uint8_t damageEvent_ = 0;
    std::set<xcb_window_t> followed_;
    // Each window's first paint since the press began, on the server's clock.
    std::map<xcb_window_t, xcb_timestamp_t> painted_;
    xcb_key_symbols_t* keysyms_ = nullptr;
    xcb_keycode_t control_ = 0, alt_ = 0, super_ = 0, t_ = 0, c_key_ = 0, escape_ = 0;
    std::vector<std::unique_ptr<xcb_generic_event_t, FreeDeleter>> pending_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "startup") == 0 && std::strcmp(argv[2], "--") == 0)
        return Watcher().startup(argv + 3);
    if (argc == 4 && std::strcmp(argv[1], "presses") == 0)
        return Watcher().presses(std::atoi(argv[2]), std::atoi(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "translations") == 0)
        return Watcher().translations(std::atoi(argv[2]), static_cast<xcb_window_t>(std::strtoul(argv[3], nullptr, 0)));
    std::fprintf(stderr,
        "usage: road-watcher startup -- PROGRAM [ARGS...] | presses COUNT HOLD_MS | translations COUNT EDITOR\n");
    return 2;
}
