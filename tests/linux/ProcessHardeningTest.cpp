#include "platform/boot/ProcessHardening.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<std::string> environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string recordedHome()
{
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

} // namespace

TEST(ProcessHardening, TheProcessIsNoLongerDumpable)
{
    ASSERT_EQ(prctl(PR_SET_DUMPABLE, 1, 0, 0, 0), 0);
    parlivo::hardenProcess();
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
}

TEST(ProcessHardening, AMissingOrRelativeHomeComesFromThePasswordDatabase)
{
    ASSERT_FALSE(recordedHome().empty());
    struct Case {
        const char* name;
        std::optional<std::string> home;
        std::string settled;
    };
    for (const auto& c : {Case{"unset", std::nullopt, recordedHome()}, Case{"empty", "", recordedHome()},
             Case{"relative", "somewhere", recordedHome()}, Case{"kept", "/tmp", "/tmp"}}) {
        SCOPED_TRACE(c.name);
        if (c.home)
            setenv("HOME", c.home->c_str(), 1);
        else
            unsetenv("HOME");
        parlivo::hardenProcess();
        EXPECT_EQ(environment("HOME"), c.settled);
    }
}

TEST(ProcessHardening, RelativeBaseDirectoriesAreDroppedAndAbsoluteOnesKept)
{
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    setenv("XDG_DATA_HOME", "", 1);
    setenv("XDG_CACHE_HOME", "/tmp/cache", 1);
    parlivo::hardenProcess();
    EXPECT_EQ(environment("XDG_CONFIG_HOME"), std::nullopt);
    EXPECT_EQ(environment("XDG_DATA_HOME"), std::nullopt);
    EXPECT_EQ(environment("XDG_CACHE_HOME"), "/tmp/cache");
}
