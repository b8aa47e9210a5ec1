#include "prefs/resize_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace orvelle;
using K = forms::Kind;

TEST(FixedModeWidth, SnapsToTheLockedWidthOutsideItsTolerance) {
    const struct { int in, out; } cases[] = {
        {9084, 9090}, {9091, 9090}, {9087, 9087}, {9085, 9085}, {9090, 9090},
        {8985, 9090},  // the layout's own width settles at the locked one
        {20000, 9090}, {12000, 9090}, {0, 9090}, {-100, 9090},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(fixedModeWidth(c.in), c.out);
    }
}

TEST(FormResizeDecision, FixedMode) {
    // Normal window: width snapped, height back to the page's once a page has fitted it.
    ResizeDecision d = formResizeDecision(0, false, 9200, 7000, 6000);
    EXPECT_TRUE(d.setWidth);
    EXPECT_EQ(d.width, 9090);
    EXPECT_TRUE(d.setHeight);
    EXPECT_EQ(d.height, 6000);
    EXPECT_FALSE(d.scaleControls);

    // Accepted width, no page fitted yet: nothing to change.
    d = formResizeDecision(0, false, 9087, 7000, 0);
    EXPECT_FALSE(d.setWidth);
    EXPECT_FALSE(d.setHeight);

    // Already right: nothing is set again, so applying a decision settles.
    d = formResizeDecision(0, false, 9090, 6000, 6000);
    EXPECT_FALSE(d.setWidth);
    EXPECT_FALSE(d.setHeight);

    // Maximised and minimised windows are left alone.
    for (int state : {1, 2}) {
        SCOPED_TRACE(state);
        d = formResizeDecision(state, false, 20000, 15000, 6000);
        EXPECT_FALSE(d.setWidth);
        EXPECT_FALSE(d.setHeight);
        EXPECT_FALSE(d.scaleControls);
    }
}

TEST(FormResizeDecision, ResizingModeLetsTheHeightDecide) {
    const struct { int height, width; } cases[] = {
        {11055, 9090}, {22110, 18180}, {12000, 9867} /* 9867.03 */, {5000, 4111} /* 4111.26 */,
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        // A drag of the bottom edge alone changes the width too.
        ResizeDecision d = formResizeDecision(0, true, 9090, c.height, 6000);
        EXPECT_EQ(d.width, c.width);
        EXPECT_EQ(d.setWidth, c.width != 9090);
        EXPECT_FALSE(d.setHeight);  // the page height does not apply while resizing
        EXPECT_TRUE(d.scaleControls);
    }
    EXPECT_FALSE(formResizeDecision(1, true, 100, 20000, 0).scaleControls);
    EXPECT_TRUE(formResizeDecision(2, true, 100, 20000, 0).scaleControls);
}

TEST(KeepProportionWhileSizing, TheDraggedEdgeStaysUnderThePointer) {
    const SizingRect start{100, 50, 100 + 700, 50 + 900};
    const struct { SizingEdge edge; int tx, ty; } cases[] = {
        {SizingEdge::left, 15, 15},       {SizingEdge::right, 15, 15},      {SizingEdge::top, 15, 15},
        {SizingEdge::bottom, 15, 15},     {SizingEdge::topLeft, 15, 15},    {SizingEdge::topRight, 15, 15},
        {SizingEdge::bottomLeft, 15, 15}, {SizingEdge::bottomRight, 15, 15}, {SizingEdge::bottomRight, 12, 15},
        {SizingEdge::right, 15, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.edge) << " " << c.tx << "/" << c.ty);
        const SizingRect r = keepProportionWhileSizing(start, c.edge, c.tx, c.ty);
        const bool sideOnly = c.edge == SizingEdge::left || c.edge == SizingEdge::right;
        const bool leftMoves = c.edge == SizingEdge::topLeft || c.edge == SizingEdge::bottomLeft;
        // The top and the edges the user holds never move; exactly one other edge gives way.
        EXPECT_EQ(r.top, start.top);
        if (sideOnly) {
            EXPECT_EQ(r.left, start.left);
            EXPECT_EQ(r.right, start.right);
            EXPECT_NE(r.bottom, start.bottom);
        } else {
            EXPECT_EQ(r.bottom, start.bottom);
            EXPECT_EQ(leftMoves ? r.right : r.left, leftMoves ? start.right : start.left);
        }
        // The result keeps the proportion, measured in twips, to within a pixel.
        const double widthTwips = double(r.right - r.left) * c.tx, heightTwips = double(r.bottom - r.top) * c.ty;
        const double tolerance = sideOnly ? c.ty : c.tx;
        if (sideOnly)
            EXPECT_NEAR(heightTwips, widthTwips * 11055 / 9090, tolerance);
        else
            EXPECT_NEAR(widthTwips, heightTwips * 9090 / 11055, tolerance);
    }
}

