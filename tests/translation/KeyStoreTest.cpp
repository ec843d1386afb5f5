#include "translation/KeyStore.h"

#include "MemorySecretStore.h"
#include "ScopedServices.h"

#include <gtest/gtest.h>

#include <set>

using parlivo::readDeepLKey;
using parlivo::saveDeepLKey;
using parlivo::test::MemorySecretStore;
using parlivo::test::ScopedServices;

namespace {

const std::pair<std::string, std::string> current{"com.tavrinor.Parlivo.deepl", "default"};

class KeyStoreTest : public testing::Test {
protected:
    void SetUp() override { installed->secretStore = &store; }

    void putLegacy(std::string data, std::string account = "someone")
    {
        store.items[{"deepl-translate", std::move(account)}] = std::move(data);
    }
    std::optional<std::string> currentItem() const
    {
        auto found = store.items.find(current);
        if (found == store.items.end())
            return std::nullopt;
        return found->second;
    }

    MemorySecretStore store;
    ScopedServices installed;
};

} // namespace

TEST_F(KeyStoreTest, NothingStoredReadsNoneAndCreatesNothing)
{
    EXPECT_EQ(readDeepLKey(), std::nullopt);
    EXPECT_TRUE(store.items.empty());
    EXPECT_EQ(store.storeCalls, 0);
}

TEST_F(KeyStoreTest, ReadsTheCurrentItemExactlyAsStored)
{
    const std::string keys[] = {"abc:fx", "key with trailing space ", " \n", std::string("nul\0inside", 10), "ключ"};
    for (const auto& key : keys) {
        store.items[current] = key;
        EXPECT_EQ(readDeepLKey(), key) << testing::PrintToString(key);
    }
}

TEST_F(KeyStoreTest, SavedKeyIsStoredAsPassedAndReadBack)
{
    EXPECT_TRUE(saveDeepLKey("first:fx "));
    EXPECT_EQ(readDeepLKey(), "first:fx ");
    EXPECT_TRUE(saveDeepLKey("second"));
    EXPECT_EQ(readDeepLKey(), "second");
    EXPECT_EQ(store.items.size(), 1u);
    EXPECT_EQ(currentItem(), "second");
}

// The new key is written over the old item, never after removing it, so a
// write that fails leaves the user's key in place.
TEST_F(KeyStoreTest, FailedSaveKeepsThePreviousKey)
{
    ASSERT_TRUE(saveDeepLKey("old-key"));
    store.failStore = true;
    EXPECT_FALSE(saveDeepLKey("new-key"));
    EXPECT_EQ(store.removeCalls, 0);
    EXPECT_EQ(readDeepLKey(), "old-key");
}

TEST_F(KeyStoreTest, SavingTheEmptyKeyRemovesTheItem)
{
    ASSERT_TRUE(saveDeepLKey("key"));
    EXPECT_TRUE(saveDeepLKey(""));
    EXPECT_EQ(currentItem(), std::nullopt);
    EXPECT_EQ(readDeepLKey(), std::nullopt);
    // Removing what is not there is still success.
    EXPECT_TRUE(saveDeepLKey(""));
    EXPECT_EQ(store.storeCalls, 1);
}

TEST_F(KeyStoreTest, EmptyKeyThatCouldNotBeRemovedIsNotReportedAsRemoved)
{
    ASSERT_TRUE(saveDeepLKey("key"));
    store.failRemove = true;
    EXPECT_FALSE(saveDeepLKey(""));
    EXPECT_EQ(currentItem(), "key");
}

TEST_F(KeyStoreTest, LegacyKeyIsTrimmedTakenOverAndLeftInPlace)
{
    putLegacy("  \u00A0legacy-key:fx\r\n");
    EXPECT_EQ(readDeepLKey(), "legacy-key:fx");
    EXPECT_EQ(currentItem(), "legacy-key:fx");
    EXPECT_EQ(store.items.at({"deepl-translate", "someone"}), "  \u00A0legacy-key:fx\r\n");

    // Once the current item exists the legacy item is not read again.
    store.items.at({"deepl-translate", "someone"}) = "changed";
    const int findsBefore = store.findCalls;
    EXPECT_EQ(readDeepLKey(), "legacy-key:fx");
    EXPECT_EQ(store.findCalls, findsBefore + 1);
}

TEST_F(KeyStoreTest, LegacyItemsThatHoldNoUsableKeyGiveNone)
{
    const std::string unusable[] = {"", " \t\n\u2028", "\xFF\xFEkey", "key\xC0\x80", "\xED\xA0\x80"};
    for (const auto& data : unusable) {
        store.items.clear();
        putLegacy(data);
        EXPECT_EQ(readDeepLKey(), std::nullopt) << testing::PrintToString(data);
        EXPECT_EQ(currentItem(), std::nullopt);
    }
}

