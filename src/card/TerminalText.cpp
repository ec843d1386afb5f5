#include "card/TerminalText.h"

namespace parlivo {

namespace {

bool isLineBreak(std::string_view text, std::size_t at, std::size_t& length)
{
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\n' || byte == '\r' || byte == '\v' || byte == '\f') {
        length = 1;
        return true;
    }
    // U+0085 NEXT LINE, U+2028 LINE SEPARATOR, U+2029 PARAGRAPH SEPARATOR.
    if (text.substr(at, 2) == "\xc2\x85") {
        length = 2;
        return true;
    }
    if (text.substr(at, 3) == "\xe2\x80\xa8" || text.substr(at, 3) == "\xe2\x80\xa9") {
        length = 3;
        return true;
    }
    return false;
}

// The length of the control character at `at` (C0 but tab and line feed,
// DEL, C1 in UTF-8), or 0.
std::size_t controlLength(std::string_view text, std::size_t at)
{
    const auto byte = static_cast<unsigned char>(text[at]);
    if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7f)
        return 1;
    if (byte == 0xc2 && at + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if (next >= 0x80 && next <= 0x9f)
            return 2;
    }
    return 0;
}

} // namespace

std::string safeForTerminal(std::string_view text)
{
    // Trailing line breaks first, whatever their kind, with the spaces and
    // tabs between them.
    std::size_t end = text.size();
    for (;;) {
        std::size_t cut = end;
        while (cut > 0 && (text[cut - 1] == ' ' || text[cut - 1] == '\t'))
            --cut;
        std::size_t length = 0;
        bool found = false;
        for (const std::size_t width : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
            if (cut >= width && isLineBreak(text, cut - width, length) && length == width) {
                found = true;
                break;
            }
        }
        if (!found)
            break;
        end = cut - length;
    }
    std::string safe;
    safe.reserve(end);
    for (std::size_t at = 0; at < end;) {
        if (text.substr(at, 2) == "\r\n") {
            // A Windows line break is one line break.
            safe += '\n';
            at += 2;
        } else if (const auto control = controlLength(text, at)) {
            at += control;
        } else {
            safe += text[at++];
        }
    }
    return safe;
}

} // namespace parlivo
