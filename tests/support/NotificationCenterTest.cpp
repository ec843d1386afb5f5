#include "platform/api/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using parlivo::NotificationCenter;

TEST(NotificationCenter, PostCallsTheObserversOfThatNameInOrder)
{
    NotificationCenter center;
    std::vector<std::string> heard;
    center.addObserver("HotkeyChanged", [&] { heard.push_back("first"); });
    center.addObserver("Other", [&] { heard.push_back("other"); });
    center.addObserver("HotkeyChanged", [&] { heard.push_back("second"); });

    center.post("HotkeyChanged");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    center.post("hotkeychanged");
    center.post("Nobody");
    EXPECT_EQ(heard.size(), 2u) << "names are matched exactly";
}

TEST(NotificationCenter, ARemovedObserverHearsNothingMoreAndTheOthersStay)
{
    NotificationCenter center;
    int first = 0, second = 0;
    const auto token = center.addObserver("HotkeyChanged", [&] { ++first; });
    const auto other = center.addObserver("HotkeyChanged", [&] { ++second; });
    EXPECT_NE(token, 0u);
    EXPECT_NE(token, other);

    center.removeObserver(token);
    center.removeObserver(token);
    center.removeObserver(0);
    center.post("HotkeyChanged");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(NotificationCenter, ObserversMayChangeTheListWhileAPostRuns)
{
    NotificationCenter center;
    std::vector<std::string> heard;
    NotificationCenter::Token later = 0;
    center.addObserver("HotkeyChanged", [&] {
        heard.push_back("remover");
        center.removeObserver(later);
        center.addObserver("HotkeyChanged", [&] { heard.push_back("added"); });
    });
    later = center.addObserver("HotkeyChanged", [&] { heard.push_back("removed"); });

    center.post("HotkeyChanged");
    EXPECT_EQ(heard, (std::vector<std::string>{"remover"}));
    center.post("HotkeyChanged");
    EXPECT_EQ(heard, (std::vector<std::string>{"remover", "remover", "added"}));
}

TEST(NotificationCenter, AnObserverMayRemoveItselfWhileItRuns)
{
    NotificationCenter center;
    int calls = 0;
    NotificationCenter::Token self = 0;
    self = center.addObserver("HotkeyChanged", [&] {
        ++calls;
        center.removeObserver(self);
    });
    center.post("HotkeyChanged");
    center.post("HotkeyChanged");
    EXPECT_EQ(calls, 1);
}
