#include "platform/core/LibsecretStore.h"
#include "KeyringSession.h"
#include "Polling.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <vector>

using namespace std::string_literals;

namespace parlivo::test {
namespace {

using Status = SecretStore::Status;

// Each fixture needs the session its ctest entry sets up (tests/linux/CMakeLists.txt);
// run bare, the binary fails here instead of testing the wrong thing.

class LiveKeyring : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(inKeyringSession()) << "run through scripts/with-keyring"; }
    KeyringStore store;
};

// Bounds that prove a call does not hang: far above what a healthy call takes
// (milliseconds), and far below what an unbounded one would (25 s per D-Bus
// message, two messages for most calls).
constexpr double promptly = 1.0;
constexpr double bounded = 5.0; // the store's own deadline is 2 s

struct TimedCall {
    const char* name;
    std::function<Status()> run;
    Status expected = Status::Failure;
};

// Runs each call and prints how long it took; each must give its expected
// answer within `bound` seconds.
void expectAnswersWithin(double bound, const char* situation, const std::vector<TimedCall>& calls)
{
    for (const TimedCall& call : calls) {
        SCOPED_TRACE(call.name);
        Status status = Status::Success;
        const double seconds = secondsTaken([&] { status = call.run(); });
        std::cout << call.name << ", " << situation << ": " << seconds << " s\n";
        EXPECT_EQ(status, call.expected);
        EXPECT_LT(seconds, bound);
    }
}

// Each operation once. The remove is of an absent item, so that one carried
// out late changes nothing a test looks at.
std::vector<TimedCall> everyOperation(KeyringStore& store, const std::string& service)
{
    return {
        {"find", [&store, service] { return store.find(service, "default"s).status; }},
        {"find any account", [&store, service] { return store.find(service, std::nullopt).status; }},
        {"check", [&store, service] { return store.contains(service, "default"s); }},
        {"store", [&store, service] { return store.store(service, "default", "during"); }},
        {"remove", [&store, service] { return store.remove(service, "other"); }},
    };
}

TEST_F(LiveKeyring, SecretsComeBackByteIdentical)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte += static_cast<char>(b);
    const Case cases[] = {
        {"utf8", "Grüße, 世界 🌍 0f1e2d3c-aaaa-bbbb-cccc-1234567890ab:fx"},
        {"white space kept", "  key with spaces \t\n"},
        {"nul inside", "before\0after\0"s},
        {"invalid utf8", "\xff\xfe\x80 \xc3\x28"},
        {"every byte", everyByte},
        {"large", std::string(std::size_t{64} * 1024, '\x5a') + "\x01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(store.store("test.roundtrip", c.name, c.bytes), Status::Success);
        const auto found = store.find("test.roundtrip", std::string(c.name));
        ASSERT_EQ(found.status, Status::Success);
        EXPECT_EQ(found.data, c.bytes);
    }
}

// A read is one round trip: the item paths, then their secret, on the
// connection and session opened once before.
TEST_F(LiveKeyring, AWarmReadIsOneSearchAndOneFetch)
{
    ASSERT_EQ(store.store("test.messages", "default", "key"), Status::Success);
    store.keyring.warmUp();
    const auto calls = methodCallsDuring([&] { EXPECT_EQ(store.find("test.messages", "default"s).data, "key"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"SearchItems", "GetSecrets"}));
}

// Whether an item is there is asked with the search alone: no secret crosses the bus.
TEST_F(LiveKeyring, ACheckIsOneSearchAndNoSecret)
{
    ASSERT_EQ(store.store("test.check", "default", "key"), Status::Success);
    store.keyring.warmUp();
    for (const auto& [account, expected] : {std::pair{"default"s, Status::Success}, {"other"s, Status::NotFound}}) {
        SCOPED_TRACE(account);
        Status found = Status::Failure;
        const auto calls = methodCallsDuring([&] { found = store.contains("test.check", account); });
        EXPECT_EQ(found, expected);
        EXPECT_EQ(calls, std::vector<std::string>{"SearchItems"});
    }
}

// libsecret 0.20.5 lost each GetSecrets reply it was asked for, 1.3 kB a read.
TEST_F(LiveKeyring, ReadsLeaveNoMemoryBehind)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer allocates past the heap that mallinfo2 describes";
#endif
    ASSERT_EQ(store.store("test.memory", "default", "key"), Status::Success);
    const auto inUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<long>(heap.uordblks + heap.hblkhd);
    };
    const auto read = [this] { EXPECT_EQ(store.find("test.memory", "default"s).data, "key"); };
    // The first reads fill what is filled once: caches, the session, the threads' heaps.
    for (int i = 0; i < 50; ++i)
        read();
    const long before = inUse();
    constexpr int reads = 400;
    for (int i = 0; i < reads; ++i)
        read();
    const long grown = inUse() - before;
    std::cout << "heap in use after " << reads << " more reads: " << grown << " bytes more\n";
    EXPECT_LT(grown, 64 * 1024);
}

