// Layout in units of the font: the design font gives the design layout exactly, a larger font a
// proportionally larger one, the corner size multiplies the same factor, and rounding keeps what meets
// meeting and what lies inside inside.
#include "forms/font_units.h"
#include "prefs/layout_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace forms;

TEST(FontUnits, ARectangleFollowsTheFontTheScaleAndTheCorner) {
    const FontUnits tahoma8{5.25, 13}, tahoma12{7.9, 19.5}, verdana8{6.2, 13};
    const struct {
        LayoutScale scale;
        PixelRect expected;  // of the design rectangle 240, 1150, 8430, 3422 twips
    } cases[] = {
        {{tahoma8, tahoma8, 96, 1}, {16, 77, 562, 228}},       // the design, exactly
        {{tahoma8, tahoma8, 192, 1}, {32, 153, 1124, 457}},    // twice the pixels, to the rounding
        {{tahoma12, tahoma8, 96, 1}, {24, 115, 846, 342}},     // half as large again each way
        {{verdana8, tahoma8, 96, 1}, {19, 77, 664, 228}},      // wider, as tall
        {{tahoma8, tahoma8, 96, 1.5}, {24, 115, 843, 342}},    // the corner multiplies the same factor
        {{tahoma12, tahoma8, 144, 1.5}, {54, 259, 1903, 770}},
    };
    for (const auto& c : cases) {
        const PixelRect r = layoutRect(240, 1150, 8430, 3422, c.scale);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
}

TEST(FontUnits, RoundedEdgesKeepNeighboursMeetingAndChildrenInside) {
    const LayoutScale odd{{6.1, 15}, {5.25, 13}, 144, 1.37};
    for (int left = 0; left < 3000; left += 97) {
        const PixelRect a = layoutRect(left, 0, 451, 300, odd), b = layoutRect(left + 451, 0, 263, 300, odd);
        EXPECT_EQ(a.left + a.width, b.left) << left;
        const TwipsRect t = scaledRect(left, 0, 451, 300, odd);
        const PixelRect whole = pixelRect({0, 0, t.right(), 10}, 144);
        EXPECT_LE(a.left + a.width, whole.left + whole.width) << left;
    }
}

TEST(FlowDown, WhatGrowsPushesDownWhatStandsBelowIt) {
    // A label beside a list, a description below both that needs two more lines, a box below that.
    const std::vector<orvelle::FlowBox> boxes = {
        {10, 20, 20}, {10, 22, 22}, {40, 30, 60}, {80, 20, 20}, {80, 20, 25}, {110, 10, 10}};
    int growth = 0;
    const std::vector<int> tops = orvelle::flowDown(boxes, growth);
    EXPECT_EQ(tops, (std::vector<int>{10, 10, 40, 110, 110, 145}));
    EXPECT_EQ(growth, 35);
}

TEST(FlowDown, AlongALineOnlyWhatSharesTheLineMoves) {
    // "Current Developer" grows into its value on its line; the line below keeps its places.
    const std::vector<orvelle::FlowBox> boxes = {
        {16, 94, 100, 66, 83}, {110, 240, 240, 66, 83}, {16, 90, 90, 86, 103}, {110, 300, 300, 86, 103}};
    int growth = 0;
    const std::vector<int> lefts = orvelle::flowDown(boxes, growth, true);
    EXPECT_EQ(lefts, (std::vector<int>{16, 116, 16, 110}));
    EXPECT_EQ(growth, 0);  // the longer line below still reaches further
}

}  // namespace
