#include "KeyringSession.h"
#include "ScopedServices.h"
#include "platform/core/LibsecretStore.h"
#include "translation/KeyStore.h"

#include <gtest/gtest.h>

#include <iostream>

namespace parlivo::test {
namespace {

// The key store over the real keyring, alongside other programs that use the
// same items: an older version's legacy item, and secret-tool in a terminal.
const std::string currentService = "com.tavrinor.Parlivo.deepl";
const std::string currentAccount = "default";
const std::string legacyService = "deepl-translate";

class KeyStoreOnKeyring : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(inKeyringSession()) << "run through scripts/with-keyring";
        installed->secretStore = &store;
        // Tests share one keyring: each starts with neither item.
        secretToolClear(currentService);
        secretToolClear(legacyService);
        ASSERT_EQ(secretToolCount(currentService, currentAccount), 0);
    }

    LibsecretStore store;
    ScopedServices installed;
};

TEST_F(KeyStoreOnKeyring, LegacyKeyIsTrimmedTakenOverAndLeftAsItWas)
{
    const std::string legacy = "  \t0f1e2d3c-aaaa-bbbb-cccc-1234567890ab:fx\r\n";
    ASSERT_TRUE(secretToolStore(legacyService, "someone@example.org", legacy));

    EXPECT_EQ(readDeepLKey(), "0f1e2d3c-aaaa-bbbb-cccc-1234567890ab:fx");
    const ToolResult current = secretToolLookup(currentService, currentAccount);
    EXPECT_EQ(current.exitCode, 0);
    EXPECT_EQ(current.out, "0f1e2d3c-aaaa-bbbb-cccc-1234567890ab:fx");
    EXPECT_EQ(secretToolLookup(legacyService, "someone@example.org").out, legacy);

    // Once the current item exists it wins over the legacy one.
    ASSERT_TRUE(saveDeepLKey("newer"));
    EXPECT_EQ(readDeepLKey(), "newer");

    // Clearing the key lets the legacy key come back.
    ASSERT_TRUE(saveDeepLKey(""));
    EXPECT_EQ(secretToolCount(currentService, currentAccount), 0);
    EXPECT_EQ(readDeepLKey(), "0f1e2d3c-aaaa-bbbb-cccc-1234567890ab:fx");
}

TEST_F(KeyStoreOnKeyring, KeysWrittenHereOrWithSecretToolAreTheSameItem)
{
    ASSERT_TRUE(saveDeepLKey("typed in settings "));
    EXPECT_EQ(secretToolLookup(currentService, currentAccount).out, "typed in settings ");

    ASSERT_TRUE(secretToolStore(currentService, currentAccount, "typed in a terminal"));
    EXPECT_EQ(readDeepLKey(), "typed in a terminal");

    ASSERT_TRUE(saveDeepLKey("third"));
    EXPECT_EQ(secretToolCount(currentService, currentAccount), 1);
    EXPECT_EQ(readDeepLKey(), "third");
}

TEST_F(KeyStoreOnKeyring, TheItemIsLabelledForAPersonReadingTheKeyring)
{
    ASSERT_TRUE(saveDeepLKey("labelled"));
    const ToolResult found = runTool("secret-tool",
        {"search", "--all", "service", QString::fromStdString(currentService), "account",
            QString::fromStdString(currentAccount)});
    EXPECT_NE(found.out.find("label = Parlivo DeepL key\n"), std::string::npos) << found.out;
}

TEST_F(KeyStoreOnKeyring, NoKeyAnywhereReadsNoneAndCreatesNothing)
{
    EXPECT_EQ(readDeepLKey(), std::nullopt);
    EXPECT_EQ(secretToolCount(currentService, currentAccount), 0);
}

// The daemon goes away and comes back on the same keyrings.
class KeyStoreKeyringGone : public KeyStoreOnKeyring { };

TEST_F(KeyStoreKeyringGone, FailedSaveKeepsTheOldKey)
{
    ASSERT_TRUE(saveDeepLKey("old key"));
    ASSERT_TRUE(endKeyringDaemon());

    EXPECT_FALSE(saveDeepLKey("new key"));
    EXPECT_EQ(readDeepLKey(), std::nullopt);

    ASSERT_TRUE(startKeyringDaemon());
    EXPECT_EQ(readDeepLKey(), "old key");
}

TEST_F(KeyStoreKeyringGone, StoppedDaemonCostsAReadOnlyItsDeadlines)
{
    ASSERT_TRUE(secretToolStore(legacyService, "someone", "legacy"));
    ASSERT_TRUE(saveDeepLKey("old key"));
    const pid_t daemon = keyringDaemonPid();
    ASSERT_GT(daemon, 0);
    {
        StoppedDaemon stopped(daemon);
        std::optional<std::string> key = "not read";
        // One deadline: a failed lookup of the current item never falls back to the legacy one.
        const double seconds = secondsTaken([&] { key = readDeepLKey(); });
        std::cout << "readDeepLKey, daemon stopped: " << seconds << " s\n";
        EXPECT_EQ(key, std::nullopt);
        EXPECT_LT(seconds, 10.0);
        EXPECT_FALSE(saveDeepLKey("new key"));
    }
    // The abandoned write reaches the daemon once it runs: either key, intact.
    const auto key = readDeepLKey();
    EXPECT_TRUE(key == "old key" || key == "new key") << testing::PrintToString(key);
    EXPECT_EQ(secretToolCount(currentService, currentAccount), 1);
}

} // namespace
} // namespace parlivo::test
