#include "placement/placement_rules.h"

#include <gtest/gtest.h>

using namespace orvelle;

TEST(TwipsPerPixelFor, CommonDpiSettings) {
    EXPECT_FLOAT_EQ(twipsPerPixelFor(96), 15);
    EXPECT_FLOAT_EQ(twipsPerPixelFor(120), 12);
    EXPECT_FLOAT_EQ(twipsPerPixelFor(144), 10);
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
    const struct { double v; int32_t want; } cases[] = {
        {2.5, 2}, {3.5, 4}, {14.4, 14}, {14.6, 15}, {0.5, 0}, {1.5, 2}, {-2.5, -2}, {-3.5, -4}, {-14.6, -15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(roundHalfEven(c.v), c.want);
    }
}

TEST(PlaceForScreen, OrientationOffsetsHidingAndKeepingOnScreen) {
    const PlacementSettings none{"0", "", "", "0", "", "", "0"};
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
