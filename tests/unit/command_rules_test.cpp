#include "menu/command_rules.h"

#include <gtest/gtest.h>

using namespace orvelle;

TEST(PrefsPlacement, MovesBesideAWidgetItWouldCoverAndNeverOffScreen) {
    // At 96 DPI 15 twips a pixel: a 1920-pixel screen is 28800 twips wide; at 192 DPI 7.5, 14400 wide.
    const struct { const char* what; PrefsPlacementInput in; int left, top; } cases[] = {
        // The window ends 200 twips left of the widget: 1500 * 15 - 200 - 9000.
        {"widget near the right edge", {0, 1000, 9000, 1500, 300, 96, 28800}, 13300, 1000},
        {"widget near the left edge", {0, 1000, 9000, 10, 300, 96, 28800}, 0, 1000},
        {"reach exactly the screen width", {0, 1000, 8800, 1020, 300, 96, 28800}, 0, 1000},
        {"one pixel further", {0, 1000, 8800, 1021, 300, 96, 28800}, 6315, 1000},
        {"no room on the left either", {0, 1000, 9000, 20, 300, 96, 12000}, 0, 1000},
        {"remembered negative position", {-500, -300, 9000, 10, 300, 96, 28800}, 0, 0},
        {"remembered negative top only", {0, -1, 9000, 10, 300, 96, 28800}, 0, 0},
        {"remembered left is kept", {4000, 1000, 9000, 1500, 300, 96, 28800}, 4000, 1000},
        {"other dpi", {0, 0, 9000, 1500, 300, 120, 23040}, 8800, 0},
        // 1500 pixels are 11250 twips, not the 12000 a factor rounded to 8 would give.
        {"200 percent", {0, 0, 9000, 1500, 300, 192, 14400}, 2050, 0},
        {"200 percent, reach exactly the screen width", {0, 0, 2020, 1324, 300, 192, 14400}, 0, 0},
        {"200 percent, one pixel further", {0, 0, 2020, 1325, 300, 192, 14400}, 7718, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TwipsPoint p = prefsPlacement(c.in);
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.top, c.top);
    }
}
