// The history store on its real file in a folder of the test's own: what is
// kept, how much, who may read it, and what the settings do to it.
#include "history/TranslationHistory.h"
#include "Doubles.h"
#include "history/HistoryFile.h"
#include "history/HistoryFormat.h"
#include "history/HistorySettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace parlivo {
namespace {

namespace Settings = HistorySettings;

HistoryEntry entry(int n)
{
    return {.time = 1'700'000'000 + n,
        .sourceName = "German",
        .targetCode = "EN-US",
        .original = "Guten Morgen Nummer " + std::to_string(n),
        .translation = "Good morning number " + std::to_string(n)};
}

class TranslationHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        doubles.installAll();
        changes = services().notificationCenter.addObserver("HistoryChanged", [this] { ++posted; });
    }
    void TearDown() override { services().notificationCenter.removeObserver(changes); }

    std::string path() const { return (home.path() + "/parlivo/history.json").toStdString(); }
    bool fileExists() const { return QFile::exists(QString::fromStdString(path())); }
    std::vector<HistoryEntry> reread() const { return TranslationHistory(path()).entries(); }

    QTemporaryDir home;
    test::Doubles doubles;
    NotificationCenter::Token changes = 0;
    int posted = 0;
};

TEST_F(TranslationHistoryTest, EntriesComeBackNewestFirstAfterARestartWithEveryText)
{
    HistoryEntry hostile = entry(3);
    // Quotes, a line break, a NUL, a control character, accents and an emoji survive the file.
    hostile.original = std::string("\"Příliš\" žluťoučký\nkůň \\ ") + '\0' + "\x01 🐎";
    hostile.translation = "„Zu“ gelbes Pferd";
    hostile.sourceName = "Czech";
    hostile.sourceCode = "CS";
    {
        TranslationHistory history(path());
        history.add(entry(1));
        history.add(entry(2));
        history.add(hostile);
        EXPECT_EQ(posted, 3);
    }
    const auto read = reread();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_TRUE(read[0].sameStored(hostile));
    EXPECT_TRUE(read[1].sameStored(entry(2)));
    EXPECT_TRUE(read[2].sameStored(entry(1)));
}

TEST_F(TranslationHistoryTest, OnlyTheUserCanReadTheFileOrEnterItsFolder)
{
    // A folder made before with wider rights is closed too.
    ASSERT_TRUE(QDir(home.path()).mkdir("parlivo"));
    ASSERT_EQ(::chmod((home.path() + "/parlivo").toLocal8Bit().constData(), 0755), 0);
    TranslationHistory(path()).add(entry(1));
    struct stat file { };
    struct stat folder { };
    ASSERT_EQ(::stat(path().c_str(), &file), 0);
    ASSERT_EQ(::stat((home.path() + "/parlivo").toLocal8Bit().constData(), &folder), 0);
    EXPECT_EQ(file.st_mode & 07777, 0600u);
    EXPECT_EQ(folder.st_mode & 07777, 0700u);
}

TEST_F(TranslationHistoryTest, KeepsTheNewestUpToTheSizeAndFollowsASmallerOne)
{
    Settings::setSize(3);
    TranslationHistory history(path());
    for (int n = 1; n <= 5; ++n)
        history.add(entry(n));
    ASSERT_EQ(history.entries().size(), 3u);
    EXPECT_TRUE(history.entries().front().sameStored(entry(5)));
    EXPECT_TRUE(history.entries().back().sameStored(entry(3)));
    EXPECT_EQ(reread().size(), 3u);

    Settings::setSize(1);
    history.applySettings();
    ASSERT_EQ(reread().size(), 1u);
    EXPECT_TRUE(reread().front().sameStored(entry(5)));

    // A file holding more than the size, from a larger setting, is cut on reading.
    Settings::setSize(5);
    history.add(entry(6));
    Settings::setSize(1);
    EXPECT_EQ(TranslationHistory(path()).entries().size(), 1u);
}

TEST_F(TranslationHistoryTest, TheSizeSettingStaysWithinItsRange)
{
    const struct {
        std::int64_t stored;
        int read;
    } cases[] = {{-5, 0}, {0, 0}, {200, 200}, {5000, 5000}, {5001, 5000}, {1LL << 40, 5000}};
    for (const auto& c : cases) {
        doubles.defaults.setInteger("historySize", c.stored);
        EXPECT_EQ(Settings::size(), c.read) << c.stored;
    }
    doubles.defaults.removeObject("historySize");
    EXPECT_EQ(Settings::size(), 200);
    EXPECT_TRUE(Settings::keepHistory());
}

