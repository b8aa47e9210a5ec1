/*
 * Tests the widget's pure rules one table at a time: the zoom setter with its clamp and repaint
 * answer, the wheel's zoom step, the stored size text, the drag arithmetic, expansion of the
 * double-click command, the key-press outcome and the z-order level. Each table row goes through
 * one function, and SCOPED_TRACE names the failing row. Only the zoom table carries state from row
 * to row.
 */
#include "widget/planet_rules.h"

#include <gtest/gtest.h>

using namespace orvelle;

// The setter compares the raw request with the stored (clamped) value, so an out-of-range request
// repeated still repaints: it never equals what was stored.
TEST(SetZoomValue, RepaintsOnlyWhenTheRequestDiffersFromTheStoredZoom) {
    // Rows run in order against one zoom, so each row's expected repaint depends on the value the
    // row before stored. The stored value stays in [0.05, 1.2]. From 0.27, a request of 2.0 stores
    // 1.2 and repaints. The same request again still repaints because 2.0 != 1.2. Asking for 1.2
    // next matches and does not repaint.
    const struct { double request; bool repaint; double stored; } steps[] = {
        {0.25, false, 0.25}, {0.27, true, 0.27}, {2.0, true, 1.2}, {2.0, true, 1.2},  {1.2, false, 1.2},
        {0.01, true, 0.05},  {0.05, false, 0.05}, {-1, true, 0.05}, {1.2, true, 1.2}, {0.5, true, 0.5},
    };
    // Starting at 0.25 makes the first row, a request for the same value, the no-repaint case.
    double zoom = 0.25;
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "request " << s.request << " with zoom " << zoom);
        // setZoomValue writes zoom through its reference, so the stored value is checked after the
        // call.
        EXPECT_EQ(setZoomValue(zoom, s.request), s.repaint);
        EXPECT_DOUBLE_EQ(zoom, s.stored);
    }
}

TEST(WheelZoom, ResizesOnlyWithCtrlAloneAndMouseNotIgnored) {
    // The expected values show a step of 0.02 per line: exactly "up" subtracts and any other
    // direction adds. For example, 0.25 up 3 lines gives 0.19, and up -2 lines gives 0.29. Only
    // keys equal to 8 resize, and only with ignore text other than "1".
    const struct { double zoom; const char* direction; int keys, lines; const char* ignore; std::optional<double> want; } cases[] = {
        {0.25, "up", 8, 1, "0", 0.23},
        {0.25, "down", 8, 1, "0", 0.27},
        {0.25, "up", 8, 3, "0", 0.19},
        {0.25, "up", 8, -2, "0", 0.29},
        {0.25, "Up", 8, 1, "0", 0.27},   // only the exact "up" shrinks
        {1.19, "down", 8, 3, "0", 1.25}, // not clamped here; the setter does that
        {0.25, "down", 8, 1, "", 0.27},
        {0.25, "down", 12, 1, "0", std::nullopt},  // Ctrl+Shift
        {0.25, "down", 9, 1, "0", std::nullopt},   // Ctrl+left button
        {0.25, "down", 0, 1, "0", std::nullopt},
        {0.25, "down", 4, 1, "0", std::nullopt},
        {0.25, "down", 8, 1, "1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " keys " << c.keys << " lines " << c.lines
                                        << " ignore '" << c.ignore << "'");
        const auto got = wheelZoom(c.zoom, c.direction, c.keys, c.lines, c.ignore);
        // The presence check is an ASSERT so that *got is never read when wheelZoom returned
        // nullopt.
        ASSERT_EQ(got.has_value(), c.want.has_value());
        if (got) {
            // The sums leave binary error, such as 0.25 - 0.06, so a tolerance is used instead of
            // exact equality.
            EXPECT_NEAR(*got, *c.want, 1e-12);
        }
    }
}

