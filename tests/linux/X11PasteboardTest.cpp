// The X11 clipboard against real X clients: xclip, a Qt program, mousepad,
// clipboard managers, and owners that never answer. Each test runs on a
// private desktop of its own (Xvfb + openbox + D-Bus).
#include "platform/x11/X11Pasteboard.h"
#include "ClipboardDump.h"
#include "Polling.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

using parlivo::PasteboardItem;
using parlivo::X11Pasteboard;
using Served = parlivo::test::ServedTarget;
using parlivo::test::spinFor;
using parlivo::test::spinUntil;
using namespace std::chrono_literals;

namespace {

using Content = std::vector<std::pair<std::string, std::string>>;

// Targets of the selection protocol itself: not clipboard content.
const QStringList protocolTargets{"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS"};

struct Outcome {
    int exitCode = -1;
    QByteArray out;
};

// Runs a program to its end while our event loop keeps serving the requests it makes.
Outcome run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, args);
    if (!spinUntil([&] { return p.state() == QProcess::NotRunning || p.waitForFinished(5); }, 20s)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput()};
}

std::optional<std::string> xclipRead(const QString& type)
{
    const Outcome o = run("xclip", {"-o", "-selection", "clipboard", "-t", type});
    if (o.exitCode != 0)
        return std::nullopt;
    return o.out.toStdString();
}

// The clipboard as another program sees it: each content target with its bytes,
// in the owner's order. Empty when nobody owns it.
Content readAsAnotherProgram()
{
    Content content;
    const auto targets = xclipRead("TARGETS");
    if (!targets)
        return content;
    for (const QString& type : QString::fromStdString(*targets).split('\n', Qt::SkipEmptyParts)) {
        if (protocolTargets.contains(type))
            continue;
        content.emplace_back(type.toStdString(), xclipRead(type).value_or("<unreadable>"));
    }
    return content;
}

// Whether a window owns CLIPBOARD_MANAGER.
bool managerRuns()
{
    return run(PARLIVO_CLIPBOARD_PEER, {"owner", "CLIPBOARD_MANAGER"}).out.trimmed().toUInt() != 0;
}

unsigned clipboardOwner()
{
    return run(PARLIVO_CLIPBOARD_PEER, {"owner"}).out.trimmed().toUInt();
}

// The clipboard's content targets as the peer reads them, in the owner's order.
std::vector<Served> servedToAnotherProgram()
{
    return parlivo::test::parseClipboardDump(run(PARLIVO_CLIPBOARD_PEER, {"dump"}).out);
}

// Compares type by type: a 5 MB mismatch printed whole helps nobody.
void expectSameContent(const Content& expected, const Content& actual)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].first, actual[i].first);
        EXPECT_TRUE(expected[i].second == actual[i].second)
            << expected[i].first << ": " << expected[i].second.size() << " bytes expected, " << actual[i].second.size()
            << " read";
    }
}

// A program started for the length of one test.
class Background {
public:
    // Waits for `readyLine` on its output when there is one.
    Background(const QString& program, const QStringList& args, const QByteArray& readyLine = {})
    {
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(program, args);
        process_.waitForStarted();
        if (!readyLine.isEmpty()) {
            ready_ = spinUntil(
                [&] {
                    process_.waitForReadyRead(5);
                    return process_.readAll().contains(readyLine);
                },
                10s);
        }
    }
    ~Background() { stop(); }
    bool ready() const { return ready_; }
    void stop()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

private:
    QProcess process_;
    bool ready_ = true;
};

QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(Qt::red);
    painter.drawEllipse(2, 2, width - 4, height - 4);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

std::string randomBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    auto* generator = QRandomGenerator::global();
    for (auto& b : bytes)
        b = static_cast<char>(generator->bounded(256));
    return bytes;
}

class ClipboardTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(pasteboard.connected());
        ASSERT_TRUE(dir.isValid());
    }

    QString file(const std::string& bytes)
    {
        QString path = dir.filePath(QString::number(files++));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes.data(), qint64(bytes.size()));
        return path;
    }

    // Waits for an owner change, seen the way a capture sees it: polling every 50 ms.
    bool waitForChange(std::int64_t before, std::chrono::milliseconds timeout = 5s)
    {
        return spinUntil(
            [&] {
                spinFor(50ms);
                return pasteboard.changeCount() != before;
            },
            timeout);
    }

    // xclip keeps owning the clipboard in the background until someone else takes it.
    void xclipWrite(const QString& type, const std::string& bytes)
    {
        const auto before = pasteboard.changeCount();
        ASSERT_EQ(run("xclip", {"-i", "-selection", "clipboard", "-t", type, file(bytes)}).exitCode, 0);
        ASSERT_TRUE(waitForChange(before)) << "xclip did not take the clipboard";
    }

    // A Qt program owning the clipboard with these types, until the test ends.
    void qtProgramCopies(const Content& content)
    {
        QStringList args;
        for (const auto& [type, bytes] : content)
            args << QString::fromStdString(type) << file(bytes);
        owners.push_back(std::make_unique<Background>(PARLIVO_QT_CLIPBOARD_OWNER, args, "ready"));
        ASSERT_TRUE(owners.back()->ready());
    }

    // mousepad editing a file that holds `text`, its window focused.
    void mousepadOpens(const QString& path, const std::string& text)
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text.data(), qint64(text.size()));
        f.close();
        owners.push_back(std::make_unique<Background>("mousepad", QStringList{"--disable-server", path}));
        const Outcome window = run("xdotool", {"search", "--sync", "--onlyvisible", "--class", "mousepad"});
        ASSERT_EQ(window.exitCode, 0) << "mousepad did not show a window";
        const QString id = QString::fromLatin1(window.out.split('\n').first());
        ASSERT_EQ(run("xdotool", {"windowactivate", "--sync", id}).exitCode, 0);
    }

    // mousepad with the text in a file, all of it selected and copied.
    void mousepadCopies(const std::string& text)
    {
        mousepadOpens(dir.filePath("notes.txt"), text);
        const auto before = pasteboard.changeCount();
        run("xdotool", {"key", "ctrl+a", "ctrl+c"});
        ASSERT_TRUE(waitForChange(before)) << "mousepad did not copy";
    }

    X11Pasteboard pasteboard;
    QTemporaryDir dir;
    int files = 0;
    std::vector<std::unique_ptr<Background>> owners;
};