TEST_F(TranslationHistoryTest, WithTheSettingOffOrSizeZeroNothingIsKeptOrWritten)
{
    for (const bool keep : {false, true}) {
        Settings::setKeepHistory(keep);
        Settings::setSize(keep ? 0 : 200);
        TranslationHistory history(path());
        history.add(entry(1));
        EXPECT_TRUE(history.entries().empty());
        EXPECT_FALSE(fileExists());
        EXPECT_FALSE(QDir(home.path() + "/parlivo").exists());
    }
}

TEST_F(TranslationHistoryTest, TurningTheSettingOffClearsTheHistoryAndItsFile)
{
    TranslationHistory history(path());
    history.add(entry(1));
    ASSERT_TRUE(fileExists());
    Settings::setKeepHistory(false);
    history.applySettings();
    EXPECT_TRUE(history.entries().empty());
    EXPECT_FALSE(fileExists());
    // A file left from before is not read while the setting is off.
    Settings::setKeepHistory(true);
    TranslationHistory(path()).add(entry(2));
    Settings::setKeepHistory(false);
    EXPECT_TRUE(TranslationHistory(path()).entries().empty());
}

TEST_F(TranslationHistoryTest, RemoveTakesOneEntryAndClearTakesAll)
{
    TranslationHistory history(path());
    for (int n = 1; n <= 3; ++n)
        history.add(entry(n));
    const std::uint64_t middle = history.entries()[1].id;
    posted = 0;
    EXPECT_TRUE(history.remove(middle));
    EXPECT_FALSE(history.remove(middle));
    EXPECT_EQ(history.find(middle), nullptr);
    EXPECT_EQ(posted, 1);
    const auto read = reread();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(read[0].sameStored(entry(3)));
    EXPECT_TRUE(read[1].sameStored(entry(1)));

    history.clear();
    EXPECT_EQ(history.last(), nullptr);
    EXPECT_FALSE(fileExists());
    EXPECT_EQ(posted, 2);
}

TEST(HistoryFormat, AWriteKeepsTheNewestEntriesThatFitItsBound)
{
    std::vector<HistoryEntry> entries;
    for (int n = 1; n <= 100; ++n)
        entries.push_back(entry(n));
    const std::size_t bound = 4096;
    const std::string text = encodeHistory(entries, bound);
    EXPECT_LE(text.size(), bound);
    const DecodedHistory decoded = decodeHistory(text);
    EXPECT_TRUE(decoded.damage.empty()) << decoded.damage;
    ASSERT_GT(decoded.entries.size(), 10u);
    ASSERT_LT(decoded.entries.size(), 100u);
    for (std::size_t i = 0; i < decoded.entries.size(); ++i)
        EXPECT_TRUE(decoded.entries[i].sameStored(entries[i])) << i;

    // One entry alone larger than the bound is left out; the rest still go in.
    entries.front().translation.assign(bound, 'x');
    const DecodedHistory without = decodeHistory(encodeHistory(entries, bound));
    ASSERT_FALSE(without.entries.empty());
    EXPECT_TRUE(without.entries.front().sameStored(entries[1]));
}

TEST(HistoryFormat, UnusableEntriesAreLeftOutAndNamedAsDamage)
{
    const std::string text = R"({"version":1,"entries":[
        {"time":5,"source":"German","target":"EN-US","original":"a","translation":"b"},
        {"time":"5","source":"German","target":"EN-US","original":"a","translation":"b"},
        {"time":6,"source":"German","target":"EN-US","original":"a"},
        {"time":1e300,"source":"German","target":"EN-US","original":"a","translation":"b"},
        {"time":7,"source":"German","sourceCode":5,"target":"EN-US","original":"a","translation":"b"},
        {"time":8,"source":"Auto","target":"EN-US","original":"from before codes","translation":"b"},
        [1,2,3], "text", null]})";
    const DecodedHistory decoded = decodeHistory(text);
    ASSERT_EQ(decoded.entries.size(), 2u);
    EXPECT_EQ(decoded.entries[0].time, 5);
    // An entry written before the source's code was kept has none.
    EXPECT_EQ(decoded.entries[1].original, "from before codes");
    EXPECT_EQ(decoded.entries[1].sourceCode, "");
    EXPECT_EQ(decoded.damage, "7 unusable entries");
}

} // namespace
} // namespace parlivo
