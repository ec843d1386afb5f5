// Feeds arbitrary clipboard values to the X text-target encoding. Input: one
// byte choosing the target that holds the value (the text targets, best
// first, then one that is no text), then the value's bytes. Checks that
// Latin-1 and UTF-8 convert into each other without loss, that the text
// offered for a value reads back as that value, and that the text read from
// an owner's target is what that target's encoding says.
#include "platform/x11/TextTargets.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

bool validUtf8(const std::string& s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > s.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace parlivo::x11;
    if (size < 1)
        return 0;
    const std::string value(reinterpret_cast<const char*>(data + 1), size - 1);

    // Every byte string is Latin-1, and comes back from its UTF-8 whole.
    const std::string utf8 = latin1ToUtf8(value);
    check(validUtf8(utf8));
    check(utf8ToLatin1(utf8) == value);
    // A UTF-8 text that fits Latin-1 comes back from it whole.
    if (const auto latin1 = utf8ToLatin1(value))
        check(latin1ToUtf8(*latin1) == value);

    // What we offer for a text: each target with the text in its encoding.
    const auto offered = plainTextEntries(value);
    bool hasString = false;
    for (const auto& [target, bytes] : offered) {
        if (target == latin1String) {
            hasString = true;
            check(latin1ToUtf8(bytes) == value);
        } else {
            check(bytes == value);
        }
    }
    check(hasString == utf8ToLatin1(value).has_value());
    check(textOf(parlivo::PasteboardItem{offered}) == value);

    // An owner's value under one target: read as that target's encoding says.
    const std::size_t choice = data[0] % (std::size(textTargets) + 1);
    const std::string target = choice < std::size(textTargets) ? std::string(textTargets[choice]) : "text/html";
    const auto text = textOf(parlivo::PasteboardItem{{{"image/png", "\x89PNG"}, {target, value}}});
    if (choice == std::size(textTargets))
        check(!text.has_value());
    else
        check(text == (target == latin1String ? utf8 : value));
    check(isContent(target));
    return 0;
}
