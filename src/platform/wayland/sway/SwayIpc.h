#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace parlivo::sway {

// sway's IPC speaks i3's framing: the magic "i3-ipc", the payload's length and
// the message type, both 32-bit in the machine's byte order, then the JSON
// payload. Replies carry the type of their request; events have the top bit.
namespace MessageType {
inline constexpr std::uint32_t RunCommand = 0;
inline constexpr std::uint32_t Subscribe = 2;
inline constexpr std::uint32_t GetVersion = 7;
inline constexpr std::uint32_t GetConfig = 9;
inline constexpr std::uint32_t WorkspaceEvent = 0x80000000;
inline constexpr std::uint32_t WindowEvent = 0x80000003;
inline constexpr std::uint32_t BindingEvent = 0x80000005;
} // namespace MessageType

struct Message {
    std::uint32_t type = 0;
    QByteArray payload;

    bool operator==(const Message&) const = default;
};

QByteArray encodeMessage(std::uint32_t type, const QByteArray& payload);

// Cuts a byte stream into messages, however it arrives in pieces.
class MessageReader {
public:
    void feed(const QByteArray& bytes);

    // The next whole message; nothing until one is complete, and nothing ever
    // again once the stream carried something that is not i3 framing.
    std::optional<Message> next();

    bool broken() const { return broken_; }

private:
    QByteArray buffer_;
    bool broken_ = false;
};

} // namespace parlivo::sway