TEST_F(KeyStoreTest, AfterClearingTheKeyTheLegacyKeyIsTakenOverAgain)
{
    putLegacy("legacy\n");
    ASSERT_EQ(readDeepLKey(), "legacy");
    ASSERT_TRUE(saveDeepLKey(""));
    EXPECT_EQ(readDeepLKey(), "legacy");
    EXPECT_EQ(currentItem(), "legacy");
}

TEST_F(KeyStoreTest, LegacyKeyIsReturnedEvenWhenTakingItOverFails)
{
    putLegacy(" legacy ");
    store.failStore = true;
    EXPECT_EQ(readDeepLKey(), "legacy");
    EXPECT_EQ(currentItem(), std::nullopt);
    store.failStore = false;
    EXPECT_EQ(readDeepLKey(), "legacy");
    EXPECT_EQ(currentItem(), "legacy");
}

TEST_F(KeyStoreTest, CurrentItemThatIsNotUtf8ReadsNoneWithoutTheLegacyItem)
{
    putLegacy("legacy");
    const std::string malformed[] = {"\xFF", "ab\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"};
    for (const auto& data : malformed) {
        store.items[current] = data;
        EXPECT_EQ(readDeepLKey(), std::nullopt) << testing::PrintToString(data);
        EXPECT_EQ(currentItem(), data);
    }
}

TEST_F(KeyStoreTest, StoreThatCannotBeAskedGivesNoneAndWritesNothing)
{
    putLegacy("legacy");
    store.items[current] = "key";
    store.failFind = true;
    EXPECT_EQ(readDeepLKey(), std::nullopt);
    EXPECT_EQ(store.storeCalls, 0);
    EXPECT_EQ(currentItem(), "key");
}

TEST_F(KeyStoreTest, FailedLookupOfTheCurrentItemNeverMigratesOverIt)
{
    putLegacy("legacy");
    store.items[current] = "current";
    store.failFindFor.insert(current.first);
    EXPECT_EQ(readDeepLKey(), std::nullopt);
    EXPECT_EQ(store.storeCalls, 0);
    store.failFindFor.clear();
    EXPECT_EQ(readDeepLKey(), "current");
}

// "No key" only when the keyring answered that there is none: a key that could
// not be read may exist, and nothing may be migrated over it.
TEST_F(KeyStoreTest, ALookupTellsNoKeyFromAKeyringThatCouldNotBeRead)
{
    using State = parlivo::StoredKey::State;
    struct Case {
        const char* name;
        bool currentStored;
        bool legacyStored;
        bool locked;
        std::set<std::string> silent;
        State state;
        std::string key;
    };
    const std::string service = current.first;
    const Case cases[] = {
        {"current key", true, true, false, {}, State::Found, "current"},
        {"nothing anywhere", false, false, false, {}, State::Absent, ""},
        {"only a legacy key", false, true, false, {}, State::Found, "legacy"},
        {"locked", true, true, true, {}, State::Locked, ""},
        {"legacy locked", false, true, true, {}, State::Locked, ""},
        {"no answer", true, true, false, {service}, State::NoAnswer, ""},
        {"legacy without answer", false, true, false, {"deepl-translate"}, State::NoAnswer, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store = MemorySecretStore();
        if (c.currentStored)
            store.items[current] = "current";
        if (c.legacyStored)
            putLegacy(" legacy ");
        store.locked = c.locked;
        store.failFindFor = c.silent;
        const auto stored = parlivo::lookUpDeepLKey(store, parlivo::SecretStore::deadlineForAction());
        EXPECT_EQ(stored.state, c.state);
        EXPECT_EQ(stored.key, c.key);
        EXPECT_EQ(stored.answered(), c.state == State::Found || c.state == State::Absent);
        EXPECT_EQ(store.storeCalls, c.name == std::string("only a legacy key") ? 1 : 0);
    }
}

TEST_F(KeyStoreTest, ASaveSaysWhetherTheKeyringWasLockedOrFailed)
{
    using Result = parlivo::KeySaveResult;
    const auto save = [this](const std::string& key) {
        return parlivo::saveDeepLKey(store, key, parlivo::SecretStore::deadlineForAction());
    };
    store.items[current] = "old";
    store.locked = true;
    EXPECT_EQ(save("new"), Result::Locked);
    EXPECT_EQ(save(""), Result::Locked);
    store.locked = false;
    store.failStore = true;
    store.failRemove = true;
    EXPECT_EQ(save("new"), Result::Failed);
    EXPECT_EQ(save(""), Result::Failed);
    EXPECT_EQ(currentItem(), "old");
    store.failStore = false;
    store.failRemove = false;
    EXPECT_EQ(save("new"), Result::Saved);
    EXPECT_EQ(save(""), Result::Saved);
    EXPECT_EQ(save(""), Result::Saved) << "nothing to remove is still removed";
}