TEST_F(LiveKeyring, StoringAgainReplacesTheItem)
{
    ASSERT_EQ(store.store("test.replace", "default", "first"), Status::Success);
    ASSERT_EQ(store.store("test.replace", "default", "second"), Status::Success);
    EXPECT_EQ(secretToolCount("test.replace", "default"), 1);
    EXPECT_EQ(store.find("test.replace", "default"s).data, "second");

    // An item written by another program with the same attributes is replaced too.
    ASSERT_TRUE(secretToolStore("test.replace", "foreign", "theirs"));
    ASSERT_EQ(store.store("test.replace", "foreign", "ours"), Status::Success);
    EXPECT_EQ(secretToolCount("test.replace", "foreign"), 1);
    EXPECT_EQ(secretToolLookup("test.replace", "foreign").out, "ours");
}

TEST_F(LiveKeyring, RemoveTakesOnlyThatItem)
{
    ASSERT_EQ(store.store("test.remove", "a", "one"), Status::Success);
    ASSERT_EQ(store.store("test.remove", "b", "two"), Status::Success);

    EXPECT_EQ(store.remove("test.remove", "a"), Status::Success);
    EXPECT_EQ(store.find("test.remove", "a"s).status, Status::NotFound);
    EXPECT_EQ(store.remove("test.remove", "a"), Status::NotFound);
    EXPECT_EQ(store.find("test.remove", "b"s).data, "two");

    // Another program's item goes the same way.
    ASSERT_TRUE(secretToolStore("test.remove", "c", "three"));
    EXPECT_EQ(store.remove("test.remove", "c"), Status::Success);
    EXPECT_EQ(secretToolCount("test.remove", "c"), 0);
}

TEST_F(LiveKeyring, AbsentItemsAreNotFound)
{
    ASSERT_EQ(store.store("test.absent", "present", "x"), Status::Success);
    ASSERT_EQ(store.store("test.absent.longer", "other", "x"), Status::Success);

    EXPECT_EQ(store.find("test.absent", "other"s).status, Status::NotFound);
    EXPECT_EQ(store.find("test.absen", "present"s).status, Status::NotFound);
    EXPECT_EQ(store.find("test.nothing", std::nullopt).status, Status::NotFound);
    EXPECT_EQ(store.remove("test.nothing", "present"), Status::NotFound);
}

TEST_F(LiveKeyring, AnyAccountFindsOneOfTheServicesItems)
{
    ASSERT_TRUE(secretToolStore("test.any", "zeta", "from zeta"));
    ASSERT_TRUE(secretToolStore("test.any", "alpha", "from alpha"));
    ASSERT_TRUE(secretToolStore("test.any.other", "beta", "not this service"));

    const auto first = store.find("test.any", std::nullopt);
    ASSERT_EQ(first.status, Status::Success);
    EXPECT_TRUE(first.data == "from zeta" || first.data == "from alpha") << first.data;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(store.find("test.any", std::nullopt).data, first.data);
}

TEST_F(LiveKeyring, SecretToolSeesOurItemsAndWeSeeItsItems)
{
    const std::string binary = "\x00\x01 key \xff\n"s;
    ASSERT_EQ(store.store("test.interop", "ours", binary), Status::Success);
    const ToolResult lookedUp = secretToolLookup("test.interop", "ours");
    EXPECT_EQ(lookedUp.exitCode, 0);
    EXPECT_EQ(lookedUp.out, binary);

    const std::string legacyLike = "  \t0f1e2d3c:fx \n";
    ASSERT_TRUE(secretToolStore("test.interop", "theirs", legacyLike));
    const auto found = store.find("test.interop", "theirs"s);
    ASSERT_EQ(found.status, Status::Success);
    EXPECT_EQ(found.data, legacyLike);
}

// An older key in a collection other than the default one: a save must leave
// exactly the new key, and reads must take the newest item.
class TwoCollections : public LiveKeyring { };