// A wheel step leaves binary noise in the zoom (0.25 + 0.02 is 0.27000000000000002); the stored size
// must still read as the plain percentage.
TEST(GaugeSizeText, WritesThePercentageWithoutBinaryNoise) {
    // 0.255 keeps its fraction as "25.5", so the text is cleaned of binary noise rather than
    // rounded to a whole percent.
    const struct { double zoom; const char* text; } cases[] = {
        {0.27, "27"}, {0.25 + 0.02, "27"}, {0.25 - 0.02, "23"}, {0.5 + 0.02 * 3, "56"},
        {0.29 + 0.02, "31"}, {0.255, "25.5"}, {kZoomMin, "5"}, {kZoomMax, "120"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(gaugeSizeText(c.zoom), c.text);
    }
}

TEST(DragTarget, KeepsTheGrabbedPointUnderThePointer) {
    // Each axis gives the first point plus the second minus the third: 100 + 50 - 40 = 110 and 200
    // + 60 - 70 = 190.
    const Point p = dragTarget({100, 200}, {50, 60}, {40, 70});
    EXPECT_FLOAT_EQ(p.x, 110);
    EXPECT_FLOAT_EQ(p.y, 190);
    // With equal second and third points the first comes back unchanged, fractions included.
    const Point same = dragTarget({-5.5f, 3}, {7, 7}, {7, 7});
    EXPECT_FLOAT_EQ(same.x, -5.5f);
    EXPECT_FLOAT_EQ(same.y, 3);
}

TEST(ExpandDblClickCommand, ReplacesOnlyTheExactLowerCaseTokens) {
    // home and sys are the values substituted for the two tokens, and the expected strings are
    // built from them.
    const std::string home = "C:\\Users\\ann", sys = "C:\\Windows";
    // Every occurrence is replaced, including repeated and adjacent ones. A token in any other
    // case, or one with no closing percent sign, stays as written.
    const struct { const char* command; std::string want; } cases[] = {
        {"%userprofile%\\notes.txt", home + "\\notes.txt"},
        {"%systemroot%\\notepad.exe %userprofile%\\a.txt", sys + "\\notepad.exe " + home + "\\a.txt"},
        {"%userprofile% %userprofile%%systemroot%%systemroot%", home + " " + home + sys + sys},
        {"%USERPROFILE%\\a %UserProfile% %SystemRoot%", "%USERPROFILE%\\a %UserProfile% %SystemRoot%"},
        {"%userprofile", "%userprofile"},
        {"notepad.exe", "notepad.exe"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(expandDblClickCommand(c.command, home, sys), c.want);
    }
    // A value that itself contains the token must not be expanded again (or loop).
    EXPECT_EQ(expandDblClickCommand("%userprofile%/x", "%userprofile%", sys), "%userprofile%/x");
}

TEST(KeyPressOutcome, ShiftFromShiftAloneAndReloadOnlyOnF5) {
    // The rows fit one rule: shiftPressed is set when key is 16 or bit 1 of mask is set, so 5
    // counts and 6 does not. reload is set for key 116 with mask 0 and 1 alike.
    const struct { int key, mask; bool shift, reload; } cases[] = {
        {16, 0, true, false},  {16, 1, true, false},  {116, 0, false, true}, {116, 1, true, true},
        {65, 1, true, false},  {65, 0, false, false}, {117, 0, false, false},
        // Alt and Ctrl, alone or with another key, leave the double-click alone.
        {18, 4, false, false}, {115, 4, false, false}, {17, 2, false, false}, {65, 6, false, false},
        {65, 5, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " mask " << c.mask);
        const KeyOutcome out = keyPressOutcome(c.key, c.mask);
        EXPECT_EQ(out.shiftPressed, c.shift);
        EXPECT_EQ(out.reload, c.reload);
    }
}

TEST(ZOrderInsertAfter, MapsTheThreeLevelsAndRejectsOthers) {
    // The text is read as a leading number, so " 2" and "2abc" act as 2, while "" and "abc" act as
    // 0. 0, 1 and 2 map to 1, 0 and -1. Any other level, and "1.5", gives nullopt.
    const struct { const char* level; std::optional<intptr_t> want; } cases[] = {
        {"0", 1},  {"1", 0},  {"2", -1}, {" 2", -1}, {"2abc", -1}, {"", 1}, {"abc", 1},
        {"7", std::nullopt}, {"-1", std::nullopt}, {"1.5", std::nullopt}, {"3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(zOrderInsertAfter(c.level), c.want);
    }
}
