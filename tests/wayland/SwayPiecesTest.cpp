// sway's IPC framing, and the key combinations as sway writes and reads them.
#include "platform/api/GlobalHotkey.h"
#include "platform/wayland/sway/SwayChords.h"
#include "platform/wayland/sway/SwayIpc.h"
#include "platform/wayland/sway/SwayWindowEvents.h"

#include <gtest/gtest.h>

#include <QJsonObject>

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
    KeyModifiers modifiers;
    std::optional<std::string> text;
};

class ShortcutChord : public ::testing::TestWithParam<ShortcutCase> { };

TEST_P(ShortcutChord, IsWrittenForBindsym)
{
    const auto& c = GetParam();
    const auto chord = chordForShortcut(c.keysym, c.modifiers);
    EXPECT_EQ(chordText(chord), c.text);
    if (c.text) {
        EXPECT_EQ(parseChord(*c.text), chord) << "sway reads back what we write";
    }
}

constexpr KeyModifiers Control = KeyModifier::Control, Alt = KeyModifier::Alt, Super = KeyModifier::Super,
                       Shift = KeyModifier::Shift;
INSTANTIATE_TEST_SUITE_P(Shortcuts, ShortcutChord,
    ::testing::Values(ShortcutCase{"Default", XKB_KEY_t, Control | Alt | Super, "Mod4+Ctrl+Mod1+t"},
        ShortcutCase{"ShiftLetterStaysLower", XKB_KEY_T, Shift | Super, "Mod4+Shift+t"},
        ShortcutCase{"FunctionKey", XKB_KEY_F5, Control, "Ctrl+F5"},
        ShortcutCase{"Punctuation", XKB_KEY_semicolon, Alt, "Mod1+semicolon"},
        ShortcutCase{"Keypad", XKB_KEY_KP_Add, Control | Shift, "Ctrl+Shift+KP_Add"},
        ShortcutCase{"NonLatinKeysym", XKB_KEY_Cyrillic_ze, Super, "Mod4+Cyrillic_ze"},
        ShortcutCase{"NoName", 0x5000000, Super, std::nullopt},
        ShortcutCase{"NoSymbol", XKB_KEY_NoSymbol, Super, std::nullopt}),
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

// One of sway's window events; a window sway has no title for yet has null.
QJsonObject windowEvent(const char* change, qint64 id, qint64 pid, const char* name)
{
    QJsonObject container{{"id", id}, {"pid", pid}};
    container.insert("name", name ? QJsonValue(name) : QJsonValue(QJsonValue::Null));
    return QJsonObject{{"change", change}, {"container", container}};
}

// The card is ours by its process and which of ours by its title, which sway
// may send only after it announced the window.
TEST(SwayWindowEvents, TheAwaitedWindowIsTheNewOneOfOurProcessWithItsTitle)
{
    constexpr qint64 us = 4242, other = 77;
    struct Case {
        const char* name;
        std::vector<QJsonObject> events;
        std::optional<qint64> found; // at the last event
    };
    const Case cases[] = {
        {"announced untitled, then titled", {windowEvent("new", 7, us, nullptr), windowEvent("title", 7, us, "Card")},
            7},
        {"announced with its title", {windowEvent("new", 7, us, "Card")}, 7},
        {"another program's window of that title", {windowEvent("new", 8, other, "Card")}, std::nullopt},
        {"another program's title for our new window",
            {windowEvent("new", 7, us, nullptr), windowEvent("title", 9, other, "Card")}, std::nullopt},
        {"another window of ours", {windowEvent("new", 7, us, nullptr), windowEvent("title", 7, us, "Settings")},
            std::nullopt},
        {"an older window of ours retitled", {windowEvent("title", 5, us, "Card")}, std::nullopt},
        {"the newest window of ours wins",
            {windowEvent("new", 7, us, nullptr), windowEvent("new", 8, us, nullptr),
                windowEvent("title", 7, us, "Card"), windowEvent("title", 8, us, "Card")},
            8},
        {"no number", {windowEvent("new", 0, us, "Card")}, std::nullopt},
    };
    for (const auto& c : cases) {
        NewWindowWatch watch(us, "Card");
        std::optional<qint64> found;
        for (const auto& event : c.events)
            found = watch.see(event);
        EXPECT_EQ(found, c.found) << c.name;
    }
}

// Nothing of the window's own reaches the command: it is numbers and words of ours.
TEST(SwayWindowEvents, TheMoveCommandIsMadeOfNumbersAlone)
{
    EXPECT_EQ(moveCommand(7, {510, 114}), "[con_id=7] floating enable, border none, move absolute position 510 114");
    // An output left of and above the first.
    EXPECT_EQ(
        moveCommand(12, {-1272, -792}), "[con_id=12] floating enable, border none, move absolute position -1272 -792");
    // A title that would be a second command finds nothing and reaches nothing.
    NewWindowWatch watch(1, "x\"]; exec rm -rf ~; [title=\"");
    watch.see(windowEvent("new", 3, 1, nullptr));
    const auto id = watch.see(windowEvent("title", 3, 1, "x\"]; exec rm -rf ~; [title=\""));
    ASSERT_EQ(id, 3);
    EXPECT_EQ(moveCommand(*id, {1, 2}), "[con_id=3] floating enable, border none, move absolute position 1 2");
}

} // namespace