// What the user had on the clipboard before a capture, and how it got there.
struct Preserved {
    const char* name;
    std::function<void(ClipboardTest&)> copy;
};

void PrintTo(const Preserved& c, std::ostream* os)
{
    *os << c.name;
}

const std::string someText = "Grüße, 世界 — “quoted”\r\nsecond line\twith a tab\n";

const Preserved preservedCases[] = {
    {"empty", [](ClipboardTest&) {}},
    {"utf8_text", [](ClipboardTest& t) { t.xclipWrite("UTF8_STRING", someText); }},
    {"plain_text_only", [](ClipboardTest& t) { t.xclipWrite("text/plain", someText); }},
    {"html_with_plain_text",
        [](ClipboardTest& t) {
            t.qtProgramCopies(
                {{"text/html", "<meta charset=\"utf-8\"><b>Grüße</b>, <i>世界</i>"}, {"text/plain", "Grüße, 世界"}});
        }},
    {"png_image", [](ClipboardTest& t) { t.xclipWrite("image/png", pngBytes(64, 48).toStdString()); }},
    {"uri_list",
        [](ClipboardTest& t) { t.xclipWrite("text/uri-list", "file:///tmp/a%20b.txt\r\nfile:///tmp/%C3%BC.txt\r\n"); }},
    {"gnome_copied_files",
        [](ClipboardTest& t) {
            t.xclipWrite("x-special/gnome-copied-files", "copy\nfile:///tmp/a%20b.txt\nfile:///tmp/c.txt");
        }},
    {"five_megabytes_from_xclip",
        [](ClipboardTest& t) { t.xclipWrite("application/octet-stream", randomBytes(std::size_t{5} * 1024 * 1024)); }},
    // Qt offers its text/plain as four targets.
    {"megabytes_in_several_types_from_qt",
        [](ClipboardTest& t) {
            t.qtProgramCopies({{"text/plain", std::string(std::size_t{1024} * 1024, 'x')},
                {"application/x-parlivo-test", randomBytes(std::size_t{1024} * 1024)}});
        }},
    {"mousepad_selection", [](ClipboardTest& t) { t.mousepadCopies(someText); }},
};

class Preservation : public ClipboardTest, public ::testing::WithParamInterface<Preserved> { };

// The capture's path: snapshot, the focused program copies, then the clipboard
// is emptied and the snapshot written back. Another program reading afterwards
// must get the bytes it got before, type for type.
TEST_P(Preservation, restoredClipboardReadsAsBefore)
{
    GetParam().copy(*this);
    const Content before = readAsAnotherProgram();
    const auto servedBefore = servedToAnotherProgram();

    QElapsedTimer clock;
    clock.start();
    const auto snapshot = pasteboard.pasteboardItems();
    const auto snapshotMs = clock.elapsed();
    ASSERT_TRUE(snapshot.has_value());
    if (before.empty()) {
        EXPECT_TRUE(snapshot->empty());
    } else {
        ASSERT_EQ(snapshot->size(), 1u);
        expectSameContent(before, snapshot->front().entries);
    }

    xclipWrite("UTF8_STRING", "the copied selection");
    EXPECT_EQ(pasteboard.string(), "the copied selection");

    clock.restart();
    pasteboard.clearContents();
    if (!snapshot->empty())
        pasteboard.writeObjects(*snapshot);
    const auto restoreMs = clock.elapsed();

    expectSameContent(before, readAsAnotherProgram());
    EXPECT_EQ(servedToAnotherProgram(), servedBefore);
    if (before.empty()) {
        EXPECT_EQ(clipboardOwner(), 0u);
    }
    std::printf("[ figures  ] snapshot %lld ms, restore %lld ms\n", static_cast<long long>(snapshotMs),
        static_cast<long long>(restoreMs));
}

