#include "platform/api/SecretWipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using parlivo::wipeSecret;

TEST(SecretWipe, ZeroesTheWholeBufferOfAString)
{
    std::string secret(64, 'k');
    // Shortened in place: the old tail is still in the buffer, past the size.
    secret.resize(10);
    const char* buffer = secret.data();
    const std::size_t capacity = secret.capacity();

    wipeSecret(secret);

    EXPECT_TRUE(secret.empty());
    ASSERT_EQ(secret.data(), buffer) << "the buffer moved";
    EXPECT_TRUE(std::all_of(buffer, buffer + capacity, [](char c) { return c == 0; }));
}

TEST(SecretWipe, ZeroesAnyBlockAndLeavesItsNeighboursAlone)
{
    char block[16];
    std::fill(std::begin(block), std::end(block), 'k');
    wipeSecret(block + 4, 8);
    EXPECT_EQ(std::string(block, 4), "kkkk");
    EXPECT_TRUE(std::all_of(block + 4, block + 12, [](char c) { return c == 0; }));
    EXPECT_EQ(std::string(block + 12, 4), "kkkk");
}
