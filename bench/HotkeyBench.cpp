// The global shortcut on a real X server: run under scripts/with-desktop.
// From a key press posted by another client to our handler on the main thread,
// and the cost of registering (the checked grabs, one round trip).
#include "platform/qt/QtMainQueue.h"
#include "platform/x11/X11GlobalHotkey.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdlib>

#include "BenchSupport.h"

namespace {

// The US layout's keycodes on Xvfb: Control_L, Alt_L, Super_L, T.
constexpr xcb_keycode_t control = 37, alt = 64, super = 133, keyT = 28;
const parlivo::KeyCombination controlAltSuperT{
    parlivo::KeyModifier::Control | parlivo::KeyModifier::Alt | parlivo::KeyModifier::Super, "t"};

// The presses come from a client of their own, as a keyboard's would.
class Keyboard {
public:
    Keyboard()
        : connection_(xcb_connect(nullptr, nullptr))
        , root_(xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root)
    {
    }
    ~Keyboard() { xcb_disconnect(connection_); }

    void key(std::uint8_t type, xcb_keycode_t keycode)
    {
        xcb_test_fake_input(connection_, type, keycode, XCB_CURRENT_TIME, root_, 0, 0, 0);
    }
    void flush() { xcb_flush(connection_); }
    // Returns once the server has handled everything sent so far.
    void sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
};

template <typename Done> bool spinUntil(Done done)
{
    return parlivo::bench::spinUntil(done, std::chrono::seconds(5));
}

void pressToHandler(benchmark::State& state)
{
    parlivo::QtMainQueue queue;
    parlivo::X11GlobalHotkey hotkey(queue);
    int fired = 0;
    if (!hotkey.registerShortcut(controlAltSuperT, [&] { ++fired; })) {
        state.SkipWithError("the shortcut could not be registered");
        return;
    }
    Keyboard keyboard;
    for (auto _ : state) {
        for (auto modifier : {control, alt, super})
            keyboard.key(XCB_KEY_PRESS, modifier);
        keyboard.flush();
        const int before = fired;
        const auto start = std::chrono::steady_clock::now();
        keyboard.key(XCB_KEY_PRESS, keyT);
        keyboard.flush();
        if (!spinUntil([&] { return fired > before; })) {
            state.SkipWithError("the press did not arrive");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        for (auto key : {keyT, super, alt, control})
            keyboard.key(XCB_KEY_RELEASE, key);
        keyboard.sync();
        // A press in the same millisecond as the release before it is how the
        // server repeats a held key; no hand is that fast.
        const auto released = std::chrono::steady_clock::now();
        spinUntil([&] { return std::chrono::steady_clock::now() - released > std::chrono::milliseconds(3); });
    }
    hotkey.unregisterShortcut();
}
BENCHMARK(pressToHandler)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

void registerAndUnregister(benchmark::State& state)
{
    parlivo::QtMainQueue queue;
    parlivo::X11GlobalHotkey hotkey(queue);
    for (auto _ : state) {
        if (!hotkey.registerShortcut(controlAltSuperT, [] {})) {
            state.SkipWithError("the shortcut could not be registered");
            break;
        }
        hotkey.unregisterShortcut();
    }
}
BENCHMARK(registerAndUnregister)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
