// The Wayland clipboard against real clients on a headless sway or KWin: wl-copy and
// wl-paste (wl-clipboard), and a small owner of our own for several types at
// once and for an owner that never answers. One sway for the whole program.
#include "platform/wayland/common/DataControlPasteboard.h"
#include "platform/wayland/common/WaylandConnection.h"

#include "CompositorTestMain.h"
#include "KwinSession.h"
#include "SwaySession.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

using parlivo::DataControlPasteboard;
using parlivo::PasteboardItem;
using parlivo::WaylandConnection;
using namespace parlivo::test;
using namespace std::chrono_literals;

namespace {

using Content = std::vector<std::pair<std::string, std::string>>;

WaylandConnection* connection = nullptr;

// The clipboard as wl-paste sees it: each type with its bytes, in the
// owner's order; empty when there is no selection.
Content seenByWlPaste()
{
    const auto listed = runTool("wl-paste", {"--list-types"});
    if (listed.exitCode != 0)
        return {};
    Content content;
    for (const auto& type : QString::fromUtf8(listed.out).split('\n', Qt::SkipEmptyParts)) {
        const auto bytes = runTool("wl-paste", {"--no-newline", "--type", type});
        content.emplace_back(type.toStdString(), bytes.out.toStdString());
    }
    return content;
}

// Equal content, or a short account of the first difference: the bytes of a
// 5 MB type are no reading matter.
::testing::AssertionResult sameContent(const Content& actual, const Content& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " types instead of " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const auto& [type, bytes] = actual[i];
        if (type != expected[i].first)
            return ::testing::AssertionFailure() << "type " << i << " is " << type << ", not " << expected[i].first;
        if (bytes == expected[i].second)
            continue;
        const auto differs
            = std::mismatch(bytes.begin(), bytes.end(), expected[i].second.begin(), expected[i].second.end());
        return ::testing::AssertionFailure()
            << type << ": " << bytes.size() << " bytes instead of " << expected[i].second.size()
            << ", first difference at " << (differs.first - bytes.begin());
    }
    return ::testing::AssertionSuccess();
}

bool clipboardIsEmpty()
{
    // KWin tells a new client nothing while there is no selection, and
    // wl-paste waits for it: a full clipboard answers at once.
    return runTool("wl-paste", {"--list-types"}, {}, 1s).exitCode != 0;
}

std::string randomBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    auto* generator = QRandomGenerator::global();
    for (auto& byte : bytes)
        byte = static_cast<char>(generator->bounded(256));
    return bytes;
}

// Another program owning the clipboard with exactly `content`, until
// someone takes it or the test ends.
class PeerOwner {
public:
    // `answer`: "--silent" or "--late", "MS", as the peer takes them.
    explicit PeerOwner(const Content& content, const QStringList& answer = {})
    {
        QStringList arguments = answer;
        for (std::size_t i = 0; i < content.size(); ++i) {
            const QString path = files_.filePath(QString::number(i));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(content[i].second.data(), static_cast<qint64>(content[i].second.size()));
            arguments << QString::fromStdString(content[i].first) << path;
        }
        process_.start(PARLIVO_WAYLAND_CLIPBOARD_PEER, arguments);
        ready_ = process_.waitForStarted(5000)
            && spinUntil([&] { return process_.canReadLine() || process_.waitForReadyRead(1); }, 5s)
            && process_.readLine().trimmed() == "ready";
    }
    ~PeerOwner()
    {
        process_.kill();
        process_.waitForFinished(2000);
    }
    bool ready() const { return ready_; }
    bool running() { return process_.state() != QProcess::NotRunning; }

private:
    QTemporaryDir files_;
    QProcess process_;
    bool ready_ = false;
};

void ownWithWlCopy(const QString& type, const std::string& bytes)
{
    ASSERT_EQ(runTool("wl-copy", {"--type", type}, QByteArray::fromStdString(bytes)).exitCode, 0);
}

class DataControlPasteboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(connection && connection->connected());
        pasteboard = std::make_unique<DataControlPasteboard>(*connection);
        ASSERT_TRUE(pasteboard->available());
        pasteboard->clearContents();
    }

    std::unique_ptr<DataControlPasteboard> pasteboard;
};

struct MatrixCase {
    const char* name;
    Content content;
};

class ClipboardMatrix : public DataControlPasteboardTest, public ::testing::WithParamInterface<MatrixCase> { };