TEST(KeepProportionWhileSizing, AgreesWithTheResizeThatFollows) {
    // After the drag is corrected, the resize handler finds the width already right and sets nothing.
    for (int heightPx = 300; heightPx <= 1400; heightPx += 7) {
        SizingRect r{0, 0, 10, heightPx};
        r = keepProportionWhileSizing(r, SizingEdge::bottomRight, 15, 15);
        const ResizeDecision d = formResizeDecision(0, true, (r.right - r.left) * 15, heightPx * 15, 0);
        EXPECT_LE(std::abs(d.width - (r.right - r.left) * 15), 7) << heightPx;  // within half a pixel
    }
}

TEST(SmallestResizingSize, TheRecordedLayoutTimesTheFloorAlongBothAxesPlusTheFrame) {
    const float s = kSmallestResizingScale;
    // The About page's fixed window, lower than the proportion: the width decides, and at a floor of 1
    // the smallest window is the design one.
    EXPECT_EQ(smallestResizingHeight(9000, 10395, 90, 420),
              std::max(int(std::ceil(10395 * s)) + 420, proportionalHeightForWidth(int(std::ceil(9000 * s)) + 90)));
    if (s == 1.0f) EXPECT_EQ(smallestResizingHeight(9000, 10395, 90, 420), kPrefsAspectHeight);
    // A recorded client taller than the proportion: the height decides.
    EXPECT_EQ(smallestResizingHeight(4000, 10440, 90, 420), int(std::ceil(10440 * s)) + 420);
    // Neither axis of the window at the floor is below the recorded one, and a pixel less would be.
    for (int w = 3000; w < 3400; w += 7) {
        SCOPED_TRACE(w);
        const int h = smallestResizingHeight(float(w), 100, 90, 420);
        EXPECT_GE(proportionalWidthForHeight(h), int(std::ceil(w * s)) + 90);
        EXPECT_LT(proportionalWidthForHeight(h - 1), int(std::ceil(w * s)) + 90);
    }
    // A window below the floor is raised to it, and the width follows the floor's height; at or above
    // the floor the height is the user's.
    const int floor = 11000;
    const struct { int height; bool raised; } cases[] = {{5000, true}, {10999, true}, {11000, false}, {15000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        const ResizeDecision d = formResizeDecision(0, true, 9090, c.height, 0, floor);
        EXPECT_EQ(d.setHeight, c.raised);
        const int kept = c.raised ? floor : c.height;
        if (c.raised) EXPECT_EQ(d.height, floor);
        EXPECT_EQ(d.width, proportionalWidthForHeight(kept));
        EXPECT_TRUE(d.scaleControls);
    }
    // The floor is the resizing mode's: fixed mode keeps the page's height, however small.
    EXPECT_EQ(formResizeDecision(0, false, 9090, 4000, 4000, floor).setHeight, false);
}

TEST(SmallestResizingSize, ADragStopsAtTheFloorWithTheOppositeEdgesInPlace) {
    const int floorTwips = 900 * 15;  // 900 pixels high at 15 twips a pixel
    const SizingRect start{100, 50, 100 + 300, 50 + 400};  // far below the floor
    const struct { SizingEdge edge; bool top, left; } cases[] = {
        {SizingEdge::left, false, true},        {SizingEdge::right, false, false},
        {SizingEdge::top, true, false},         {SizingEdge::bottom, false, false},
        {SizingEdge::topLeft, true, true},      {SizingEdge::topRight, true, false},
        {SizingEdge::bottomLeft, false, true},  {SizingEdge::bottomRight, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        const SizingRect r = keepProportionWhileSizing(start, c.edge, 15, 15, floorTwips);
        EXPECT_EQ(r.bottom - r.top, 900);
        EXPECT_NEAR((r.right - r.left) * 15.0, proportionalWidthForHeight(floorTwips), 15);
        // The edges the user is not holding stay put; the held ones give way to the floor.
        EXPECT_EQ(c.top ? r.bottom : r.top, c.top ? start.bottom : start.top);
        EXPECT_EQ(c.left ? r.right : r.left, c.left ? start.right : start.left);
    }
    // Above the floor the floor changes nothing.
    const SizingRect big{0, 0, 800, 1000};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        const SizingRect a = keepProportionWhileSizing(big, c.edge, 15, 15, floorTwips);
        const SizingRect b = keepProportionWhileSizing(big, c.edge, 15, 15);
        EXPECT_TRUE(a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom);
    }
    // A floor that falls inside a pixel is rounded up, never down.
    const SizingRect r = keepProportionWhileSizing(start, SizingEdge::bottom, 12, 12, 900 * 12 + 1);
    EXPECT_EQ(r.bottom - r.top, 901);
}

namespace {
ControlGeometry control(K kind, float l, float t, float w, float h, float font = 0) {
    ControlGeometry g;
    g.kind = kind;
    g.left = l, g.top = t, g.width = w, g.height = h;
    g.fontSize = font;
    return g;
}

// A few entries as they come in the collection of the window, one of every kind.
std::vector<ControlGeometry> fixture() {
    return {
        control(K::Frame, 240, 1150, 8430, 8580, 8),      // 0 a page
        control(K::TextBox, 1200, 300, 2500, 310, 8),     // 1
        control(K::ComboBox, 1200, 600, 3000, 315, 8),    // 2
        control(K::Image, 160, 225, 600, 600),            // 3 a tab picture
        control(K::CheckBox, 300, 1500, 4000, 300, 8),    // 4
        control(K::Label, 300, 2000, 4000, 255, 8.25f),   // 5
        control(K::Slider, 500, 3000, 4500, 450),         // 6 no font
        control(K::Frame, 0, 0, 400, 400, 8),             // 7 an inner frame
        control(K::Button, 7200, 9880, 1000, 360, 8),     // 8
    };
}
constexpr float kW = 8985, kH = 10440;  // client size when recorded
}  // namespace

TEST(ProportionalLayout, ScalesEachKindFromTheRecord) {
    ProportionalLayout layout;
    layout.record(fixture(), kW, kH);
    ASSERT_EQ(layout.size(), 9u);
    const auto s = layout.scaleTo(kW * 2, kH * 1.5f);

    // A frame: all four edges and the font.
    EXPECT_EQ(s[0].left, 480);
    EXPECT_EQ(s[0].top, 1725);
    EXPECT_EQ(s[0].width, 16860);
    EXPECT_EQ(s[0].height, 12870);
    EXPECT_TRUE(s[0].setFont);
    EXPECT_FLOAT_EQ(s[0].fontSize, 12);

    // A combo box moves and widens but keeps its height; its font still scales.
    EXPECT_EQ(s[2].width, 6000);
    EXPECT_FALSE(s[2].setHeight);
    EXPECT_TRUE(s[2].setFont);

    // An image stays square even though the form grew more in width than in height, and stretches.
    EXPECT_EQ(s[3].width, 1200);
    EXPECT_TRUE(s[3].setHeight);
    EXPECT_EQ(s[3].height, 1200);
    EXPECT_EQ(s[3].top, 338);  // 337.5, halves away from zero
    EXPECT_TRUE(s[3].stretch);
    EXPECT_FALSE(s[3].setFont);

    // A label's fractional font size is scaled by the vertical factor.
    EXPECT_FLOAT_EQ(s[5].fontSize, 8.25f * 1.5f);
    // A slider moves and stretches but has no font to scale.
    EXPECT_EQ(s[6].width, 9000);
    EXPECT_EQ(s[6].height, 675);
    EXPECT_FALSE(s[6].setFont);

    // Text boxes, check boxes and frames: every edge and the font.
    const struct { size_t i; int left, top, width, height; } boxes[] = {
        {1, 2400, 450, 5000, 465}, {4, 600, 2250, 8000, 450}, {7, 0, 0, 800, 600}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.i);
        EXPECT_EQ(s[b.i].left, b.left);
        EXPECT_EQ(s[b.i].top, b.top);
        EXPECT_EQ(s[b.i].width, b.width);
        ASSERT_TRUE(s[b.i].setHeight);
        EXPECT_EQ(s[b.i].height, b.height);
        ASSERT_TRUE(s[b.i].setFont);
        EXPECT_FLOAT_EQ(s[b.i].fontSize, 12);
    }
    EXPECT_EQ(s[8].left, 14400);
    EXPECT_EQ(s[8].top, 14820);
}

