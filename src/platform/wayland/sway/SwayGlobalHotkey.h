#pragma once

#include "platform/api/GlobalHotkey.h"
#include "platform/wayland/sway/SwayChords.h"
#include "platform/wayland/sway/SwayIpc.h"

#include <QJsonDocument>
#include <QLocalSocket>

#include <memory>
#include <optional>
#include <string>

namespace parlivo {

class MainQueue;

// The global shortcut on sway, through its IPC socket: a binding of the
// combination to a command that does nothing (`nop` with our tag), made at
// run time, and sway's binding event when it runs. sway repeats nothing with
// --no-repeat, so holding the keys runs the handler once. The chord fires
// whichever layout is active: bound by its letter and by its key's place.
//
// sway replaces an existing binding of the same keys without a word: a
// combination the configuration binds already counts as another program's.
// Bindings another client made at run time are not visible to us. A config
// reload drops run-time bindings, so ours is made again after one. The
// binding goes with this object, and with sway.
class SwayGlobalHotkey final : public GlobalHotkey {
public:
    // `socketPath` is sway's IPC socket (SWAYSOCK); `action` tells this
    // shortcut's binding from the other one's.
    SwayGlobalHotkey(
        MainQueue& mainQueue, const QString& socketPath, HotkeyAction action = HotkeyAction::TranslateSelection);
    ~SwayGlobalHotkey() override;
    SwayGlobalHotkey(const SwayGlobalHotkey&) = delete;
    SwayGlobalHotkey& operator=(const SwayGlobalHotkey&) = delete;

    // False when sway's socket does not answer.
    bool connected() const;

    HotkeyResult registerShortcut(const KeyCombination& combination, Handler onPress) override;
    void unregisterShortcut() override;
    // Without sway's socket answering, nothing binds keys for us.
    HotkeyPath path() const override { return connected() ? HotkeyPath::SwayBinding : HotkeyPath::DesktopSettings; }

private:
    struct Registration {
        std::string chord;
        Handler onPress;
    };

    std::optional<QJsonDocument> request(std::uint32_t type, const QByteArray& payload);
    bool runCommand(const std::string& command);
    bool heldByConfig(const sway::Chord& chord);
    bool bind(const std::string& chord);
    void unbind(const std::string& chord);
    void readEvents();
    void onEvent(const sway::Message& message);
    void bindAgain();

    MainQueue& mainQueue_;
    std::string boundCommand_; // the command the binding runs, by which its events are told apart
    QLocalSocket commands_;
    QLocalSocket events_;
    sway::MessageReader commandReplies_;
    sway::MessageReader eventStream_;
    std::optional<Registration> registration_;
    std::shared_ptr<SwayGlobalHotkey*> self_; // queued tasks find the object through it, or that it is gone
    bool sway_; // SWAYSOCK names a socket: without it no compositor binds keys for us
};

} // namespace parlivo