// A snapshot holds every type byte for byte, and writing it back gives the
// next reader exactly what the owner had offered.
TEST_P(ClipboardMatrix, SnapshotAndRestoreAreByteExact)
{
    const Content& content = GetParam().content;
    const auto before = pasteboard->changeCount();
    PeerOwner owner(content);
    ASSERT_TRUE(owner.ready());
    // The selection event arrives in its own time; the count moves with it.
    ASSERT_TRUE(spinUntil([&] { return pasteboard->changeCount() != before; }, 2s));

    const auto snapshot = pasteboard->pasteboardItems();
    ASSERT_TRUE(snapshot.has_value());
    ASSERT_EQ(snapshot->size(), 1u);
    EXPECT_TRUE(sameContent(snapshot->front().entries, content));

    pasteboard->clearContents();
    pasteboard->writeObjects(*snapshot);
    EXPECT_TRUE(spinUntil([&] { return !owner.running(); }, 2s)) << "the owner was not told it lost the selection";
    EXPECT_TRUE(sameContent(seenByWlPaste(), content));
}

INSTANTIATE_TEST_SUITE_P(Types, ClipboardMatrix,
    ::testing::Values(MatrixCase{"PlainText", {{"text/plain;charset=utf-8", "Guten Morgen, schöne Welt"}}},
        MatrixCase{"HtmlAndText", {{"text/html", "<p>Guten <b>Morgen</b></p>"}, {"text/plain", "Guten Morgen"}}},
        MatrixCase{"Png", {{"image/png", "\x89PNG\r\n\x1a\n" + randomBytes(40'000)}}},
        MatrixCase{"FiveMegabytes", {{"application/x-parlivo-test", randomBytes(std::size_t{5} * 1024 * 1024)}}},
        MatrixCase{"NulBytes", {{"text/plain", std::string("vor\0nach\0", 9)}}},
        MatrixCase{"EmptyType", {{"text/plain", ""}, {"text/html", "<br>"}}},
        // Qt's image beside renderings that may each hold another picture.
        MatrixCase{"EveryRendering",
            {{"application/x-qt-image", "qt " + randomBytes(2'000)},
                {"image/png", "\x89PNG\r\n\x1a\n" + randomBytes(3'000)},
                {"image/jpeg", "\xff\xd8\xff" + randomBytes(4'000)}, {"image/bmp", "BM" + randomBytes(5'000)}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DataControlPasteboardTest, AnEmptyClipboardStaysEmpty)
{
    ASSERT_EQ(runTool("wl-copy", {"--clear"}).exitCode, 0);
    const auto snapshot = pasteboard->pasteboardItems();
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_TRUE(snapshot->empty());
    pasteboard->setString("copied meanwhile");
    EXPECT_FALSE(clipboardIsEmpty());
    pasteboard->clearContents();
    pasteboard->writeObjects(*snapshot);
    EXPECT_TRUE(clipboardIsEmpty());
}

// The real tool as owner: wl-copy offers its text under several names.
TEST_F(DataControlPasteboardTest, ReadsWhatWlCopyOffers)
{
    ownWithWlCopy("text/plain", "aus wl-copy");
    ASSERT_TRUE(spinUntil([&] { return pasteboard->string() == "aus wl-copy"; }, 2s));
    ownWithWlCopy("image/png", "\x89PNG\r\n\x1a\nnot really");
    ASSERT_TRUE(spinUntil([&] { return !pasteboard->string(); }, 2s)) << "an image is no text";
    const auto snapshot = pasteboard->pasteboardItems();
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_EQ(snapshot->front().entries, (Content{{"image/png", "\x89PNG\r\n\x1a\nnot really"}}));
}

TEST_F(DataControlPasteboardTest, OurTextReachesOtherPrograms)
{
    pasteboard->setString("Übersetzung");
    const auto seen = runTool("wl-paste", {"--no-newline"});
    EXPECT_EQ(seen.exitCode, 0);
    EXPECT_EQ(seen.out.toStdString(), "Übersetzung");
    EXPECT_EQ(pasteboard->string(), "Übersetzung");
}

// A rich editor's copy is read with its HTML; ours offers both to others.
TEST_F(DataControlPasteboardTest, TextAndHtmlAreReadAndOfferedTogether)
{
    {
        PeerOwner rich(Content{{"text/html", "<b>fett</b>"}, {"text/plain;charset=utf-8", "fett"}});
        ASSERT_TRUE(rich.ready());
        const auto read = pasteboard->textWithHtml();
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->text, "fett");
        EXPECT_EQ(read->html, "<b>fett</b>");
    }
    ownWithWlCopy("text/plain", "schlicht");
    ASSERT_TRUE(spinUntil([&] { return pasteboard->string() == "schlicht"; }, 2s));
    const auto plain = pasteboard->textWithHtml();
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->text, "schlicht");
    EXPECT_EQ(plain->html, std::nullopt);

    pasteboard->setTextWithHtml("bold", "<b>bold</b>");
    const auto types = runTool("wl-paste", {"--list-types"}).out.split('\n');
    EXPECT_TRUE(types.contains("text/html")) << types.join(' ').toStdString();
    EXPECT_TRUE(types.contains("text/plain;charset=utf-8")) << types.join(' ').toStdString();
    EXPECT_EQ(runTool("wl-paste", {"--no-newline", "--type", "text/html"}).out.toStdString(), "<b>bold</b>");
    EXPECT_EQ(runTool("wl-paste", {"--no-newline", "--type", "text/plain"}).out.toStdString(), "bold");
}

// Reading our own content needs this thread to serve it at the same time.
TEST_F(DataControlPasteboardTest, ReadsItsOwnContentWithoutWaiting)
{
    const Content own{
        {"text/html", "<i>eigen</i>"}, {"application/octet-stream", randomBytes(std::size_t{3} * 1024 * 1024)}};
    pasteboard->writeObjects({PasteboardItem{own}});
    QElapsedTimer clock;
    clock.start();
    const auto snapshot = pasteboard->pasteboardItems();
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_LT(clock.elapsed(), 400);
    EXPECT_TRUE(sameContent(snapshot->front().entries, own));
}

TEST_F(DataControlPasteboardTest, EveryWriteMovesTheChangeCount)
{
    int told = 0;
    pasteboard->whenChanged([&told] { ++told; });
    auto count = pasteboard->changeCount();
    pasteboard->setString("eins");
    EXPECT_NE(pasteboard->changeCount(), count) << "our own write";
    count = pasteboard->changeCount();
    pasteboard->setString("eins");
    EXPECT_NE(pasteboard->changeCount(), count) << "the same text again";
    count = pasteboard->changeCount();
    pasteboard->clearContents();
    EXPECT_NE(pasteboard->changeCount(), count) << "clearing";
    count = pasteboard->changeCount();
    ownWithWlCopy("text/plain", "zwei");
    EXPECT_TRUE(spinUntil([&] { return pasteboard->changeCount() != count; }, 2s)) << "another program";
    EXPECT_EQ(told, 4) << "every change is told as it comes";
    pasteboard->whenChanged(nullptr);
}

TEST_F(DataControlPasteboardTest, OnlyOurOwnContentGoesWithUs)
{
    pasteboard->setString("unser");
    EXPECT_FALSE(pasteboard->keepAfterExit());
    ownWithWlCopy("text/plain", "fremd");
    EXPECT_TRUE(spinUntil([&] { return pasteboard->keepAfterExit(); }, 2s));

    // What the answer says: ours is gone with us, with nobody to take it.
    pasteboard->setString("unser");
    ASSERT_EQ(runTool("wl-paste", {"--no-newline"}).out, "unser");
    pasteboard.reset();
    EXPECT_TRUE(spinUntil([] { return runTool("wl-paste", {"--no-newline"}).exitCode != 0; }, 2s))
        << "the clipboard kept our content after we were gone";
}

// An owner that takes every request and never answers costs the bound once,
// not once per type, gives no snapshot, and keeps its clipboard.
TEST_F(DataControlPasteboardTest, ASilentOwnerCostsTheBoundAndKeepsTheClipboard)
{
    const Content content{{"text/plain", "a"}, {"text/html", "b"}, {"image/png", "c"}};
    const auto before = pasteboard->changeCount();
    PeerOwner owner(content, {"--silent"});
    ASSERT_TRUE(owner.ready());
    ASSERT_TRUE(spinUntil([&] { return pasteboard->changeCount() != before; }, 2s));
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(pasteboard->pasteboardItems().has_value());
    EXPECT_LT(clock.elapsed(), 650);
    EXPECT_GE(clock.elapsed(), 450);
    EXPECT_TRUE(owner.running());
    const auto listed = runTool("wl-paste", {"--list-types"});
    EXPECT_EQ(listed.out, "text/plain\ntext/html\nimage/png\n");
}

// The snapshot the capture takes waits for a late owner elsewhere: this
// thread keeps turning its event loop meanwhile.
TEST_F(DataControlPasteboardTest, ALateOwnerIsReadInFullWhileTheEventLoopRuns)
{
    const Content content{{"text/plain", "spät"}, {"text/html", "<b>spät</b>"}, {"image/png", randomBytes(60'000)}};
    pasteboard = std::make_unique<DataControlPasteboard>(*connection, 3s);
    const auto before = pasteboard->changeCount();
    PeerOwner owner(content, {"--late", "300"});
    ASSERT_TRUE(owner.ready());
    ASSERT_TRUE(spinUntil([&] { return pasteboard->changeCount() != before; }, 2s));

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
    });
    ticks.start(5);
    clock.start();
    std::optional<std::optional<std::vector<PasteboardItem>>> read;
    pasteboard->readItems([&](auto items) { read = std::move(items); });
    const bool answered = spinUntil([&] { return read.has_value(); }, 3s);
    longestGap = std::max(longestGap, clock.elapsed() - lastTick);
    ASSERT_TRUE(answered);
    ASSERT_TRUE(read->has_value()) << "a late owner within the bound is no incomplete clipboard";
    ASSERT_EQ((*read)->size(), 1u);
    EXPECT_TRUE(sameContent((*read)->front().entries, content));
    EXPECT_GE(clock.elapsed(), 850) << "the owner answers three requests 300 ms apart";
    EXPECT_LT(longestGap, 150) << "the event loop stood still for " << longestGap << " ms";
}

// Our own content (the last translation pasted) is served by this thread while
// the snapshot is read elsewhere.
TEST_F(DataControlPasteboardTest, ReadsItsOwnContentElsewhere)
{
    const Content own{{"text/plain;charset=utf-8", "Übersetzung"},
        {"application/octet-stream", randomBytes(std::size_t{3} * 1024 * 1024)}};
    pasteboard->writeObjects({PasteboardItem{own}});
    std::optional<std::optional<std::vector<PasteboardItem>>> read;
    pasteboard->readItems([&](auto items) { read = std::move(items); });
    ASSERT_TRUE(spinUntil([&] { return read.has_value(); }, 2s));
    ASSERT_TRUE(read->has_value());
    EXPECT_TRUE(sameContent((*read)->front().entries, own));
}

// An owner that never answers gives no snapshot from either read, within the bound.
TEST_F(DataControlPasteboardTest, ASilentOwnerGivesNoSnapshotElsewhereEither)
{
    const auto before = pasteboard->changeCount();
    PeerOwner owner({{"text/plain", "a"}, {"image/jpeg", "b"}}, {"--silent"});
    ASSERT_TRUE(owner.ready());
    ASSERT_TRUE(spinUntil([&] { return pasteboard->changeCount() != before; }, 2s));
    std::optional<std::optional<std::vector<PasteboardItem>>> read;
    QElapsedTimer clock;
    clock.start();
    pasteboard->readItems([&](auto items) { read = std::move(items); });
    ASSERT_TRUE(spinUntil([&] { return read.has_value(); }, 2s));
    EXPECT_FALSE(read->has_value());
    EXPECT_GE(clock.elapsed(), 450);
    EXPECT_TRUE(owner.running()) << "the owner lost its clipboard";
}

TEST_F(DataControlPasteboardTest, ReadsThePrimarySelection)
{
    // KWin 5.27 carries no primary selection over data-control: wl-copy says
    // so and gives up.
    if (runningKwin())
        GTEST_SKIP() << "KWin has no primary selection over data-control";
    ASSERT_EQ(runTool("wl-copy", {"--primary"}, "hervorgehoben").exitCode, 0);
    EXPECT_TRUE(spinUntil([&] { return pasteboard->primaryText() == "hervorgehoben"; }, 2s));
    EXPECT_NE(pasteboard->string(), "hervorgehoben") << "the clipboard is another selection";
}

} // namespace

// sway's unless the test entry names KWin.
CompositorTests parlivo::test::compositorTests(int, char**)
{
    static std::unique_ptr<WaylandConnection> wayland;
    return {.compositor = "sway",
        .setUp =
            [] {
                wayland = std::make_unique<WaylandConnection>();
                connection = wayland.get();
                return QString();
            },
        .tearDown = [] { wayland.reset(); }};
}
