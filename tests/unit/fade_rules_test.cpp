/*
 * Checks the per-tick fade steps. fadeInTick and fadeOutTick each take the current opacity and
 * return the next one, with flags telling the timer handler whether to repaint, stop the timer or
 * hide the window.
 */
#include "panels/fade_rules.h"

#include <gtest/gtest.h>

using namespace orvelle;

TEST(FadeTicks, FadeInTakesTwentyTicksAndStopsAtExactlyOne) {
    double opacity = 0, lastPainted = -1;
    int ticks = 0;
    FadeStep step{};
    do {
        step = fadeInTick(opacity);
        ++ticks;
        if (step.repaint) lastPainted = step.opacity;
        EXPECT_FALSE(step.hideWindow);
        // Each tick either repaints or stops, never both. The twentieth tick stops at exactly 1.0
        // without painting, so the last painted value is 0.95.
        EXPECT_NE(step.stopTimer, step.repaint) << "tick " << ticks;
        opacity = step.opacity;
    } while (!step.stopTimer && ticks < 100);
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(step.opacity, 1.0);
    EXPECT_NEAR(lastPainted, 0.95, 1e-9);
}

TEST(FadeTicks, FadeOutTakesTwentyTicksAndTheLastHides) {
    double opacity = 1;
    int ticks = 0;
    FadeStep step{};
    do {
        step = fadeOutTick(opacity);
        ++ticks;
        // Every tick before the last repaints at a lower, non-negative opacity. Only the stopping
        // tick hides the window.
        if (!step.stopTimer) {
            EXPECT_TRUE(step.repaint);
            EXPECT_FALSE(step.hideWindow);
            EXPECT_GE(step.opacity, 0);
            EXPECT_LT(step.opacity, opacity);
        }
        opacity = step.opacity;
    } while (!step.stopTimer && ticks < 100);
    EXPECT_EQ(ticks, 20);
    EXPECT_TRUE(step.hideWindow);
    EXPECT_FALSE(step.repaint);
    EXPECT_EQ(step.opacity, 0.0);
}

// Both timers may run at once when the panel is shown again mid-fade; they must cancel out.
TEST(FadeTicks, OverlappingFadesLeaveOpacityUnchanged) {
    for (double start : {0.2, 0.5, 0.8}) {
        SCOPED_TRACE(start);
        EXPECT_DOUBLE_EQ(fadeOutTick(fadeInTick(start).opacity).opacity, start);
        EXPECT_DOUBLE_EQ(fadeInTick(fadeOutTick(start).opacity).opacity, start);
    }
}

TEST(FadeTicks, FadingInWhenAlreadyShownStopsAtOnce) {
    const FadeStep step = fadeInTick(1);
    EXPECT_TRUE(step.stopTimer);
    EXPECT_FALSE(step.repaint);
    EXPECT_FALSE(step.hideWindow);
    EXPECT_EQ(step.opacity, 1.0);
}
