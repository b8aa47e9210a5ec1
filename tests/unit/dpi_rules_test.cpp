#include "window/dpi_rules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace win;

// The scales Windows offers from 100 to 200 percent; at 168 and 192 DPI a pixel is no whole number of twips.
TEST(DpiRules, ConversionsAtEachScale) {
    const struct {
        int dpi;
        int lockedWidthPixels;  // the preferences window's 9090 twips
        int screenTwips;        // a 1920-pixel screen
        int twipsOfOnePixel;
        int widgetPixels;       // the 1200-pixel widget window
        int marginPixels;       // a 15-pixel length
    } cases[] = {
        {96, 606, 28800, 15, 1200, 15},
        {120, 758, 23040, 12, 1500, 19},   // 757.5 rounds up
        {144, 909, 19200, 10, 1800, 23},   // 22.5 rounds up
        {168, 1061, 16457, 9, 2100, 26},   // 1060.5 up; 16457.14 down; 8.57 up; 26.25 down
        {192, 1212, 14400, 8, 2400, 30},   // 7.5 twips to the pixel, rounded up only where one pixel is asked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(twipsToPixelsAt(9090, c.dpi), c.lockedWidthPixels);
        EXPECT_EQ(pixelsToTwipsAt(1920, c.dpi), c.screenTwips);
        EXPECT_EQ(pixelsToTwipsAt(1, c.dpi), c.twipsOfOnePixel);
        EXPECT_EQ(scaledPixelsAt(1200, c.dpi), c.widgetPixels);
        EXPECT_EQ(scaledPixelsAt(15, c.dpi), c.marginPixels);
        EXPECT_EQ(designPixelsAt(c.widgetPixels, c.dpi), 1200);
        // The centre of the screen in twips is the centre in pixels: no drift from a rounded factor.
        EXPECT_EQ(twipsToPixelsAt(c.screenTwips / 2, c.dpi), 960);
        // Twips are finer than pixels, so a pixel length survives the trip through twips unchanged.
        for (int px = -50; px <= 3000; ++px) ASSERT_EQ(twipsToPixelsAt(pixelsToTwipsAt(px, c.dpi), c.dpi), px) << px;
    }
}

TEST(DpiRules, RoundsHalvesAwayFromZeroAndFailsAsMulDiv) {
    EXPECT_EQ(mulDiv(3, 1, 2), 2);
    EXPECT_EQ(mulDiv(-3, 1, 2), -2);
    EXPECT_EQ(mulDiv(3, -1, 2), -2);
    EXPECT_EQ(mulDiv(3, 1, -2), -2);
    EXPECT_EQ(scaledPixelsAt(-1, 144), -2);
    EXPECT_EQ(twipsToPixelsAt(-100, 96), -7);
    EXPECT_EQ(mulDiv(5, 5, 0), -1);
    EXPECT_EQ(mulDiv(0x7fffffff, 2, 1), -1);
    EXPECT_EQ(mulDiv(0x7fffffff, 1440, 1440), 0x7fffffff);
}

// A length that fits keeps the display's scale; one that does not gets the largest scale that fits,
// landing exactly on the room; no room measured changes nothing.
TEST(DpiRules, ScaleToFit) {
    struct Case {
        double scale;
        int length, room;
        double expected;
    } const cases[] = {
        {2.0, 675, 1080, 1080.0 / 675},  // the about panel at 200 percent on a 1080-line screen
        {2.0, 675, 1350, 2.0},           // exactly fits
        {2.0, 675, 1349, 1349.0 / 675},
        {1.5, 675, 1040, 1.5},           // 1013 pixels fit
        {1.0, 675, 600, 600.0 / 675},    // a small screen at 100 percent too
        {2.0, 675, 0, 2.0},
        {2.0, 675, -5, 2.0},
        {2.0, 0, 1080, 2.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(win::scaleToFit(c.scale, c.length, c.room), c.expected) << c.length << " in " << c.room;
        if (c.room > 0 && c.length > 0)
            EXPECT_LE(std::lround(c.length * win::scaleToFit(c.scale, c.length, c.room)), c.room);
    }
}
