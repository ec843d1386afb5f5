#include "WaylandDesktop.h"

#include "RoadHome.h"

#include "KwinKeys.h"
#include "KwinSession.h"
#include "SwaySession.h"
#include "VirtualPointer.h"

#include "platform/keys/UsKeyboard.h"
#include "platform/wayland/common/WaylandConnection.h"
#include "platform/wayland/sway/SwayIpc.h"
#include "platform/wayland/wlroots/VirtualKeyboard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>

#include <xkbcommon/xkbcommon-keysyms.h>

#include <cstdio>
#include <initializer_list>

namespace parlivo::test {

using namespace std::chrono_literals;

std::optional<WaylandDesktop::Window> WaylandDesktop::waitForWindow(
    const std::function<bool(const Window&)>& wanted, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        std::optional<Window> found;
        for (const auto& window : windows()) {
            if (wanted(window))
                found = window;
        }
        if (found || std::chrono::steady_clock::now() >= deadline)
            return found;
        // Asking sway for its tree costs it work; once a millisecond is enough.
        spinFor(1ms);
    }
}

std::optional<WaylandDesktop::Window> WaylandDesktop::waitForCard(qint64 program, std::chrono::milliseconds timeout)
{
    return waitForWindow(
        [program](const Window& window) { return window.pid == program && window.rect.width() == cardWidth; }, timeout);
}

std::optional<WaylandDesktop::Window> WaylandDesktop::waitForActive(
    qint64 program, const QString& appId, std::chrono::milliseconds timeout)
{
    return waitForWindow(
        [&](const Window& window) { return window.pid == program && window.appId == appId && window.active; }, timeout);
}

bool WaylandDesktop::closeStartupCard(qint64 program)
{
    if (!waitForCard(program, 3s))
        return true;
    press(Keys::Escape);
    return spinUntil([&] { return cardGone(program); }, 3s);
}

namespace {

// sway's tree over its IPC socket, and keys on a virtual keyboard of ours
// with the whole US keymap (GTK takes no keys from wtype's partial ones).
class Sway final : public WaylandDesktop {
public:
    // On `own`, or without one on the sway this process runs on already.
    explicit Sway(std::unique_ptr<SwaySession> own)
        : sway_(std::move(own))
        , keyboard_(connection_, keymap_)
    {
        ipc_.connectToServer(qEnvironmentVariable("SWAYSOCK"));
    }

    bool running() { return (!sway_ || sway_->running()) && keyboard_.available() && ipc_.waitForConnected(1000); }

    QString name() const override { return "sway"; }

    std::vector<Window> windows() override
    {
        // GET_TREE; its reply carries the same type.
        constexpr std::uint32_t getTree = 4;
        std::vector<Window> all;
        ipc_.write(sway::encodeMessage(getTree, {}));
        ipc_.flush();
        for (;;) {
            if (auto message = reader_.next()) {
                if (message->type == getTree) {
                    collect(QJsonDocument::fromJson(message->payload).object(), all);
                    return all;
                }
                continue;
            }
            if (reader_.broken() || !ipc_.waitForReadyRead(2000))
                return all;
            reader_.feed(ipc_.readAll());
        }
    }

    void press(Keys keys) override
    {
        switch (keys) {
        case Keys::Shortcut:
            keyboard_.chord({XKB_KEY_Control_L, XKB_KEY_Alt_L, XKB_KEY_Super_L, XKB_KEY_t});
            break;
        case Keys::SelectAll:
            keyboard_.chord({XKB_KEY_Control_L, XKB_KEY_a});
            break;
        case Keys::Copy:
            keyboard_.chord({XKB_KEY_Control_L, XKB_KEY_c});
            break;
        case Keys::Paste:
            keyboard_.chord({XKB_KEY_Control_L, XKB_KEY_v});
            break;
        case Keys::Save:
            keyboard_.chord({XKB_KEY_Control_L, XKB_KEY_s});
            break;
        case Keys::Escape:
            keyboard_.chord({XKB_KEY_Escape});
            break;
        case Keys::Tab:
            keyboard_.chord({XKB_KEY_Tab});
            break;
        case Keys::Space:
            keyboard_.chord({XKB_KEY_space});
            break;
        }
    }

    // The seat's pointer comes with the first move: before, the seat has none.
    bool pointTo(QPoint point) override
    {
        if (!pointer_)
            pointer_ = std::make_unique<VirtualPointer>();
        return pointer_->available()
            && runTool(
                   "swaymsg", {"seat", "-", "cursor", "set", QString::number(point.x()), QString::number(point.y())})
                   .exitCode
            == 0;
    }

    // The pointer drawn in, where there is one.
    void screenshot(const QString& path) override { runTool("grim", {"-c", path}); }

