/*
 * Checks the placement rules: DPI to twips per pixel, centring, ties-to-even rounding, choosing
 * the widget's corner for the primary screen's orientation, and pulling that corner back onto one
 * or more monitors. placeForScreen takes the saved left and top, the primary screen's width and
 * height and the placement settings. It picks landscape or portrait, applies that orientation's
 * offsets when its flag is on, and reports whether the planet hides. The keep-on-screen cases show
 * the corner held within the edges of the matching monitor, with margins that grow with the DPI.
 */
#include "placement/placement_rules.h"

#include <gtest/gtest.h>

using namespace orvelle;

TEST(TwipsPerPixelFor, CommonDpiSettings) {
    // 1440 twips per inch divided by the DPI: 1440 / 96 = 15, 1440 / 120 = 12 and 1440 / 144 = 10.
    EXPECT_FLOAT_EQ(twipsPerPixelFor(96), 15);
    EXPECT_FLOAT_EQ(twipsPerPixelFor(120), 12);
    EXPECT_FLOAT_EQ(twipsPerPixelFor(144), 10);
}

TEST(CentredOrigin, HalvesInFloatingPoint) {
    // (screen - size) / 2 without integer truncation: (1921 - 600) / 2 = 660.5, and a window wider
    // than the screen gives a negative origin.
    EXPECT_DOUBLE_EQ(centredOrigin(1920, 600), 660);
    EXPECT_DOUBLE_EQ(centredOrigin(1921, 600), 660.5);
    EXPECT_DOUBLE_EQ(centredOrigin(1920, 601), 659.5);
    EXPECT_DOUBLE_EQ(centredOrigin(1000, 1001), -0.5);
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
    // Ties go to the even neighbour, symmetrically for negatives; other values round to the
    // nearest integer.
    const struct { double v; int32_t want; } cases[] = {
        {2.5, 2}, {3.5, 4}, {14.4, 14}, {14.6, 15}, {0.5, 0}, {1.5, 2}, {-2.5, -2}, {-3.5, -4}, {-14.6, -15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(roundHalfEven(c.v), c.want);
    }
}

TEST(PlaceForScreen, OrientationOffsetsHidingAndKeepingOnScreen) {
    // As the cases use them: the first text turns landscape offsets on with "1" and the next two
    // give that left and top; the fourth and the two after it do the same for portrait; the last
    // hides the planet in portrait on "1" and in landscape on "2".
    const PlacementSettings none{"0", "", "", "0", "", "", "0"};
    // Limits traced at 1920 by 1080: a left of 1870 (width - 50) stays, while 1871 is moved to
    // 1920 - 150 = 1770; the bottom works the same way with 1030 and 930. Negative values go to 10
    // on the left and 0 at the top. On the tiny 50 by 40 screen, -5 first becomes 10, which is
    // past 50 - 50, so it ends at -100; the top goes to 0 and then to 40 - 150 = -110.
    const struct {
        const char* what;
        float left, top;
        int32_t W, H;
        PlacementSettings s;
        float wantLeft, wantTop;
        const char* orientation;
        bool hide;
    } cases[] = {
        {"inside stays", 500, 600, 1920, 1080, none, 500, 600, "landscape", false},
        {"off the left", -300, 100, 1920, 1080, none, 10, 100, "landscape", false},
        {"above the top", 100, -5, 1920, 1080, none, 100, 0, "landscape", false},
        {"both negative", -300, -5, 1920, 1080, none, 10, 0, "landscape", false},
        {"past the right", 1871, 100, 1920, 1080, none, 1770, 100, "landscape", false},
        {"right limit", 1870, 100, 1920, 1080, none, 1870, 100, "landscape", false},
        {"past the bottom", 100, 1031, 1920, 1080, none, 100, 930, "landscape", false},
        {"bottom limit", 100, 1030, 1920, 1080, none, 100, 1030, "landscape", false},
        {"square is portrait", 500, 600, 1000, 1000, none, 500, 600, "portrait", false},
        {"landscape offsets", 500, 600, 1920, 1080, {"1", " 120", " 80", "0", "", "", "0"}, 120, 80, "landscape", false},
        {"landscape offsets off", 500, 600, 1920, 1080, {"0", "120", "80", "0", "", "", "0"}, 500, 600, "landscape", false},
        {"empty landscape offset", 500, 600, 1920, 1080, {"1", "", "300", "0", "", "", "0"}, 500, 600, "landscape", false},
        {"portrait setting on landscape", 500, 600, 1920, 1080, {"0", "", "", "1", "40", "50", "0"}, 500, 600, "landscape", false},
        {"portrait offsets", 500, 600, 1080, 1920, {"0", "", "", "1", "40", "50", "0"}, 40, 50, "portrait", false},
        {"portrait empty offsets", 500, 600, 1080, 1920, {"0", "", "", "1", "", "", "0"}, 0, 0, "portrait", false},
        {"portrait offsets off", 500, 600, 1080, 1920, {"1", "5", "5", "0", "40", "50", "0"}, 500, 600, "portrait", false},
        {"portrait offset kept on screen", 500, 600, 1080, 1920, {"0", "", "", "1", "-20", "2000", "0"}, 10, 1770, "portrait", false},
        {"landscape hidden", 500, 600, 1920, 1080, {"0", "", "", "0", "", "", "2"}, 500, 600, "landscape", true},
        {"portrait hidden", 500, 600, 1080, 1920, {"0", "", "", "0", "", "", "1"}, 500, 600, "portrait", true},
        {"landscape not hidden by 1", 500, 600, 1920, 1080, {"0", "", "", "0", "", "", "1"}, 500, 600, "landscape", false},
        {"portrait not hidden by 2", 500, 600, 1080, 1920, {"0", "", "", "0", "", "", "2"}, 500, 600, "portrait", false},
        // The right-edge test sees the left fix made just before it.
        {"tiny screen", -5, -1, 50, 40, none, -100, -110, "landscape", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Placement p = placeForScreen(c.left, c.top, c.W, c.H, c.s);
        EXPECT_FLOAT_EQ(p.left, c.wantLeft);
        EXPECT_FLOAT_EQ(p.top, c.wantTop);
        EXPECT_EQ(p.orientation, c.orientation);
        EXPECT_EQ(p.hidePlanet, c.hide);
    }
}

// Keeping on screen with several monitors: the monitor that holds the corner (or the nearest one)
// supplies the edges; a widget that spans two touching monitors is left where it is.
TEST(KeepOnScreen, MonitorLayouts) {
    // Monitors are given as left, top, right and bottom edges, so right spans x from 1920 to 3840.
    const MonitorRect primary{0, 0, 1920, 1080};
    const MonitorRect right{1920, 0, 3840, 1080};
    const MonitorRect left{-1280, 0, 0, 1024};
    const MonitorRect above{0, -1080, 1920, 0};
    const MonitorRect shortRight{1920, 0, 3200, 720};
    const MonitorRect afterGap{2020, 0, 3940, 1080};
    // Expected corners use the same margins as on one screen, taken from whichever monitor
    // applies. A corner past the left monitor's left edge goes to -1280 + 10 = -1270; one below
    // its shorter bottom goes to 1024 - 150 = 874. A corner under shortRight goes to 720 - 150 =
    // 570, and one in the gap at 1960 goes to the primary's 1770.
    const struct {
        const char* what;
        std::vector<MonitorRect> monitors;
        float left, top, wantLeft, wantTop;
    } cases[] = {
        {"one: inside stays", {primary}, 500, 600, 500, 600},
        {"one: past the right", {primary}, 1871, 100, 1770, 100},
        {"one: right limit", {primary}, 1870, 100, 1870, 100},
        {"one: off the left and top", {primary}, -300, -5, 10, 0},
        {"one: past the bottom", {primary}, 100, 1031, 100, 930},
        {"right: on the second stays", {primary, right}, 2500, 300, 2500, 300},
        {"right: past the second's right", {primary, right}, 3791, 300, 3690, 300},
        {"right: past the second's bottom", {primary, right}, 2500, 1031, 2500, 930},
        {"right: spanning both stays", {primary, right}, 1900, 300, 1900, 300},
        {"right: off the primary's left", {primary, right}, -300, 300, 10, 300},
        {"left: negative coordinates stay", {primary, left}, -600, 300, -600, 300},
        {"left: off its left", {primary, left}, -1300, 300, -1270, 300},
        {"left: past its shorter bottom", {primary, left}, -600, 1000, -600, 874},
        {"left: spanning into the primary", {primary, left}, -30, 300, -30, 300},
        {"above: on it stays", {primary, above}, 500, -700, 500, -700},
        {"above: off its top", {primary, above}, 500, -1100, 500, -1080},
        {"above: spanning into the primary", {primary, above}, 500, -30, 500, -30},
        {"between: below a shorter monitor goes to the nearest", {primary, shortRight}, 2500, 900, 2500, 570},
        {"between: in a gap goes to the nearest", {primary, afterGap}, 1960, 300, 1770, 300},
        {"gone: the right monitor went away", {primary}, 2500, 300, 1770, 300},
        {"gone: the left monitor went away", {primary}, -600, 300, 10, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        float l = c.left, t = c.top;
        keepOnScreen(l, t, c.monitors);
        EXPECT_FLOAT_EQ(l, c.wantLeft);
        EXPECT_FLOAT_EQ(t, c.wantTop);
    }
}

TEST(PlaceForScreen, OrientationIsThePrimaryScreensWhateverTheMonitors) {
    // A portrait primary of 1080 by 1920 with a landscape monitor to its right. The portrait
    // offset 2000, 300 falls inside the second monitor, so it stays.
    const std::vector<MonitorRect> twoMonitors{{0, 0, 1080, 1920}, {1080, 0, 3000, 1080}};
    const PlacementSettings portraitAt{"0", "", "", "1", "2000", "300", "0"};
    // The portrait offsets lie on the second (landscape) monitor: they are kept there.
    const Placement p = placeForScreen(500, 600, 1080, 1920, portraitAt, twoMonitors);
    EXPECT_EQ(p.orientation, "portrait");
    EXPECT_FLOAT_EQ(p.left, 2000);
    EXPECT_FLOAT_EQ(p.top, 300);
    // Without the second monitor the same offsets are pulled back onto the screen.
    const Placement alone = placeForScreen(500, 600, 1080, 1920, portraitAt);
    EXPECT_FLOAT_EQ(alone.left, 930);
}

// The margins are the widget's lengths: at 200 percent they are twice as many pixels, the same distance
// on the glass. The edges themselves stay where they are.
TEST(KeepOnScreen, MarginsScaleWithTheDisplay) {
    const std::vector<MonitorRect> screen{{0, 0, 1920, 1080}};
    // Margins of 10, 50 and 150 at 96 DPI scale by dpi / 96. At 192 the left goes to 20, the limit
    // becomes 1820 and a push-back lands at 1620. At 120 the push-back works out to 1920 - 187.5 =
    // 1732.5, which the case records as 1732. At 168, 1832 is still within the limit of 1832.5
    // while 1833 goes to 1657.
    const struct { int dpi; float left, top, wantLeft, wantTop; } cases[] = {
        {96, -300, -5, 10, 0},       {192, -300, -5, 20, 0},      {144, -300, 40, 15, 40},
        {96, 1871, 1031, 1770, 930}, {192, 1871, 1031, 1620, 780}, {192, 1821, 981, 1620, 780},
        {192, 1820, 980, 1820, 980}, {120, 1858, 1018, 1732, 892}, {168, 1832, 992, 1832, 992}, {168, 1833, 993, 1657, 817},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi at " << c.left << ", " << c.top);
        float l = c.left, t = c.top;
        keepOnScreen(l, t, screen, c.dpi);
        EXPECT_FLOAT_EQ(l, c.wantLeft);
        EXPECT_FLOAT_EQ(t, c.wantTop);
    }
}