TEST_F(TwoCollections, SavingReplacesTheItemInEveryCollection)
{
    ASSERT_TRUE(addPlainCollection("second", {{"test.two", "default", "old-key", 1700000000}}));
    ASSERT_EQ(store.find("test.two", "default"s).data, "old-key");

    ASSERT_EQ(store.store("test.two", "default", "new-key"), Status::Success);
    EXPECT_EQ(secretToolCount("test.two", "default"), 1);
    EXPECT_EQ(store.find("test.two", "default"s).data, "new-key");
    EXPECT_EQ(secretToolLookup("test.two", "default").out, "new-key");

    // Removing takes the key out of every collection too.
    ASSERT_TRUE(addPlainCollection("third", {{"test.two", "default", "older-key", 1600000000}}));
    EXPECT_EQ(store.remove("test.two", "default"), Status::Success);
    EXPECT_EQ(secretToolCount("test.two", "default"), 0);
    EXPECT_EQ(store.find("test.two", "default"s).status, Status::NotFound);
}

TEST_F(TwoCollections, ReadsTakeTheMostRecentlyModifiedItem)
{
    // One item in the login collection, modified now; one elsewhere, older or newer.
    ASSERT_TRUE(secretToolStore("test.newest", "default", "in login"));
    ASSERT_TRUE(secretToolStore("test.newest", "other", "in login"));
    ASSERT_TRUE(addPlainCollection("elsewhere",
        {{"test.newest", "default", "older elsewhere", 1600000000},
            {"test.newest", "other", "newer elsewhere", 4102444800}}));
    EXPECT_EQ(store.find("test.newest", "default"s).data, "in login");
    EXPECT_EQ(store.find("test.newest", "other"s).data, "newer elsewhere");
    EXPECT_EQ(store.find("test.newest", std::nullopt).data, "newer elsewhere");
}

// A daemon that is connected but never answers: every call must give up on
// its own deadline, and the store must work again once the daemon does.
class StoppedKeyring : public LiveKeyring { };

TEST_F(StoppedKeyring, CallsAreBoundedAndTheStoreRecovers)
{
    const pid_t daemon = keyringDaemonPid();
    ASSERT_GT(daemon, 0);

    // Stopped before this process ever reached the service.
    {
        StoppedDaemon stopped(daemon);
        SecretStore::Lookup found;
        const double seconds = secondsTaken([&] { found = store.find("test.stopped", "default"s); });
        std::cout << "find, cold, daemon stopped: " << seconds << " s\n";
        EXPECT_EQ(found.status, Status::Failure);
        EXPECT_LT(seconds, bounded);
    }
    ASSERT_EQ(store.store("test.stopped", "default", "before"), Status::Success);

    {
        StoppedDaemon stopped(daemon);
        expectAnswersWithin(bounded, "daemon stopped", everyOperation(store, "test.stopped"));
    }

    // The abandoned store was already sent; the daemon may carry it out once it
    // runs again. Either way one intact item remains, and calls answer at once.
    SecretStore::Lookup after;
    const double seconds = secondsTaken([&] { after = store.find("test.stopped", "default"s); });
    std::cout << "find, daemon continued: " << seconds << " s\n";
    ASSERT_EQ(after.status, Status::Success);
    EXPECT_TRUE(after.data == "before" || after.data == "during") << after.data;
    EXPECT_LT(seconds, promptly);
    EXPECT_EQ(store.store("test.stopped", "default", "after"), Status::Success);
    EXPECT_EQ(store.find("test.stopped", "default"s).data, "after");
    EXPECT_EQ(secretToolCount("test.stopped", "default"), 1);
}

// The daemon ends (a crash, a logout elsewhere) and a new one starts later on
// the same keyrings: a long-running program must reach the new one.
class RestartedKeyring : public LiveKeyring { };

TEST_F(RestartedKeyring, CallsFailWhileGoneAndWorkWithTheNewDaemon)
{
    ASSERT_EQ(store.store("test.restart", "default", "before"), Status::Success);

    // Restarted while this process was not looking.
    ASSERT_TRUE(endKeyringDaemon());
    ASSERT_TRUE(startKeyringDaemon());
    const auto afterIdleRestart = store.find("test.restart", "default"s);
    EXPECT_EQ(afterIdleRestart.status, Status::Success);
    EXPECT_EQ(afterIdleRestart.data, "before");

    // Gone while this process asks.
    ASSERT_TRUE(endKeyringDaemon());

    SecretStore::Lookup whileGone;
    const double seconds = secondsTaken([&] { whileGone = store.find("test.restart", "default"s); });
    std::cout << "find, daemon gone: " << seconds << " s\n";
    EXPECT_EQ(whileGone.status, Status::Failure);
    EXPECT_LT(seconds, promptly);
    EXPECT_EQ(store.store("test.restart", "default", "lost"), Status::Failure);

    ASSERT_TRUE(startKeyringDaemon());
    const auto found = store.find("test.restart", "default"s);
    EXPECT_EQ(found.status, Status::Success);
    EXPECT_EQ(found.data, "before");
    EXPECT_EQ(store.store("test.restart", "default", "after"), Status::Success);
    EXPECT_EQ(secretToolLookup("test.restart", "default").out, "after");
    EXPECT_EQ(secretToolCount("test.restart", "default"), 1);
}