INSTANTIATE_TEST_SUITE_P(Clipboard, Preservation, ::testing::ValuesIn(preservedCases),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Owners that are slow, odd or hostile, served by the peer. After a capture's
// path the clipboard must serve every target exactly as before (type, unit and
// bytes); or, when the snapshot could not be complete (a target never
// answered), the capture must leave the clipboard alone.
struct Hostile {
    const char* name;
    QStringList serve;
    bool complete;
    int withinMs;
};

void PrintTo(const Hostile& c, std::ostream* os)
{
    *os << c.name;
}

const QStringList textAndHtml{"--target", "UTF8_STRING", "--bytes", "the user's text", "--target", "text/html",
    "--bytes", "<b>the user's text</b>"};

const Hostile hostileCases[] = {
    {"png_taking_700_ms", textAndHtml + QStringList{"--target", "image/png", "--delay", "700", "--file", "PNG_FILE"},
        true, 3000},
    // A large picture rendered on request.
    {"png_taking_1300_ms", textAndHtml + QStringList{"--target", "image/png", "--delay", "1300", "--file", "PNG_FILE"},
        true, 3500},
    {"four_targets_at_150_ms_each",
        {"--target", "UTF8_STRING", "--delay", "150", "--bytes", "a", "--target", "text/html", "--delay", "150",
            "--bytes", "<i>a</i>", "--target", "text/rtf", "--delay", "150", "--bytes", "{\\rtf a}", "--target",
            "image/png", "--delay", "150", "--file", "PNG_FILE"},
        true, 3000},
    // Other renderings and server resources may each hold something else.
    {"every_rendering_and_resource_of_an_image",
        {"--target", "image/png", "--file", "PNG_FILE", "--target", "image/jpeg", "--bytes", "not the png", "--target",
            "image/bmp", "--bytes", "BM other", "--target", "application/x-qt-image", "--bytes", "qt", "--target",
            "PIXMAP", "--type", "PIXMAP", "--format", "32", "--file", "BINARY_FILE", "--target", "BITMAP", "--type",
            "BITMAP", "--format", "32", "--file", "BINARY_FILE"},
        true, 2000},
    {"a_target_that_never_answers",
        {"--target", "UTF8_STRING", "--bytes", "kept", "--target", "x-never", "--never", "--bytes", "x", "--target",
            "text/html", "--bytes", "<b>kept</b>"},
        false, 2500},
    {"the_first_target_never_answers", QStringList{"--target", "x-never", "--never", "--bytes", "x"} + textAndHtml,
        false, 2500},
    {"700_targets", {"--many", "700"}, true, 4000},
    {"1000_targets", {"--many", "1000"}, true, 4000},
    {"labelled_values",
        {"--target", "TEXT", "--type", "STRING", "--file", "LATIN1_FILE", "--target", "x-integer", "--type", "INTEGER",
            "--format", "32", "--file", "BINARY_FILE", "--target", "x-pair", "--type", "CARDINAL", "--format", "16",
            "--bytes", "abcd", "--target", "", "--bytes", "a target without a name", "--target", "UTF8_STRING",
            "--bytes", "café"},
        true, 2000},
    {"a_value_in_small_incr_chunks",
        {"--target", "UTF8_STRING", "--bytes", "text", "--target", "application/x-big", "--incr", "--file", "BIG_FILE"},
        true, 3000},
    {"an_incr_transfer_that_stalls_half_way",
        {"--target", "UTF8_STRING", "--bytes", "text", "--target", "application/x-big", "--stall", "--file",
            "BIG_FILE"},
        false, 3500},
    {"an_owner_retaking_the_clipboard_on_every_targets_request", QStringList{"--retake-on-targets"} + textAndHtml,
        false, 2500},
};

class HostileOwner : public ClipboardTest, public ::testing::WithParamInterface<Hostile> { };

TEST_P(HostileOwner, keepsItsClipboard)
{
    const Hostile& c = GetParam();
    // Bytes that are no text travel in files.
    const std::map<QString, QString> byteFiles{{"BIG_FILE", file(randomBytes(std::size_t{200} * 1024))},
        {"PNG_FILE", file(pngBytes(32, 32).toStdString())}, {"LATIN1_FILE", file("caf\xe9")},
        {"BINARY_FILE", file(std::string("\x01\0\0\0\xff\xff\xff\x7f", 8))}};
    QStringList args{"serve"};
    for (const QString& arg : c.serve)
        args << (byteFiles.contains(arg) ? byteFiles.at(arg) : arg);
    QProcess peer;
    peer.start(PARLIVO_CLIPBOARD_PEER, args);
    ASSERT_TRUE(spinUntil(
        [&] {
            peer.waitForReadyRead(5);
            return peer.canReadLine() && peer.readLine().startsWith("ready");
        },
        10s));
    const unsigned ownerBefore = clipboardOwner();
    std::vector<Served> expected;
    if (c.complete) {
        expected = servedToAnotherProgram();
        ASSERT_FALSE(expected.empty());
    }

    QElapsedTimer clock;
    clock.start();
    const auto snapshot = pasteboard.pasteboardItems();
    const auto snapshotMs = clock.elapsed();
    EXPECT_LT(snapshotMs, c.withinMs);
    std::printf("[ figures  ] snapshot %lld ms\n", static_cast<long long>(snapshotMs));

    if (!c.complete) {
        // Nothing is copied and nothing restored: the owner keeps its clipboard.
        EXPECT_FALSE(snapshot.has_value());
        EXPECT_EQ(clipboardOwner(), ownerBefore);
        // Room for the owner to be told it lost the clipboard.
        spinFor(100ms);
        EXPECT_FALSE(peer.readAll().contains("lost"));
        peer.kill();
        peer.waitForFinished();
        return;
    }
    ASSERT_TRUE(snapshot.has_value());
    xclipWrite("UTF8_STRING", "the copied selection");
    pasteboard.clearContents();
    pasteboard.writeObjects(*snapshot);
    EXPECT_EQ(servedToAnotherProgram(), expected);
    peer.kill();
    peer.waitForFinished();
}

INSTANTIATE_TEST_SUITE_P(Clipboard, HostileOwner, ::testing::ValuesIn(hostileCases),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A slow owner is read off the interface thread: the event loop keeps turning
// all the while, and the content comes whole through it.
TEST_F(ClipboardTest, aSlowOwnersContentComesThroughTheEventLoopWhileItTurns)
{
    QStringList args{"serve"};
    for (int i = 0; i < 8; ++i)
        args << "--target" << QString("x-slow-%1").arg(i) << "--delay"
             << "300"
             << "--bytes" << QString("value %1").arg(i);
    Background owner(PARLIVO_CLIPBOARD_PEER, args, "ready");
    ASSERT_TRUE(owner.ready());

    std::optional<std::optional<std::vector<PasteboardItem>>> read;
    QElapsedTimer clock;
    clock.start();
    pasteboard.readItems([&](std::optional<std::vector<PasteboardItem>> items) { read = std::move(items); });
    qint64 last = clock.elapsed();
    qint64 longestGap = last;
    ASSERT_TRUE(spinUntil(
        [&] {
            longestGap = std::max(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
            return read.has_value();
        },
        8s));
    std::printf("[ figures  ] read %lld ms, longest turn of the event loop %lld ms\n",
        static_cast<long long>(clock.elapsed()), static_cast<long long>(longestGap));
    EXPECT_LT(longestGap, 100);
    EXPECT_GE(clock.elapsed(), 8 * 300) << "answered before the owner had";
    ASSERT_TRUE(read->has_value());
    ASSERT_EQ((*read)->size(), 1u);
    ASSERT_EQ((*read)->front().entries.size(), 8u);
    EXPECT_EQ((*read)->front().entries[7], std::make_pair(std::string("x-slow-7"), std::string("value 7")));
}

// An owner giving the clipboard to another while we read it: what we keep is
// all the new owner's, nothing of the old one's.
TEST_F(ClipboardTest, anOwnerChangeDuringTheReadIsReadAgain)
{
    Background owner(PARLIVO_CLIPBOARD_PEER,
        {"serve", "--target", "UTF8_STRING", "--bytes", "the first owner's", "--target", "text/html", "--bytes",
            "<b>the first owner's</b>", "--then", "--target", "UTF8_STRING", "--bytes", "the second owner's",
            "--target", "image/png", "--bytes", "PNG second"},
        "ready");
    ASSERT_TRUE(owner.ready());
    const auto snapshot = pasteboard.pasteboardItems();
    ASSERT_TRUE(snapshot.has_value());
    const std::vector<PasteboardItem> second{
        PasteboardItem{{{"UTF8_STRING", "the second owner's"}, {"image/png", "PNG second"}}}};
    EXPECT_EQ(*snapshot, second);
}

// Values larger than the server takes in one request (16 MB here) reach
// other programs only in INCR chunks.
TEST_F(ClipboardTest, aValueLargerThanOneRequestReachesOtherProgramsWhole)
{
    const std::string huge = randomBytes(std::size_t{20} * 1024 * 1024);
    pasteboard.writeObjects({PasteboardItem{{{"application/x-huge", huge}, {"UTF8_STRING", "small"}}}});
    EXPECT_TRUE(xclipRead("application/x-huge") == huge);
    const auto served = servedToAnotherProgram();
    ASSERT_EQ(served.size(), 2u);
    EXPECT_EQ(served[0].size, huge.size());
    EXPECT_TRUE(served[0].incr);
    EXPECT_EQ(served[1].how, "UTF8_STRING/8");
}

// A Qt program copying an image offers a dozen raster types, each rendered
// from the picture on request: every one is kept, as any of them is what some
// program pastes.
TEST_F(ClipboardTest, aQtProgramsImageIsKeptInEveryType)
{
    const QString path = file(pngBytes(640, 480).toStdString());
    owners.push_back(std::make_unique<Background>(PARLIVO_QT_CLIPBOARD_OWNER, QStringList{"--image", path}, "ready"));
    ASSERT_TRUE(owners.back()->ready());
    const Content offered = readAsAnotherProgram();
    for (const char* type : {"image/png", "image/jpeg", "image/bmp", "application/x-qt-image"})
        ASSERT_TRUE(std::any_of(offered.begin(), offered.end(), [&](const auto& e) { return e.first == type; }))
            << type;

    const auto snapshot = pasteboard.pasteboardItems();
    ASSERT_TRUE(snapshot.has_value());
    ASSERT_EQ(snapshot->size(), 1u);
    expectSameContent(offered, snapshot->front().entries);

    pasteboard.clearContents();
    pasteboard.writeObjects(*snapshot);
    expectSameContent(offered, readAsAnotherProgram());
}

// How the clipboard changes, and whether the count shows it at once or within
// the 50 ms polls of a capture (another program's change reaches us on its
// own time).
struct Change {
    const char* name;
    std::function<void(ClipboardTest&)> before;
    std::function<void(ClipboardTest&)> change;
    bool atOnce;
};

void PrintTo(const Change& c, std::ostream* os)
{
    *os << c.name;
}

const Change changes[] = {
    {"another_program_writes", [](ClipboardTest&) {},
        [](ClipboardTest& t) {
            run("xclip", {"-i", "-selection", "clipboard", t.file("new")});
        },
        false},
    {"another_program_writes_the_same_again", [](ClipboardTest& t) { t.xclipWrite("UTF8_STRING", "same"); },
        [](ClipboardTest& t) {
            run("xclip", {"-i", "-selection", "clipboard", t.file("same")});
        },
        false},
    {"the_owner_exits",
        [](ClipboardTest& t) {
            t.qtProgramCopies({{"text/plain", "short-lived"}});
        },
        [](ClipboardTest& t) { t.owners.back()->stop(); }, false},
    {"we_write_objects", [](ClipboardTest&) {},
        [](ClipboardTest& t) {
            t.pasteboard.writeObjects({PasteboardItem{{{"text/html", "<p>x</p>"}}}});
        },
        true},
    {"we_write_over_our_own", [](ClipboardTest& t) { t.pasteboard.setString("first"); },
        [](ClipboardTest& t) { t.pasteboard.setString("second"); }, true},
    {"we_clear_another_programs", [](ClipboardTest& t) { t.xclipWrite("UTF8_STRING", "theirs"); },
        [](ClipboardTest& t) { t.pasteboard.clearContents(); }, true},
    {"we_clear_our_own", [](ClipboardTest& t) { t.pasteboard.setString("ours"); },
        [](ClipboardTest& t) { t.pasteboard.clearContents(); }, true},
};

class ChangeCount : public ClipboardTest, public ::testing::WithParamInterface<Change> { };

TEST_P(ChangeCount, differsAfterTheChange)
{
    GetParam().before(*this);
    const auto before = pasteboard.changeCount();
    GetParam().change(*this);
    if (GetParam().atOnce)
        EXPECT_NE(pasteboard.changeCount(), before);
    else
        EXPECT_TRUE(waitForChange(before, 1s));
}

INSTANTIATE_TEST_SUITE_P(Clipboard, ChangeCount, ::testing::ValuesIn(changes),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ClipboardTest, readingLeavesTheCountAlone)
{
    const auto initial = pasteboard.changeCount();
    qtProgramCopies({{"text/html", "<b>x</b>"}, {"text/plain", "x"}});
    ASSERT_TRUE(waitForChange(initial)) << "the new owner was never counted";
    const auto before = pasteboard.changeCount();
    EXPECT_TRUE(pasteboard.pasteboardItems().has_value());
    EXPECT_EQ(pasteboard.string(), "x");
    // Room for a late owner change to be counted.
    spinFor(200ms);
    EXPECT_EQ(pasteboard.changeCount(), before);
}

// Owners that never answer: one ignores every request, one lists its targets
// and then ignores the requests for them.
class UnansweringOwner : public ClipboardTest, public ::testing::WithParamInterface<const char*> { };

TEST_P(UnansweringOwner, readsGiveNothingWithinTheBoundAndWeStillServe)
{
    Background owner(PARLIVO_CLIPBOARD_PEER, {GetParam()}, "ready");
    ASSERT_TRUE(owner.ready());

    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(pasteboard.pasteboardItems().has_value());
    const auto firstMs = clock.restart();
    // Nothing piles up: the next read costs the same.
    EXPECT_FALSE(pasteboard.pasteboardItems().has_value());
    const auto secondMs = clock.restart();
    EXPECT_FALSE(pasteboard.string().has_value());
    const auto textMs = clock.elapsed();
    // Well under a second for an owner that answers nothing at all; one that
    // lists its targets has one target's bound (a large image may take seconds
    // to render), and its text the shorter bound of a read the caller waits for.
    const bool silent = GetParam() == std::string("silent");
    EXPECT_LT(firstMs, silent ? 800 : 2500);
    EXPECT_LT(secondMs, silent ? 800 : 2500);
    EXPECT_LT(textMs, silent ? 800 : 1500);
    std::printf("[ figures  ] snapshot %lld ms, again %lld ms, string %lld ms\n", static_cast<long long>(firstMs),
        static_cast<long long>(secondMs), static_cast<long long>(textMs));

    pasteboard.setString("still answering");
    EXPECT_EQ(xclipRead("UTF8_STRING"), "still answering");
}

INSTANTIATE_TEST_SUITE_P(
    Clipboard, UnansweringOwner, ::testing::Values("silent", "targets-only"), [](const auto& testCase) {
        std::string name = testCase.param;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

struct TextCase {
    const char* name;
    std::function<void(ClipboardTest&)> copy;
    std::optional<std::string> expected;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

const TextCase textCases[] = {
    {"utf8", [](ClipboardTest& t) { t.xclipWrite("UTF8_STRING", someText); }, someText},
    {"plain_text_only", [](ClipboardTest& t) { t.xclipWrite("text/plain", "plain ü"); }, "plain ü"},
    {"latin1_string_only", [](ClipboardTest& t) { t.xclipWrite("STRING", "caf\xe9"); }, "café"},
    {"empty_text", [](ClipboardTest& t) { t.xclipWrite("UTF8_STRING", ""); }, ""},
    {"html_with_plain_text",
        [](ClipboardTest& t) {
            t.qtProgramCopies({{"text/html", "<b>Grüße</b>"}, {"text/plain", "Grüße"}});
        },
        "Grüße"},
    // xclip answers any target with what it holds; only listed targets count.
    {"image_only", [](ClipboardTest& t) { t.xclipWrite("image/png", pngBytes(8, 8).toStdString()); }, std::nullopt},
    {"empty_clipboard", [](ClipboardTest&) {}, std::nullopt},
    {"our_own", [](ClipboardTest& t) { t.pasteboard.setString("日本語 ✓"); }, "日本語 ✓"},
};

class PlainText : public ClipboardTest, public ::testing::WithParamInterface<TextCase> { };

TEST_P(PlainText, isReadFromTheBestTextTarget)
{
    GetParam().copy(*this);
    EXPECT_EQ(pasteboard.string(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Clipboard, PlainText, ::testing::ValuesIn(textCases),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ClipboardTest, setStringIsReadByOthersInEveryTextTarget)
{
    pasteboard.setString("café ü");
    for (const char* type : {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain"})
        EXPECT_EQ(xclipRead(type), "café ü") << type;
    EXPECT_EQ(xclipRead("STRING"), "caf\xe9 \xfc");

    // Text outside Latin-1 has no STRING form.
    pasteboard.setString("日本");
    EXPECT_EQ(xclipRead("UTF8_STRING"), "日本");
    EXPECT_EQ(xclipRead("STRING"), std::nullopt);
}

struct RichCase {
    const char* name;
    std::function<void(ClipboardTest&)> copy;
    std::optional<parlivo::Pasteboard::TextWithHtml> expected;
};

void PrintTo(const RichCase& c, std::ostream* os)
{
    *os << c.name;
}

const RichCase richCases[] = {
    {"html_with_plain_text",
        [](ClipboardTest& t) {
            t.qtProgramCopies({{"text/html", "<b>Grüße</b>"}, {"text/plain", "Grüße"}});
        },
        parlivo::Pasteboard::TextWithHtml{"Grüße", "<b>Grüße</b>"}},
    {"plain_text_only", [](ClipboardTest& t) { t.xclipWrite("UTF8_STRING", someText); },
        parlivo::Pasteboard::TextWithHtml{someText, std::nullopt}},
    {"html_only", [](ClipboardTest& t) { t.xclipWrite("text/html", "<b>a</b>"); }, std::nullopt},
    {"html_in_latin1",
        [](ClipboardTest& t) {
            t.qtProgramCopies({{"text/html", "<b>caf\xe9</b>"}, {"text/plain", "café"}});
        },
        parlivo::Pasteboard::TextWithHtml{"café", std::nullopt}},
    {"our_own", [](ClipboardTest& t) { t.pasteboard.setTextWithHtml("a ü", "<i>a ü</i>"); },
        parlivo::Pasteboard::TextWithHtml{"a ü", "<i>a ü</i>"}},
    {"empty_clipboard", [](ClipboardTest&) {}, std::nullopt},
};

class RichText : public ClipboardTest, public ::testing::WithParamInterface<RichCase> { };

TEST_P(RichText, isReadWithItsHtml)
{
    GetParam().copy(*this);
    const auto read = pasteboard.textWithHtml();
    ASSERT_EQ(read.has_value(), GetParam().expected.has_value());
    if (read) {
        EXPECT_EQ(read->text, GetParam().expected->text);
        EXPECT_EQ(read->html, GetParam().expected->html);
    }
}

INSTANTIATE_TEST_SUITE_P(Clipboard, RichText, ::testing::ValuesIn(richCases),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ClipboardTest, setTextWithHtmlIsReadByOthersAsHtmlAndInEveryTextTarget)
{
    pasteboard.setTextWithHtml("café", "<b>café</b>");
    const auto targets = QString::fromStdString(xclipRead("TARGETS").value_or("")).split('\n');
    for (const char* type : {"text/html", "UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING"})
        EXPECT_TRUE(targets.contains(type)) << type;
    EXPECT_EQ(xclipRead("text/html"), "<b>café</b>");
    for (const char* type : {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain"})
        EXPECT_EQ(xclipRead(type), "café") << type;
    EXPECT_EQ(xclipRead("STRING"), "caf\xe9");
}

struct ClearCase {
    const char* name;
    std::function<void(ClipboardTest&)> before;
};

void PrintTo(const ClearCase& c, std::ostream* os)
{
    *os << c.name;
}

const ClearCase clearCases[] = {
    {"another_programs", [](ClipboardTest& t) { t.xclipWrite("UTF8_STRING", "theirs"); }},
    {"our_own", [](ClipboardTest& t) { t.pasteboard.setString("ours"); }},
    {"already_empty", [](ClipboardTest&) {}},
};

class Clear : public ClipboardTest, public ::testing::WithParamInterface<ClearCase> { };

TEST_P(Clear, leavesNoOwner)
{
    GetParam().before(*this);
    pasteboard.clearContents();
    EXPECT_EQ(clipboardOwner(), 0u);
    EXPECT_EQ(xclipRead("TARGETS"), std::nullopt);
    EXPECT_EQ(pasteboard.pasteboardItems(), std::vector<PasteboardItem>{});
}

INSTANTIATE_TEST_SUITE_P(Clipboard, Clear, ::testing::ValuesIn(clearCases),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// X has one item: written items merge, the first of each type kept. Reading
// back what we own needs no round trip to ourselves.
TEST_F(ClipboardTest, ourOwnContentReadsBackAsOneItem)
{
    const std::string png = pngBytes(16, 16).toStdString();
    pasteboard.writeObjects({PasteboardItem{{{"text/html", "<b>a</b>"}, {"UTF8_STRING", "a"}}},
        PasteboardItem{{{"text/html", "<i>later</i>"}, {"image/png", png}}}});
    const std::vector<PasteboardItem> merged{
        PasteboardItem{{{"text/html", "<b>a</b>"}, {"UTF8_STRING", "a"}, {"image/png", png}}}};
    EXPECT_EQ(pasteboard.pasteboardItems(), merged);
    EXPECT_EQ(pasteboard.string(), "a");
    expectSameContent(merged.front().entries, readAsAnotherProgram());
}

// A GTK editor pastes what we serve, a value in INCR chunks included.
class GtkPaste : public ClipboardTest, public ::testing::WithParamInterface<std::size_t> { };

TEST_P(GtkPaste, aGtkEditorPastesWhatWeServe)
{
    std::string text;
    while (text.size() < GetParam())
        text += "line " + std::to_string(text.size()) + " with ü and 世界\n";
    const QString path = dir.filePath("pasted.txt");
    mousepadOpens(path, "");
    pasteboard.setString(text);
    run("xdotool", {"key", "ctrl+v"});
    // The paste completes when the editor has our answer; saving until the
    // file holds the text waits for that.
    const bool saved = spinUntil(
        [&] {
            run("xdotool", {"key", "ctrl+s"});
            spinFor(200ms);
            QFile f(path);
            return f.open(QIODevice::ReadOnly) && f.readAll().toStdString() == text;
        },
        10s);
    EXPECT_TRUE(saved) << "mousepad did not save the pasted text";
}

INSTANTIATE_TEST_SUITE_P(Clipboard, GtkPaste, ::testing::Values(std::size_t(100), std::size_t(2 * 1024 * 1024)),
    [](const auto& testCase) { return "bytes_" + std::to_string(testCase.param); });

// One of our own widgets copying (the card's text is selectable) makes Qt in
// this process the owner: a read must not wait for an answer from itself.
TEST_F(ClipboardTest, aCopyByOurOwnQtWidgetsIsReadDirectly)
{
    auto* data = new QMimeData;
    data->setText("copied from the card ✓");
    data->setHtml("<b>copied</b> from the card ✓");
    QApplication::clipboard()->setMimeData(data);

    QElapsedTimer clock;
    clock.start();
    const auto snapshot = pasteboard.pasteboardItems();
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_EQ(pasteboard.string(), "copied from the card ✓");
    EXPECT_LT(clock.elapsed(), 200);

    xclipWrite("UTF8_STRING", "the copied selection");
    pasteboard.clearContents();
    pasteboard.writeObjects(*snapshot);
    for (const char* type : {"UTF8_STRING", "text/plain"})
        EXPECT_EQ(xclipRead(type), "copied from the card ✓") << type;
    EXPECT_EQ(xclipRead("text/html"), "<b>copied</b> from the card ✓");
}

// At exit our clipboard goes to the clipboard manager, when one runs, through
// the freedesktop protocol (SAVE_TARGETS): afterwards the manager serves every
// target as we did, labelled the same.
class KeepAfterExit : public ClipboardTest {
public:
    // What the exiting program has on the clipboard: a copy, a restored
    // clipboard with labelled values, and a value that needs INCR.
    void exitingProgramOwns()
    {
        PasteboardItem item{{{"UTF8_STRING", "the translation"}, {"TEXT", "caf\xe9"},
                                {"x-integer", std::string("\x01\0\0\0\x02\0\0\0", 8)}, {"", "no name"},
                                {"application/x-big", randomBytes(std::size_t{3} * 1024 * 1024)}},
            {{"TEXT", {"STRING", 8}}, {"x-integer", {"INTEGER", 32}}}};
        exiting->writeObjects({item});
        ownContent = servedToAnotherProgram();
        ASSERT_EQ(ownContent.size(), 5u);
    }

    std::unique_ptr<X11Pasteboard> exiting = std::make_unique<X11Pasteboard>();
    std::vector<Served> ownContent;
};

TEST_F(KeepAfterExit, ourManagerFixtureServesTheClipboardAsWeDid)
{
    QProcess manager;
    manager.start(PARLIVO_CLIPBOARD_PEER, {"manager"});
    ASSERT_TRUE(spinUntil(
        [&] {
            manager.waitForReadyRead(5);
            return manager.canReadLine() && manager.readLine().startsWith("ready");
        },
        10s));
    exitingProgramOwns();

    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(exiting->keepAfterExit());
    std::printf("[ figures  ] hand-over %lld ms\n", static_cast<long long>(clock.elapsed()));
    exiting.reset();

    EXPECT_EQ(servedToAnotherProgram(), ownContent);
    manager.kill();
    manager.waitForFinished();
}

// xfsettingsd (Xfce's settings daemon) keeps the clipboard by the protocol.
TEST_F(KeepAfterExit, xfsettingsdKeepsTheClipboardAsWeServedIt)
{
    Background manager("xfsettingsd", {"--no-daemon"});
    ASSERT_TRUE(spinUntil([] { return managerRuns(); }, 10s)) << "xfsettingsd took no CLIPBOARD_MANAGER";
    exitingProgramOwns();

    EXPECT_TRUE(exiting->keepAfterExit());
    exiting.reset();

    // It lists the targets in an order of its own.
    const auto byTarget = [](std::vector<Served> served) {
        std::sort(served.begin(), served.end(), [](const Served& a, const Served& b) { return a.target < b.target; });
        return served;
    };
    EXPECT_EQ(byTarget(servedToAnotherProgram()), byTarget(ownContent));
}

// xfce4-clipman takes CLIPBOARD_MANAGER but never answers SAVE_TARGETS (it
// puts back the text of its history by itself when an owner goes): we wait
// no longer than the bound, and the text survives all the same.
TEST_F(KeepAfterExit, xfce4ClipmanIsWaitedForNoLongerThanTheBound)
{
    Background manager("xfce4-clipman", {});
    ASSERT_TRUE(spinUntil([] { return managerRuns(); }, 10s)) << "xfce4-clipman took no CLIPBOARD_MANAGER";
    exitingProgramOwns();

    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(exiting->keepAfterExit());
    EXPECT_LT(clock.elapsed(), 3000);
    exiting.reset();
    EXPECT_TRUE(spinUntil([] { return xclipRead("UTF8_STRING") == "the translation"; }, 3s));
}

struct NoKeeper {
    const char* name;
    QStringList managerArguments; // empty: no manager at all
    int withinMs;
};

void PrintTo(const NoKeeper& c, std::ostream* os)
{
    *os << c.name;
}

class KeepAfterExitFails : public KeepAfterExit, public ::testing::WithParamInterface<NoKeeper> { };

TEST_P(KeepAfterExitFails, withinItsBoundAndOurClipboardStaysOurs)
{
    std::unique_ptr<Background> manager;
    if (!GetParam().managerArguments.isEmpty()) {
        manager = std::make_unique<Background>(PARLIVO_CLIPBOARD_PEER, GetParam().managerArguments, "ready");
        ASSERT_TRUE(manager->ready());
    }
    exitingProgramOwns();

    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(exiting->keepAfterExit());
    EXPECT_LT(clock.elapsed(), GetParam().withinMs);
    EXPECT_EQ(servedToAnotherProgram(), ownContent);
}

INSTANTIATE_TEST_SUITE_P(Clipboard, KeepAfterExitFails,
    ::testing::Values(
        NoKeeper{"no_manager", {}, 200}, NoKeeper{"a_manager_that_never_answers", {"manager", "--never-answer"}, 3000}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(KeepAfterExit, anotherProgramsClipboardNeedsNoKeeping)
{
    Background manager(PARLIVO_CLIPBOARD_PEER, {"manager"}, "ready");
    ASSERT_TRUE(manager.ready());
    xclipWrite("UTF8_STRING", "theirs");
    EXPECT_TRUE(exiting->keepAfterExit());
    EXPECT_EQ(xclipRead("UTF8_STRING"), "theirs");
}

// A clipboard manager reacts to every change (parcellite, for one, takes the
// clipboard over when it is left empty). The capture must still end with the
// user's clipboard as it was.
class WithClipboardManager : public ClipboardTest, public ::testing::WithParamInterface<const char*> { };

TEST_P(WithClipboardManager, captureLeavesTheClipboardAsItWas)
{
    Background manager(GetParam(), {});
    spinFor(1500ms);
    xclipWrite("UTF8_STRING", "the user's clipboard");
    spinFor(700ms);
    const Content before = readAsAnotherProgram();
    ASSERT_FALSE(before.empty());

    const auto snapshot = pasteboard.pasteboardItems();
    ASSERT_TRUE(snapshot.has_value());
    xclipWrite("UTF8_STRING", "the copied selection");
    EXPECT_EQ(pasteboard.string(), "the copied selection");
    pasteboard.clearContents();
    pasteboard.writeObjects(*snapshot);

    // Whatever the manager does about these changes, it has done it by now.
    spinFor(1500ms);
    expectSameContent(before, readAsAnotherProgram());
}

INSTANTIATE_TEST_SUITE_P(
    Clipboard, WithClipboardManager, ::testing::Values("parcellite", "xfce4-clipman"), [](const auto& testCase) {
        std::string name = testCase.param;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
