// A history file that is damaged, huge, not a file, or someone else's link,
// and a disk that fills up while the history is written: the program goes
// on with what it can read, sets the bad file aside and says so, and never
// loses the file it had.
#include "Doubles.h"
#include "history/HistoryFile.h"
#include "history/HistoryFormat.h"
#include "history/TranslationHistory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace parlivo {
namespace {

HistoryEntry entry(int n)
{
    return {.time = 1'700'000'000 + n,
        .sourceName = "Czech",
        .targetCode = "DE",
        .original = "Dobrý den " + std::to_string(n),
        .translation = "Guten Tag " + std::to_string(n)};
}

// The warnings logged while it lives.
class Warnings {
public:
    Warnings() { previous_ = qInstallMessageHandler(&Warnings::handle); }
    ~Warnings() { qInstallMessageHandler(previous_); }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;
    static QStringList& seen()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            seen() << message;
    }
    QtMessageHandler previous_;
};

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Hostile {
    const char* name;
    // Puts the hostile thing at `path`; `elsewhere` is a folder beside it.
    std::function<void(const std::string& path, const std::string& elsewhere)> plant;
    std::size_t entriesKept = 0;
};

TEST(HostileHistoryFile, IsSetAsideWithAWarningAndTheHistoryGoesOn)
{
    const std::string sound = encodeHistory({entry(2), entry(1)}, HistoryFile::maxBytes);
    const Hostile cases[] = {
        {"cut short", [&](const std::string& path, const std::string&) { writeBytes(path, sound.substr(0, 60)); }},
        {"garbage",
            [](const std::string& path, const std::string&) {
                std::string bytes;
                for (int i = 0; i < 4096; ++i)
                    bytes += static_cast<char>((i * 7919) % 256);
                writeBytes(path, bytes);
            }},
        {"one gigabyte",
            [](const std::string& path, const std::string&) {
                const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                ASSERT_GE(fd, 0);
                ASSERT_EQ(::ftruncate(fd, 1LL << 30), 0);
                ::close(fd);
            }},
        {"nested a million deep",
            [](const std::string& path, const std::string&) { writeBytes(path, std::string(1 << 20, '[')); }},
        {"another version",
            [](const std::string& path, const std::string&) { writeBytes(path, R"({"version":2,"entries":[]})"); }},
        {"a link to a sound history",
            [&](const std::string& path, const std::string& elsewhere) {
                writeBytes(elsewhere + "/theirs.json", sound);
                ASSERT_EQ(::symlink((elsewhere + "/theirs.json").c_str(), path.c_str()), 0);
            }},
        {"a link to an endless device",
            [](const std::string& path, const std::string&) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }},
        {"a pipe nobody writes to",
            [](const std::string& path, const std::string&) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& path, const std::string&) { ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); }},
        {"one entry unusable",
            [&](const std::string& path, const std::string&) {
                std::string damaged = sound;
                damaged.replace(damaged.find("\"time\":"), 7, "\"time\":\"x\",\"no\":");
                writeBytes(path, damaged);
            },
            1},
    };
    test::Doubles doubles;
    doubles.installAll();
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const std::string folder = (home.path() + "/parlivo").toStdString();
        const std::string path = folder + "/history.json";
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        c.plant(path, home.path().toStdString());

        Warnings warnings;
        Warnings::seen().clear();
        TranslationHistory history(path);
        EXPECT_EQ(history.entries().size(), c.entriesKept);
        ASSERT_EQ(Warnings::seen().size(), 1);
        EXPECT_TRUE(Warnings::seen().front().contains("set aside")) << Warnings::seen().front().toStdString();
        struct stat aside { };
        EXPECT_EQ(::lstat((path + ".damaged").c_str(), &aside), 0);

        // The next translation is kept in a plain file of the user's own.
        history.add(entry(3));
        struct stat written { };
        ASSERT_EQ(::lstat(path.c_str(), &written), 0);
        EXPECT_TRUE(S_ISREG(written.st_mode));
        EXPECT_EQ(written.st_mode & 07777, 0600u);
        const auto reread = TranslationHistory(path).entries();
        ASSERT_EQ(reread.size(), c.entriesKept + 1);
        EXPECT_TRUE(reread.front().sameStored(entry(3)));
        // What a link pointed to is never touched.
        if (QFile theirs(home.path() + "/theirs.json"); theirs.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(theirs.readAll().toStdString(), sound);
        }
    }
}

// Runs `body` in a child process with a tmpfs of `bytes` mounted at `folder`,
// in a mount namespace of its own (and a user namespace where the test is
// not root). The child's exit status; 77 when no such mount can be had.
int withSmallDisk(const std::string& folder, const char* size, const std::function<int()>& body)
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    const pid_t child = ::fork();
    if (child == 0) {
        const auto writeTo = [](const char* file, const std::string& text) { std::ofstream(file) << text; };
        if (uid != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                ::_exit(77);
            writeTo("/proc/self/setgroups", "deny");
            writeTo("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
            writeTo("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
        } else if (::unshare(CLONE_NEWNS) != 0) {
            ::_exit(77);
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("history-test", folder.c_str(), "tmpfs", 0, (std::string("mode=0700,size=") + size).c_str())
                != 0)
            ::_exit(77);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(HostileHistoryFile, AWriteOnAFullDiskLeavesTheOldFileAsItWas)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string folder = (home.path() + "/parlivo").toStdString();
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string path = folder + "/history.json";

    const int status = withSmallDisk(folder, "256k", [&] {
        test::Doubles doubles;
        doubles.installAll();
        TranslationHistory history(path);
        history.add(entry(1));
        history.add(entry(2));
        std::string before;
        std::getline(std::ifstream(path, std::ios::binary), before, '\0');
        // The disk fills up with something else.
        std::ofstream filler(folder + "/filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) { }
        HistoryEntry large = entry(3);
        large.translation.assign(64 * 1024, 'x');
        history.add(large);
        std::string after;
        std::getline(std::ifstream(path, std::ios::binary), after, '\0');
        if (before.empty() || after != before)
            return 1;
        if (decodeHistory(after).entries.size() != 2)
            return 2;
        // No half-written file stays behind.
        if (QDir(QString::fromStdString(folder)).entryList(QDir::Files).size() != 2)
            return 3;
        return 0;
    });
    if (status == 77)
        GTEST_SKIP() << "no mount namespace for a small disk here";
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace parlivo
