// sway's IPC framing, and the key combinations as sway writes and reads them.
#include "platform/GlobalHotkey.h"
#include "platform/wayland/SwayChords.h"
#include "platform/wayland/SwayIpc.h"

#include <gtest/gtest.h>

#include <xkbcommon/xkbcommon-keysyms.h>

using namespace parlivo;
using namespace parlivo::sway;

namespace {

TEST(SwayIpcFraming, AMessageIsMagicLengthTypeAndPayload)
{
    const QByteArray encoded = encodeMessage(MessageType::RunCommand, "nop");
    ASSERT_EQ(encoded.size(), 6 + 4 + 4 + 3);
    EXPECT_EQ(encoded.left(6), "i3-ipc");
    const std::uint32_t length = 3, type = 0;
    EXPECT_EQ(encoded.mid(6, 4), QByteArray(reinterpret_cast<const char*>(&length), 4));
    EXPECT_EQ(encoded.mid(10, 4), QByteArray(reinterpret_cast<const char*>(&type), 4));
    EXPECT_EQ(encoded.mid(14), "nop");
}

// However the stream is cut, the same messages come out in order.
TEST(SwayIpcFraming, TheReaderJoinsPiecesAndSplitsRuns)
{
    const Message first{MessageType::BindingEvent, R"({"change":"run"})"};
    const Message second{MessageType::GetConfig, ""};
    const Message third{MessageType::WorkspaceEvent, QByteArray(70'000, 'x')};
    const QByteArray stream = encodeMessage(first.type, first.payload) + encodeMessage(second.type, second.payload)
        + encodeMessage(third.type, third.payload);
    for (const qsizetype piece : {qsizetype(1), qsizetype(5), qsizetype(14), qsizetype(4096), stream.size()}) {
        MessageReader reader;
        std::vector<Message> read;
        for (qsizetype at = 0; at < stream.size(); at += piece) {
            reader.feed(stream.mid(at, piece));
            while (auto message = reader.next())
                read.push_back(*message);
        }
        EXPECT_EQ(read, (std::vector<Message>{first, second, third})) << "pieces of " << piece;
        EXPECT_FALSE(reader.broken());
    }
}

TEST(SwayIpcFraming, AStreamThatIsNoFramingStopsTheReader)
{
    MessageReader reader;
    reader.feed("HTTP/1.1 400 Bad Request\r\n\r\n");
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());
    reader.feed(encodeMessage(MessageType::RunCommand, "[]"));
    EXPECT_FALSE(reader.next()) << "nothing after garbage can be trusted";
}

struct ShortcutCase {
    const char* name;
    std::uint32_t keysym;
    std::uint32_t hotkeyModifiers;
    std::optional<std::string> text;
};

class ShortcutChord : public ::testing::TestWithParam<ShortcutCase> { };

TEST_P(ShortcutChord, IsWrittenForBindsym)
{
    const auto& c = GetParam();
    const auto chord = chordForHotkey(c.keysym, c.hotkeyModifiers);
    EXPECT_EQ(chordText(chord), c.text);
    if (c.text) {
        EXPECT_EQ(parseChord(*c.text), chord) << "sway reads back what we write";
    }
}

using HotkeyModifier::Command, HotkeyModifier::Control, HotkeyModifier::Option, HotkeyModifier::Shift;
INSTANTIATE_TEST_SUITE_P(Shortcuts, ShortcutChord,
    ::testing::Values(ShortcutCase{"Default", XKB_KEY_t, Control | Option | Command, "Mod4+Ctrl+Mod1+t"},
        ShortcutCase{"ShiftLetterStaysLower", XKB_KEY_T, Shift | Command, "Mod4+Shift+t"},
        ShortcutCase{"FunctionKey", XKB_KEY_F5, Control, "Ctrl+F5"},
        ShortcutCase{"Punctuation", XKB_KEY_semicolon, Option, "Mod1+semicolon"},
        ShortcutCase{"Keypad", XKB_KEY_KP_Add, Control | Shift, "Ctrl+Shift+KP_Add"},
        ShortcutCase{"NonLatinKeysym", XKB_KEY_Cyrillic_ze, Command, "Mod4+Cyrillic_ze"},
        ShortcutCase{"NoName", 0x5000000, Command, std::nullopt},
        ShortcutCase{"NoSymbol", XKB_KEY_NoSymbol, Command, std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct ParseCase {
    const char* text;
    std::optional<Chord> chord;
};

class ConfigChord : public ::testing::TestWithParam<ParseCase> { };

TEST_P(ConfigChord, ReadsAsSwayDoes)
{
    EXPECT_EQ(parseChord(GetParam().text), GetParam().chord);
}

INSTANTIATE_TEST_SUITE_P(Texts, ConfigChord,
    ::testing::Values(ParseCase{"Mod4+t", Chord{Modifier::Mod4, XKB_KEY_t}},
        ParseCase{"super+ctrl+ALT+T", Chord{Modifier::Mod4 | Modifier::Control | Modifier::Mod1, XKB_KEY_t}},
        ParseCase{"Control+Shift+Return", Chord{Modifier::Control | Modifier::Shift, XKB_KEY_Return}},
        ParseCase{"Mod1+Mod4+Ctrl+t", Chord{Modifier::Mod4 | Modifier::Control | Modifier::Mod1, XKB_KEY_t}},
        ParseCase{"XF86AudioMute", Chord{0, XKB_KEY_XF86AudioMute}}, ParseCase{"Mod4+button1", std::nullopt},
        ParseCase{"Mod4+", std::nullopt}, ParseCase{"Mod4+Shift", std::nullopt}, ParseCase{"a+b", std::nullopt},
        ParseCase{"", std::nullopt}),
    [](const auto& testCase) {
        std::string name;
        for (const char c : std::string(testCase.param.text))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name.empty() ? std::string("empty") : name + "_" + std::to_string(testCase.index);
    });

// The shape of sway's own default configuration, with what people add to it.
constexpr const char* config = R"(# Default config for sway
set $mod Mod4
set $modifier Mod1+Shift
set $term foot
set $left h

output HEADLESS-1 resolution 1280x800
    bindsym $mod+Return exec $term
    bindsym --to-code $mod+$left focus left
    # bindsym $mod+x exec commented-out
bindsym $modifier+q kill
bindsym --release --locked XF86AudioMute exec pactl set-sink-mute @DEFAULT_SINK@ toggle
bindsym $mod+Shift+e exec swaynag -t warning -m 'Exit?' \
    -B 'Yes' 'swaymsg exit'
bindsym {
    $mod+1 workspace number 1
    --no-repeat Ctrl+Mod1+Mod4+t exec translate
}
mode "resize" {
    bindsym $mod+r resize shrink width 10px
}
input type:keyboard {
    xkb_layout de
}
bindcode $mod+28 exec by-code
bindsym $mod+button3 floating toggle
)";

TEST(BoundChords, AreTheDefaultModesBindsymKeys)
{
    using Modifier::Mod1, Modifier::Mod4;
    const std::vector<Chord> expected{
        Chord{Mod4, XKB_KEY_Return},
        Chord{Mod4, XKB_KEY_h},
        Chord{Mod1 | Modifier::Shift, XKB_KEY_q},
        Chord{0, XKB_KEY_XF86AudioMute},
        Chord{Mod4 | Modifier::Shift, XKB_KEY_e},
        Chord{Mod4, XKB_KEY_1},
        Chord{Modifier::Control | Mod1 | Mod4, XKB_KEY_t},
    };
    EXPECT_EQ(boundChords(config), expected);
}

TEST(BoundChords, NothingInAnEmptyOrBrokenConfig)
{
    EXPECT_TRUE(boundChords("").empty());
    EXPECT_TRUE(boundChords("}\n}\nbindsym\n{\n").empty());
}

} // namespace