// The login collection locked behind a password: items are there but cannot
// be read, which must not pass for "no such item".
class LockedKeyring : public LiveKeyring {
protected:
    static bool lockLogin()
    {
        return runTool("gdbus",
                   {"call", "--session", "--dest", "org.freedesktop.secrets", "--object-path",
                       "/org/freedesktop/secrets", "--method", "org.freedesktop.Secret.Service.Lock",
                       "['/org/freedesktop/secrets/collection/login']"})
                   .exitCode
            == 0;
    }
};

TEST_F(LockedKeyring, LockedItemsAreLockedNotAbsent)
{
    ASSERT_EQ(store.store("test.locked", "default", "secret"), Status::Success);
    ASSERT_TRUE(lockLogin());

    expectAnswersWithin(promptly, "collection locked",
        {
            {"find", [&] { return store.find("test.locked", "default"s).status; }, Status::Locked},
            {"find any account", [&] { return store.find("test.locked", std::nullopt).status; }, Status::Locked},
            {"check", [&] { return store.contains("test.locked", "default"s); }, Status::Locked},
            {"store", [&] { return store.store("test.locked", "default", "new"); }, Status::Locked},
            {"store new item", [&] { return store.store("test.locked", "fresh", "new"); }, Status::Locked},
            {"remove", [&] { return store.remove("test.locked", "default"); }, Status::Locked},
            // The collection still tells which items exist.
            {"find absent", [&] { return store.find("test.locked", "absent"s).status; }, Status::NotFound},
        });
    EXPECT_EQ(secretToolCount("test.locked", "default"), 1);
}

// A collection that opens without a password: the unlock request goes out
// without waiting for it, and the service unlocks it with no prompt.
TEST_F(LockedKeyring, AnUnlockRequestReturnsAtOnceAndTheItemBecomesReadable)
{
    ASSERT_TRUE(addPlainCollection("open", {{"test.unlock", "default", "unlocked-key", 1700000000}}));
    ASSERT_EQ(
        runTool("gdbus",
            {"call", "--session", "--dest", "org.freedesktop.secrets", "--object-path", "/org/freedesktop/secrets",
                "--method", "org.freedesktop.Secret.Service.Lock", "['/org/freedesktop/secrets/collection/open']"})
            .exitCode,
        0);
    ASSERT_EQ(store.find("test.unlock", "default"s).status, Status::Locked);

    const double seconds = secondsTaken([&] { store.keyring.requestUnlock("test.unlock", "default"); });
    EXPECT_LT(seconds, 0.05);
    SecretStore::Lookup found;
    parlivo::test::spinUntil(
        [&] {
            found = store.find("test.unlock", "default"s);
            return found.status == Status::Success;
        },
        std::chrono::seconds(2));
    EXPECT_EQ(found.status, Status::Success);
    EXPECT_EQ(found.data, "unlocked-key");
}

// Nothing answers at all: every call fails at once, the second time too.
void expectEveryCallFailsPromptly(const char* situation)
{
    KeyringStore store;
    for (int round = 0; round < 2; ++round)
        expectAnswersWithin(promptly, situation, everyOperation(store, "test.unreachable"));
}

TEST(NoSecretService, EveryCallFailsPromptly)
{
    const char* pid = std::getenv("PARLIVO_KEYRING_PID");
    ASSERT_TRUE(pid && !*pid) << "run through scripts/with-keyring --no-daemon";
    expectEveryCallFailsPromptly("bus without a Secret Service");
}

TEST(NoSessionBus, EveryCallFailsPromptly)
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_TRUE(address && std::string_view(address).starts_with("unix:path="))
        << "run with DBUS_SESSION_BUS_ADDRESS=unix:path=<a path that does not exist>";
    ASSERT_FALSE(std::filesystem::exists(std::string_view(address).substr(10)));
    expectEveryCallFailsPromptly("no session bus");
}

} // namespace
} // namespace parlivo::test
