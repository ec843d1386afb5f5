#include "platform/api/AtomicFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include <sys/stat.h>

namespace fs = std::filesystem;
using parlivo::writeFileAtomically;

namespace {

std::string contentOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

std::set<std::string> namesIn(const fs::path& directory)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

class AtomicFile : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "parlivo-atomic.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        directory = pattern;
    }
    void TearDown() override { fs::remove_all(directory); }

    fs::path directory;
};

} // namespace

TEST_F(AtomicFile, WritesAndReplacesTheWholeContentLeavingNothingElse)
{
    const fs::path report = directory / "selftest.txt";
    const std::string twoLines = "text=first\nsecond \xE2\x86\x92";
    ASSERT_TRUE(writeFileAtomically(report.string(), twoLines));
    EXPECT_EQ(contentOf(report), twoLines);

    ASSERT_TRUE(writeFileAtomically(report.string(), "no TextEdit"));
    EXPECT_EQ(contentOf(report), "no TextEdit") << "a shorter content leaves no tail of the old one";
    EXPECT_EQ(namesIn(directory), std::set<std::string>{"selftest.txt"});

    struct stat status { };
    ASSERT_EQ(::stat(report.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "the captured text is the user's own";
}

TEST_F(AtomicFile, APlantedSymbolicLinkIsReplacedNotFollowed)
{
    const fs::path victim = directory / "victim";
    put(victim, "precious");
    const fs::path report = directory / "selftest.txt";
    fs::create_symlink(victim, report);

    ASSERT_TRUE(writeFileAtomically(report.string(), "sandboxed=false"));
    EXPECT_EQ(contentOf(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(report));
    EXPECT_EQ(contentOf(report), "sandboxed=false");

    // A dangling link is no way to make a file elsewhere either.
    const fs::path elsewhere = directory / "made-elsewhere";
    fs::remove(report);
    fs::create_symlink(elsewhere, report);
    ASSERT_TRUE(writeFileAtomically(report.string(), "x"));
    EXPECT_FALSE(fs::exists(elsewhere));
}

TEST_F(AtomicFile, AFailedWriteReportsItAndLeavesNoStrayFile)
{
    EXPECT_FALSE(writeFileAtomically((directory / "missing" / "selftest.txt").string(), "x"));

    const fs::path taken = directory / "selftest.txt";
    fs::create_directory(taken);
    put(taken / "inside", "kept");
    EXPECT_FALSE(writeFileAtomically(taken.string(), "x")) << "a directory is not replaced";
    EXPECT_EQ(namesIn(directory), std::set<std::string>{"selftest.txt"});
    EXPECT_EQ(contentOf(taken / "inside"), "kept");
}

TEST(TemporaryDirectory, IsTmpdirWhenSetAndNotEmptyElseTmp)
{
    const char* saved = std::getenv("TMPDIR");
    const std::optional<std::string> restore = saved ? std::optional<std::string>(saved) : std::nullopt;
    struct Case {
        std::optional<std::string> tmpdir;
        std::string expected;
    };
    const Case cases[] = {{"/var/tmp/me", "/var/tmp/me"}, {"", "/tmp"}, {std::nullopt, "/tmp"}};
    for (const auto& c : cases) {
        if (c.tmpdir)
            ::setenv("TMPDIR", c.tmpdir->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        EXPECT_EQ(parlivo::temporaryDirectory(), c.expected) << testing::PrintToString(c.tmpdir);
    }
    if (restore)
        ::setenv("TMPDIR", restore->c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}