    std::chrono::milliseconds activationGrace() const override { return 0ms; }

private:
    // The windows of the tree under `node`: every container with a program.
    static void collect(const QJsonObject& node, std::vector<Window>& into)
    {
        if (node.contains("pid")) {
            const auto rect = node.value("rect").toObject();
            into.push_back(
                {node.value("name").toString(), node.value("app_id").toString(), node.value("pid").toInteger(),
                    QRect(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
                        rect.value("height").toInt()),
                    node.value("focused").toBool()});
        }
        for (const char* children : {"nodes", "floating_nodes"}) {
            for (const auto& child : node.value(children).toArray())
                collect(child.toObject(), into);
        }
    }

    std::unique_ptr<SwaySession> sway_;
    WaylandConnection connection_;
    wayland::UsKeyboard keymap_;
    wayland::VirtualKeyboard keyboard_;
    std::unique_ptr<VirtualPointer> pointer_;
    QLocalSocket ipc_;
    sway::MessageReader reader_;
};

// KWin's window list as a task manager reads it, and keys through its fake
// input, which KWin takes as it takes a physical keyboard (global shortcuts
// included). On the session bus this process has: one bus, as on a desktop.
class Kwin final : public WaylandDesktop {
public:
    // On `own`, or without one on the KWin this process runs on already.
    explicit Kwin(std::unique_ptr<KwinSession> own)
        : kwin_(std::move(own))
        , watch_(connection_)
        , keys_(connection_)
    {
    }

    bool running() const { return (!kwin_ || kwin_->running()) && watch_.available() && keys_.available(); }

    QString name() const override { return "KWin"; }

    std::vector<Window> windows() override { return watch_.windows(); }

    void press(Keys keys) override
    {
        switch (keys) {
        case Keys::Shortcut:
            chord({evdev::leftCtrl, evdev::leftAlt, evdev::leftMeta, evdev::t});
            break;
        case Keys::SelectAll:
            chord({evdev::leftCtrl, evdev::a});
            break;
        case Keys::Copy:
            chord({evdev::leftCtrl, evdev::c});
            break;
        case Keys::Paste:
            chord({evdev::leftCtrl, evdev::v});
            break;
        case Keys::Save:
            chord({evdev::leftCtrl, evdev::s});
            break;
        case Keys::Escape:
            chord({evdev::escape});
            break;
        case Keys::Tab:
            chord({evdev::tab});
            break;
        case Keys::Space:
            chord({evdev::space});
            break;
        }
    }

    bool pointTo(QPoint point) override
    {
        keys_.pointerTo(point.x(), point.y());
        return true;
    }

    // KWin's screen is a window on an X display only when one was asked for.
    void screenshot(const QString& path) override
    {
        runTool("import", {"-display", qEnvironmentVariable("PARLIVO_KWIN_X11_DISPLAY"), "-window", "root", path});
    }

    std::chrono::milliseconds activationGrace() const override { return 2s; }

private:
    void chord(std::initializer_list<std::uint32_t> keys)
    {
        for (const auto key : keys)
            keys_.down(key);
        for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
            keys_.up(*key);
    }

    std::unique_ptr<KwinSession> kwin_;
    WaylandConnection connection_;
    KwinWindowWatch watch_;
    KwinKeys keys_;
};

std::unique_ptr<WaylandDesktop> started(
    const QString& name, std::unique_ptr<SwaySession> sway, std::unique_ptr<KwinSession> kwin)
{
    if (name == "sway") {
        auto desktop = std::make_unique<Sway>(std::move(sway));
        if (desktop->running())
            return desktop;
        std::fprintf(stderr, "no headless sway, or it lacks a virtual keyboard or its IPC\n");
    } else if (name == "kwin") {
        auto desktop = std::make_unique<Kwin>(std::move(kwin));
        if (desktop->running())
            return desktop;
        std::fprintf(stderr, "no headless KWin, or it withheld its window list or fake input\n");
    } else {
        std::fprintf(stderr, "no such compositor: %s (sway or kwin)\n", name.toLocal8Bit().constData());
    }
    return nullptr;
}

} // namespace

std::unique_ptr<WaylandDesktop> WaylandDesktop::start(const QString& name, const QStringList& gatedPrograms)
{
    if (name == "sway")
        return started(name, std::make_unique<SwaySession>(), nullptr);
    if (name == "kwin")
        return started(name, nullptr, std::make_unique<KwinSession>(KwinSession::Bus::Inherited, gatedPrograms));
    return started(name, nullptr, nullptr);
}

std::unique_ptr<WaylandDesktop> WaylandDesktop::on(const QString& name)
{
    return started(name, nullptr, nullptr);
}

} // namespace parlivo::test
