#include "card/CardZoom.h"

#include <gtest/gtest.h>

namespace CardZoom = parlivo::CardZoom;

TEST(CardZoomTest, StepsAsABrowserDoesWithinTheDesktopSizeAndThreeTimes)
{
    struct Case {
        int from;
        int direction;
        int to;
    };
    const Case cases[] = {
        {100, 1, 110},
        {110, 1, 125},
        {250, 1, 300},
        {300, 1, 300},
        {125, -1, 110},
        {110, -1, 100},
        {100, -1, 100},
        {250, 0, 100},
        // Between steps (a value from elsewhere): to the neighbouring step.
        {120, 1, 125},
        {120, -1, 110},
        {50, -1, 100},
        {900, 1, 300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardZoom::stepped(c.from, c.direction), c.to) << c.from << " " << c.direction;
}
