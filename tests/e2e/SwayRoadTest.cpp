// The built program from the outside on a headless sway: a real Wayland
// editor (mousepad on GTK's Wayland backend), a real keyring holding a
// stand-in key, the DeepL stand-in over TLS. Keys are typed with wtype on a
// virtual keyboard; the program's windows are read off sway's tree, the
// clipboard with wl-paste, the editor's text from its saved file.
#include "StandinProcess.h"
#include "SwaySession.h"
#include "WaylandRoad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace std::chrono_literals;
using namespace parlivo::test;

namespace {

const QByteArray german = "Das Wetter ist heute schön und wir gehen im Park spazieren.";
const QString english = "The weather is nice today and we are going for a walk in the park.";
const QByteArray userClipboard = "what the user copied before";
constexpr int cardWidth = 460;

struct Node {
    QString name;
    QString appId;
    qint64 pid = 0;
    QRect rect;
    bool focused = false;
};

void collect(const QJsonObject& node, std::vector<Node>& into)
{
    if (node.contains("pid")) {
        const auto rect = node.value("rect").toObject();
        into.push_back({node.value("name").toString(), node.value("app_id").toString(), node.value("pid").toInteger(),
            QRect(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
                rect.value("height").toInt()),
            node.value("focused").toBool()});
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const auto& child : node.value(children).toArray())
            collect(child.toObject(), into);
    }
}

// The windows sway shows, with their programs.
std::vector<Node> windows()
{
    std::vector<Node> all;
    const auto tree = runTool("swaymsg", {"-t", "get_tree", "-r"});
    if (tree.exitCode == 0)
        collect(QJsonDocument::fromJson(tree.out).object(), all);
    return all;
}

std::optional<Node> findWindow(const std::function<bool(const Node&)>& wanted, std::chrono::milliseconds timeout)
{
    std::optional<Node> found;
    spinUntil(
        [&] {
            for (const auto& node : windows()) {
                if (wanted(node))
                    found = node;
            }
            return found.has_value();
        },
        timeout);
    return found;
}

bool type(const QStringList& arguments)
{
    return runTool("wtype", arguments).exitCode == 0;
}

bool pressShortcut()
{
    return type({"-M", "ctrl", "-M", "alt", "-M", "logo", "t", "-m", "logo", "-m", "alt", "-m", "ctrl"});
}

// Through a keyboard with a whole keymap: GTK takes no keys from wtype's.
bool pressWithControl(const QString& key)
{
    return runTool(PARLIVO_WAYLAND_KEYBOARD, {"Control_L", key}).exitCode == 0;
}

QByteArray clipboardText()
{
    return runTool("wl-paste", {"--no-newline"}).out;
}

class SwayRoad : public WaylandRoad {
protected:
    void openEditor()
    {
        startEditor(german);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(findWindow([](const Node& n) { return n.appId == "mousepad" && n.focused; }, 20s))
            << "mousepad showed no window";
        // GTK takes its first keys only once its window has settled.
        spinUntil([] { return false; }, 500ms);
        ASSERT_TRUE(pressWithControl("a"));
    }

    void startParlivo()
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("PARLIVO_DEEPL_FREE_HOST", QString::fromStdString(standin->host()));
        environment.insert("PARLIVO_DEEPL_PRO_HOST", QString::fromStdString(standin->host()));
        environment.insert("PARLIVO_CA_FILE", QString::fromStdString(standin->caFile()));
        environment.insert("NO_PROXY", "127.0.0.1,localhost");
        environment.insert("TMPDIR", home.path());
        environment.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(PARLIVO_PROGRAM, {});
        ASSERT_TRUE(program.waitForStarted(5000));
        // Its shortcut is bound within its start-up. Without a tray host on
        // the bus the program says so on a card, which has the keyboard:
        // the user closes it, and the editor has the keyboard again.
        if (waitForCard(3s)) {
            ASSERT_TRUE(runTool(PARLIVO_WAYLAND_KEYBOARD, {"Escape"}).exitCode == 0);
            ASSERT_TRUE(spinUntil([&] { return cardGone(); }, 3s)) << "Esc did not close the card";
        }
        ASSERT_TRUE(findWindow([](const Node& n) { return n.appId == "mousepad" && n.focused; }, 3s))
            << "the editor does not have the keyboard";
    }

    std::optional<Node> waitForCard(std::chrono::milliseconds timeout = 15s)
    {
        const qint64 pid = program.processId();
        return findWindow([pid](const Node& n) { return n.pid == pid && n.rect.width() == cardWidth; }, timeout);
    }

    bool cardGone()
    {
        const qint64 pid = program.processId();
        for (const auto& node : windows()) {
            if (node.pid == pid && node.rect.width() == cardWidth)
                return false;
        }
        return true;
    }

    QString savedEditorText()
    {
        pressWithControl("s");
        return editorFileOnceItHolds(english);
    }
};

TEST_F(SwayRoad, TheShortcutShowsTheTranslationAndLeavesTheClipboardAsItWas)
{
    openEditor();
    ASSERT_EQ(runTool("wl-copy", {}, userClipboard).exitCode, 0);
    startParlivo();
    ASSERT_TRUE(pressShortcut());
    const auto card = waitForCard();
    ASSERT_TRUE(card) << "no card";
    EXPECT_EQ(card->name, "German → English");
    EXPECT_TRUE(card->focused) << "the card does not have the keyboard";
    EXPECT_EQ(clipboardText(), userClipboard) << "the capture did not put the clipboard back";
    EXPECT_EQ(
        runTool("wl-paste", {"--list-types"}).out, "text/plain\ntext/plain;charset=utf-8\nTEXT\nSTRING\nUTF8_STRING\n")
        << "the restored clipboard offers other types than wl-copy did";

    if (const auto shots = qEnvironmentVariable("PARLIVO_SCREENSHOT_DIR"); !shots.isEmpty()) {
        spinUntil([] { return false; }, 300ms);
        runTool("grim", {shots + "/card-sway.png"});
    }

    // The card has the keyboard: its copy key is Copy.
    ASSERT_TRUE(pressWithControl("c"));
    EXPECT_TRUE(spinUntil([&] { return cardGone(); }, 3s));
    EXPECT_TRUE(spinUntil([] { return clipboardText() == english.toUtf8(); }, 3s)) << "Copy left no translation";
}

TEST_F(SwayRoad, ReplacePastesTheTranslationOverTheSelection)
{
    openEditor();
    startParlivo();
    ASSERT_TRUE(pressShortcut());
    ASSERT_TRUE(waitForCard()) << "no card";
    // The card has the keyboard: its paste key is Replace.
    ASSERT_TRUE(pressWithControl("v"));
    EXPECT_TRUE(spinUntil([&] { return cardGone(); }, 3s));
    ASSERT_TRUE(findWindow([](const Node& n) { return n.appId == "mousepad" && n.focused; }, 3s))
        << "the editor did not get the keyboard back";
    spinUntil([] { return false; }, 500ms);
    EXPECT_EQ(savedEditorText().trimmed(), english);
    EXPECT_EQ(clipboardText(), english.toUtf8()) << "the translation stays on the clipboard";
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    SwaySession sway;
    if (!sway.running()) {
        std::fprintf(stderr, "no headless sway\n");
        return 1;
    }
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
