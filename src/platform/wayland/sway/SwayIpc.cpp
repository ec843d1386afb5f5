#include "platform/wayland/sway/SwayIpc.h"

#include <cstring>

namespace parlivo::sway {

namespace {

constexpr char magic[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr qsizetype headerSize = sizeof magic + 2 * sizeof(std::uint32_t);
// sway's own replies (a whole tree) stay far below this.
constexpr std::uint32_t largestPayload = 64 * 1024 * 1024;

void appendWord(QByteArray& out, std::uint32_t word)
{
    char bytes[sizeof word];
    std::memcpy(bytes, &word, sizeof word);
    out.append(bytes, sizeof bytes);
}

std::uint32_t wordAt(const QByteArray& bytes, qsizetype offset)
{
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.constData() + offset, sizeof word);
    return word;
}

} // namespace

QByteArray encodeMessage(std::uint32_t type, const QByteArray& payload)
{
    QByteArray out(magic, sizeof magic);
    appendWord(out, static_cast<std::uint32_t>(payload.size()));
    appendWord(out, type);
    out.append(payload);
    return out;
}

void MessageReader::feed(const QByteArray& bytes)
{
    if (!broken_)
        buffer_.append(bytes);
}

std::optional<Message> MessageReader::next()
{
    if (broken_ || buffer_.size() < headerSize)
        return std::nullopt;
    if (std::memcmp(buffer_.constData(), magic, sizeof magic) != 0) {
        broken_ = true;
        buffer_.clear();
        return std::nullopt;
    }
    const std::uint32_t length = wordAt(buffer_, sizeof magic);
    if (length > largestPayload) {
        broken_ = true;
        buffer_.clear();
        return std::nullopt;
    }
    if (buffer_.size() < headerSize + static_cast<qsizetype>(length))
        return std::nullopt;
    Message message{wordAt(buffer_, sizeof magic + sizeof length), buffer_.mid(headerSize, length)};
    buffer_.remove(0, headerSize + static_cast<qsizetype>(length));
    return message;
}

} // namespace parlivo::sway
