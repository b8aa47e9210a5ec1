#include "widget/timer_rules.h"

#include <gtest/gtest.h>

using namespace orvelle;

// The count is kept across a cancelled hide, so a later hide can end early.
TEST(RevealTick, RevealsAfterMinutesTimesTwelveTicksCountingCarriedTicks) {
    const struct { int16_t startTicks, minutes; int revealAt; } cases[] = {
        {0, 1, 12}, {0, 0, 1}, {0, 5, 60}, {0, 60, 720}, {6, 1, 6}, {11, 1, 1}, {30, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.startTicks << " for " << c.minutes << " min");
        int16_t ticks = c.startTicks;
        for (int n = 1; n < c.revealAt; ++n) {
            const RevealTick t = revealTick(ticks, c.minutes);
            ASSERT_FALSE(t.reveal) << "tick " << n;
            ASSERT_EQ(t.hideTicks, ticks + 1);
            ticks = t.hideTicks;
        }
        const RevealTick last = revealTick(ticks, c.minutes);
        EXPECT_TRUE(last.reveal);
        EXPECT_EQ(last.hideTicks, 0);
    }
}

TEST(RevealTick, AfterARevealTheNextHideWaitsTheFullTime) {
    int16_t ticks = 0;
    int n = 0;
    for (int round = 0; round < 2; ++round) {
        n = 0;
        RevealTick t{ticks, false};
        while (!t.reveal && n < 100) t = revealTick(t.hideTicks, 1), ++n;
        ticks = t.hideTicks;
        EXPECT_EQ(n, 12) << "round " << round;
    }
}
