// What a Wayland clipboard snapshot reads, and how its pieces come together.
#include "platform/wayland/common/ClipboardTypes.h"

#include <gtest/gtest.h>

using namespace parlivo;
using namespace parlivo::wayland;

namespace {

using Types = std::vector<std::string>;

struct TypesCase {
    const char* name;
    Types offered;
    Types read;
};

class SnapshotTypes : public ::testing::TestWithParam<TypesCase> { };

TEST_P(SnapshotTypes, KeepEveryTypeOnce)
{
    EXPECT_EQ(typesToSnapshot(GetParam().offered), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Offers, SnapshotTypes,
    ::testing::Values(TypesCase{"Nothing", {}, {}},
        TypesCase{"GtkText", {"text/plain;charset=utf-8", "UTF8_STRING", "TEXT", "STRING", "text/plain"},
            {"text/plain;charset=utf-8", "UTF8_STRING", "TEXT", "STRING", "text/plain"}},
        // A JPEG or BMP beside the PNG may be another picture: every rendering stays.
        TypesCase{"QtImage", {"application/x-qt-image", "image/png", "image/bmp", "image/jpeg", "image/svg+xml"},
            {"application/x-qt-image", "image/png", "image/bmp", "image/jpeg", "image/svg+xml"}},
        TypesCase{"RasterWithoutPng", {"image/bmp", "image/jpeg"}, {"image/bmp", "image/jpeg"}},
        TypesCase{"PrivateTypesStay", {"chromium/x-web-custom-data", "text/html", "x-special/gnome-copied-files"},
            {"chromium/x-web-custom-data", "text/html", "x-special/gnome-copied-files"}},
        TypesCase{
            "DuplicatesAndNamelessGo", {"text/html", "", "text/html", "text/plain"}, {"text/html", "text/plain"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct TextCase {
    const char* name;
    Types offered;
    std::optional<std::string> type;
};

class PlainTextType : public ::testing::TestWithParam<TextCase> { };

TEST_P(PlainTextType, PrefersDeclaredUtf8)
{
    EXPECT_EQ(plainTextType(GetParam().offered), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Offers, PlainTextType,
    ::testing::Values(TextCase{"None", {"image/png", "text/html"}, std::nullopt},
        TextCase{"Charset", {"text/plain", "text/plain;charset=utf-8"}, "text/plain;charset=utf-8"},
        TextCase{"XName", {"STRING", "UTF8_STRING"}, "UTF8_STRING"},
        TextCase{"Bare", {"text/html", "text/plain"}, "text/plain"}, TextCase{"OldestOnly", {"STRING"}, "STRING"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PlainTextEntries, OfferTheTextUnderEveryTextName)
{
    const auto entries = plainTextEntries("Zürich");
    ASSERT_FALSE(entries.empty());
    Types names;
    for (const auto& [type, bytes] : entries) {
        EXPECT_EQ(bytes, "Zürich");
        names.push_back(type);
    }
    EXPECT_EQ(plainTextType(names), "text/plain;charset=utf-8");
}

TEST(MergedItem, OneItemWithTheFirstOfEachType)
{
    const std::vector<PasteboardItem> items{
        {{{"text/plain", "first"}, {"text/html", "<b>first</b>"}}},
        {{{"text/plain", "second"}, {"", "nameless"}, {"image/png", "png"}}},
        {},
    };
    EXPECT_EQ(mergedItem(items).entries,
        (std::vector<std::pair<std::string, std::string>>{
            {"text/plain", "first"}, {"text/html", "<b>first</b>"}, {"image/png", "png"}}));
}

TEST(SnapshotReads, OnlyAReadOfEveryTypeToItsEndIsContent)
{
    SnapshotReads reads({"text/html", "text/plain", "image/png"});
    reads.append(1, "Hal", 3);
    reads.append(0, "<p>", 3);
    reads.append(1, "lo", 2);
    reads.finish(1);
    reads.finish(0);
    EXPECT_FALSE(reads.item()) << "image/png never ended";
    reads.finish(2);
    const auto item = reads.item();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->entries,
        (std::vector<std::pair<std::string, std::string>>{
            {"text/html", "<p>"}, {"text/plain", "Hallo"}, {"image/png", ""}}));
}

TEST(SnapshotReads, NoTypesIsAnEmptyItem)
{
    const auto item = SnapshotReads({}).item();
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->entries.empty());
}

} // namespace