TEST(ProportionalLayout, ManyDragsLeaveNoDrift) {
    ProportionalLayout layout;
    const auto controls = fixture();
    layout.record(controls, kW, kH);
    const auto atStart = layout.scaleTo(kW, kH);

    std::mt19937 rng(8);
    std::uniform_real_distribution<float> factor(0.5f, 2.5f);
    for (int i = 0; i < 500; ++i) {
        const auto s = layout.scaleTo(kW * factor(rng), kH * factor(rng));
        ASSERT_EQ(s.size(), controls.size());
    }
    // Back at the recorded size, every control is exactly where it was recorded.
    const auto back = layout.scaleTo(kW, kH);
    for (size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back[i].left, atStart[i].left);
        EXPECT_EQ(back[i].top, atStart[i].top);
        EXPECT_EQ(back[i].width, atStart[i].width);
        EXPECT_EQ(back[i].height, atStart[i].height);
        EXPECT_EQ(back[i].left, static_cast<int>(controls[i].left));
        EXPECT_EQ(back[i].width, static_cast<int>(controls[i].width));
        if (back[i].setFont) {
            EXPECT_FLOAT_EQ(back[i].fontSize, controls[i].fontSize);
        }
    }
}

TEST(ProportionalLayout, RecordsPairWithEntriesByPosition) {
    // Each entry keeps its own record, so the label after a slider scales from its own geometry, and a
    // kind without a font keeps no font size.
    ProportionalLayout layout;
    layout.record({control(K::Slider, 1, 2, 3, 4, 10), control(K::Label, 100, 200, 300, 400, 10)}, 1000, 1000);
    const auto s = layout.scaleTo(2000, 2000);
    EXPECT_EQ(s[0].left, 2);
    EXPECT_FALSE(s[0].setFont);
    EXPECT_EQ(s[1].left, 200);
    EXPECT_EQ(s[1].height, 800);
    EXPECT_FLOAT_EQ(layout.fontSizeAt(1, 2000), 20);
    EXPECT_FLOAT_EQ(layout.fontSizeAt(0, 2000), 10);  // as recorded, not scaled
    EXPECT_FLOAT_EQ(layout.fontSizeAt(5, 2000), 0);  // past the end
}

TEST(ProportionalLayout, ARecordMadeAtZeroSizeScalesByOne) {
    ProportionalLayout layout;
    EXPECT_FALSE(layout.recorded());
    layout.record({control(K::Label, 100, 200, 300, 400, 10)}, 0, 0);
    EXPECT_TRUE(layout.recorded());
    const auto s = layout.scaleTo(5000, 5000);
    EXPECT_EQ(s[0].left, 100);
    EXPECT_EQ(s[0].height, 400);
    EXPECT_FLOAT_EQ(s[0].fontSize, 10);
}

TEST(FontSizeText, SevenSignificantDigitsInTheUsersFormat) {
    const struct { float size; char sep; const char* text; } cases[] = {
        {8, '.', "8"}, {9.6f, '.', "9.6"}, {10.25f, ',', "10,25"}, {8 * 1.2f, '.', "9.6"},
        {1.0f / 3, '.', "0.3333333"}, {120, ',', "120"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fontSizeText(c.size, c.sep), c.text);
    }
}
