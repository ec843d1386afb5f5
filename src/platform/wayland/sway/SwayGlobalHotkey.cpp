#include "platform/wayland/sway/SwayGlobalHotkey.h"

#include "platform/api/Log.h"
#include "platform/api/MainQueue.h"
#include "platform/keys/ShortcutKeysyms.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace parlivo {

namespace {

// sway answers within a millisecond; this only bounds a hung compositor.
constexpr int replyLimitMs = 1000;
// The command a binding runs, which does nothing: its events tell the shortcut apart.
std::string boundCommandFor(HotkeyAction action)
{
    return action == HotkeyAction::TranslateArea ? "nop parlivo-translate-area" : "nop parlivo-translate-selection";
}
// Each chord is bound twice: by the letter it types, which fires in every
// layout that has the letter wherever the key is (German Z, French A), and by
// the place of the key (--to-code, as sway's keymap for translation has it),
// which fires when the active layout types no Latin letter there (Russian,
// Greek). sway runs one binding for a press, never both.
constexpr const char* bindingKinds[] = {"--no-repeat ", "--no-repeat --to-code "};

} // namespace

SwayGlobalHotkey::SwayGlobalHotkey(MainQueue& mainQueue, const QString& socketPath, HotkeyAction action)
    : mainQueue_(mainQueue)
    , boundCommand_(boundCommandFor(action))
    , self_(std::make_shared<SwayGlobalHotkey*>(this))
    , sway_(!socketPath.isEmpty())
{
    if (socketPath.isEmpty()) {
        qCInfo(lcHotkey) << "not sway: this compositor offers programs no global shortcut";
        return;
    }
    commands_.connectToServer(socketPath);
    events_.connectToServer(socketPath);
    if (!commands_.waitForConnected(replyLimitMs) || !events_.waitForConnected(replyLimitMs)) {
        qCWarning(lcHotkey) << "sway's IPC socket does not answer:" << socketPath;
        return;
    }
    QObject::connect(&events_, &QLocalSocket::readyRead, &events_, [this] { readEvents(); });
    events_.write(sway::encodeMessage(sway::MessageType::Subscribe, R"(["binding","workspace"])"));
    events_.flush();
}

SwayGlobalHotkey::~SwayGlobalHotkey()
{
    unregisterShortcut();
    *self_ = nullptr;
}

bool SwayGlobalHotkey::connected() const
{
    return commands_.state() == QLocalSocket::ConnectedState && events_.state() == QLocalSocket::ConnectedState;
}

std::optional<QJsonDocument> SwayGlobalHotkey::request(std::uint32_t type, const QByteArray& payload)
{
    if (commands_.state() != QLocalSocket::ConnectedState)
        return std::nullopt;
    commands_.write(sway::encodeMessage(type, payload));
    commands_.flush();
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (auto reply = commandReplies_.next()) {
            if (reply->type != type)
                continue;
            return QJsonDocument::fromJson(reply->payload);
        }
        const auto left = replyLimitMs - static_cast<int>(clock.elapsed());
        if (commandReplies_.broken() || left <= 0 || !commands_.waitForReadyRead(left)) {
            qCWarning(lcHotkey) << "sway did not answer an IPC request of type" << type;
            return std::nullopt;
        }
        commandReplies_.feed(commands_.readAll());
    }
}

bool SwayGlobalHotkey::runCommand(const std::string& command)
{
    const auto reply = request(sway::MessageType::RunCommand, QByteArray::fromStdString(command));
    if (!reply || !reply->isArray() || reply->array().isEmpty())
        return false;
    for (const auto& outcome : reply->array()) {
        if (!outcome.toObject().value("success").toBool()) {
            qCWarning(lcHotkey) << "sway refused" << QString::fromStdString(command) << ":"
                                << outcome.toObject().value("error").toString();
            return false;
        }
    }
    return true;
}

bool SwayGlobalHotkey::heldByConfig(const sway::Chord& chord)
{
    const auto reply = request(sway::MessageType::GetConfig, {});
    if (!reply)
        return false;
    const auto config = reply->object().value("config").toString().toStdString();
    const auto bound = sway::boundChords(config);
    return std::find(bound.begin(), bound.end(), chord) != bound.end();
}

HotkeyResult SwayGlobalHotkey::registerShortcut(const KeyCombination& combination, Handler onPress)
{
    unregisterShortcut();
    // No sway to ask: this compositor has no way to bind a key for us.
    if (!sway_)
        return HotkeyRefusal::NotOffered;
    const auto chord = sway::chordForShortcut(x11::keysymNamed(combination.key), combination.modifiers);
    const auto text = sway::chordText(chord);
    if (!text) {
        qCWarning(lcHotkey) << "The key" << combination.key.c_str() << "has no name sway could bind";
        return HotkeyRefusal::NoSuchKey;
    }
    if (heldByConfig(chord)) {
        qCWarning(lcHotkey) << "sway's configuration binds" << QString::fromStdString(*text) << "already";
        return HotkeyRefusal::HeldElsewhere;
    }
    if (!bind(*text))
        return HotkeyRefusal::NoDisplay;
    registration_ = Registration{*text, std::move(onPress)};
    return {};
}

bool SwayGlobalHotkey::bind(const std::string& chord)
{
    for (const auto* kind : bindingKinds) {
        if (!runCommand(std::string("bindsym ") + kind + chord + " " + boundCommand_)) {
            unbind(chord);
            return false;
        }
    }
    return true;
}

void SwayGlobalHotkey::unbind(const std::string& chord)
{
    for (const auto* kind : bindingKinds)
        runCommand(std::string("unbindsym ") + kind + chord);
}

void SwayGlobalHotkey::unregisterShortcut()
{
    if (!registration_)
        return;
    unbind(registration_->chord);
    registration_.reset();
}

void SwayGlobalHotkey::readEvents()
{
    eventStream_.feed(events_.readAll());
    while (auto message = eventStream_.next())
        onEvent(*message);
    if (eventStream_.broken())
        qCWarning(lcHotkey) << "sway's event stream is no i3 framing; shortcut events lost";
}

void SwayGlobalHotkey::onEvent(const sway::Message& message)
{
    const auto event = QJsonDocument::fromJson(message.payload).object();
    const auto change = event.value("change").toString();
    if (message.type == sway::MessageType::BindingEvent && change == "run"
        && event.value("binding").toObject().value("command").toString().toStdString() == boundCommand_) {
        // Work happens on the main queue, never inside the socket's signal.
        mainQueue_.async([self = std::weak_ptr(self_)] {
            const auto alive = self.lock();
            if (!alive || !*alive || !(*alive)->registration_)
                return;
            const auto onPress = (*alive)->registration_->onPress;
            if (onPress)
                onPress();
        });
    } else if (message.type == sway::MessageType::WorkspaceEvent && change == "reload") {
        mainQueue_.async([self = std::weak_ptr(self_)] {
            if (const auto alive = self.lock(); alive && *alive)
                (*alive)->bindAgain();
        });
    }
}

void SwayGlobalHotkey::bindAgain()
{
    if (!registration_)
        return;
    const auto chord = sway::parseChord(registration_->chord);
    if (!chord || heldByConfig(*chord)) {
        qCWarning(lcHotkey) << "After sway's reload its configuration binds"
                            << QString::fromStdString(registration_->chord) << "; the shortcut is gone";
        registration_.reset();
        return;
    }
    if (!bind(registration_->chord))
        registration_.reset();
}

} // namespace parlivo
