#include "card/CardPlacement.h"

#include <gtest/gtest.h>

using parlivo::CardScreen;
using parlivo::cardTopLeft;

namespace {

const QSize card(460, 200);
// 1920x1080 with a 32-point panel along the top.
const CardScreen laptop{{0, 0, 1920, 1080}, {0, 32, 1920, 1048}};
// A second screen to the left of and lower than the first, with no panel.
const CardScreen second{{-1280, 200, 1280, 1024}, {-1280, 200, 1280, 1024}};

} // namespace

TEST(CardPlacement, FollowsThePointerAndStaysInsideTheVisibleFrame)
{
    struct Case {
        const char* name;
        QPoint pointer;
        std::vector<CardScreen> screens;
        std::optional<std::size_t> main;
        std::optional<QPoint> topLeft;
    };
    const Case cases[] = {
        {"pointer in the middle: 30 left of it, 24 below it", {960, 540}, {laptop}, 0, QPoint(930, 564)},
        {"near the left edge: 8 inside", {10, 540}, {laptop}, 0, QPoint(8, 564)},
        {"near the right edge: right edge 8 inside", {1910, 540}, {laptop}, 0, QPoint(1920 - 460 - 8, 564)},
        {"near the bottom: bottom edge 8 above it", {960, 1000}, {laptop}, 0, QPoint(930, 1080 - 200 - 8)},
        {"on the panel at the top: below the panel", {960, 2}, {laptop}, 0, QPoint(930, 32 + 8)},
        {"bottom-right corner", {1919, 1079}, {laptop}, 0, QPoint(1452, 872)},
        {"second screen with an offset origin", {-1270, 1210}, {laptop, second}, 0, QPoint(-1272, 1016)},
        {"second screen, middle", {-640, 700}, {laptop, second}, 0, QPoint(-670, 724)},
        {"pointer on no screen: the main screen's frame", {5000, 5000}, {second, laptop}, 1, QPoint(1452, 872)},
        {"pointer on no screen and no main screen", {5000, 5000}, {laptop}, std::nullopt, std::nullopt},
        {"no screen at all", {100, 100}, {}, std::nullopt, std::nullopt},
        {"no screen at all, a stale main index", {100, 100}, {}, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cardTopLeft(c.pointer, c.screens, c.main, card), c.topLeft);
    }
}

TEST(CardPlacement, WhereTheCardCannotFitTheLeftAndBottomMarginsWin)
{
    const CardScreen tiny{{0, 0, 300, 150}, {0, 0, 300, 150}};
    struct Case {
        QPoint pointer;
        QPoint topLeft;
    };
    // Left edge 8 in; bottom edge 8 above the bottom, so the top is cut off.
    for (const auto& c : {Case{{150, 10}, {8, 150 - 200 - 8}}, Case{{290, 140}, {8, 150 - 200 - 8}}}) {
        SCOPED_TRACE(c.pointer.x());
        EXPECT_EQ(cardTopLeft(c.pointer, {tiny}, 0, card), c.topLeft);
    }
}

TEST(CardPlacement, TheFirstScreenHoldingThePointerWins)
{
    // Mirrored screens share their frames.
    const CardScreen mirror{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}};
    EXPECT_EQ(cardTopLeft({960, 10}, {laptop, mirror}, 1, card), QPoint(930, 40));
    EXPECT_EQ(cardTopLeft({960, 10}, {mirror, laptop}, 1, card), QPoint(930, 34));
}

TEST(CardPlacement, AGrownCardStaysWhereItIsUnlessItWouldPassTheBottom)
{
    struct Case {
        const char* name;
        QPoint topLeft;
        int height;
        QPoint grown;
    };
    const Case cases[] = {
        {"room below: in place", {930, 564}, 400, {930, 564}},
        {"ends exactly 8 above the bottom: in place", {930, 672}, 400, {930, 672}},
        {"one point too tall: up by one", {930, 673}, 400, {930, 672}},
        {"shrunk: in place", {930, 872}, 100, {930, 872}},
        {"taller than the screen: the bottom margin wins", {930, 100}, 1100, {930, 1080 - 1100 - 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parlivo::grownCardTopLeft(c.topLeft, laptop.visibleFrame, {460, c.height}), c.grown);
    }
}
