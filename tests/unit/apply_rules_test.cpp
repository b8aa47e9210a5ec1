/*
 * Checks the small rules that turn stored setting strings into startup values and menu captions. A
 * hiding-time index becomes minutes, a zoom flag becomes a direction, and the debug flag together
 * with an editor path becomes an optional menu entry.
 */
#include "startup/apply_rules.h"

#include <gtest/gtest.h>

using namespace orvelle;

TEST(HidingMinutesFor, KnownIndexesOnlyAndOtherwiseKeepsTheCurrentValue) {
    // Indexes 0 to 5 map to 1, 5, 10, 20, 30 and 60 minutes. Anything else, even "1" with a
    // leading blank or written as "1.0", returns the current value 7 passed in.
    const struct { const char* index; int16_t want; } cases[] = {
        {"0", 1}, {"1", 5}, {"2", 10}, {"3", 20}, {"4", 30}, {"5", 60},
        {"9", 7}, {" 1", 7}, {"", 7}, {"1.0", 7}, {"6", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(hidingMinutesFor(c.index, 7), c.want);
    }
}

TEST(ZoomDirectionFor, OnlyZeroMeansUp) {
    EXPECT_EQ(zoomDirectionFor("0"), "up");
    for (const char* other : {"1", "", " 0", "00", "abc"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(zoomDirectionFor(other), "down");
    }
}

TEST(HideCaption, NamesTheMinutesOnlyOnceKnown) {
    EXPECT_EQ(hideCaption(5), "Hide Widget for 5 min.");
    EXPECT_EQ(hideCaption(60), "Hide Widget for 60 min.");
    EXPECT_EQ(hideCaption(0), std::nullopt);
    EXPECT_EQ(hideCaption(-1), std::nullopt);
}

TEST(EditEntryCaption, ShownOnlyInDebugWithAnEditor) {
    EXPECT_EQ(editEntryCaption("1", "C:\\Tools\\My Editor.exe"), "Edit Widget using C:\\Tools\\My Editor.exe");
    EXPECT_EQ(editEntryCaption("1", " notepad "), "Edit Widget using  notepad ");
    EXPECT_EQ(editEntryCaption("1", ""), std::nullopt);
    EXPECT_EQ(editEntryCaption("0", "notepad"), std::nullopt);
    // The debug flag must be exactly "1": a leading blank hides the entry, though blanks in the
    // editor path are kept as written.
    EXPECT_EQ(editEntryCaption(" 1", "notepad"), std::nullopt);
    EXPECT_EQ(editEntryCaption("", "notepad"), std::nullopt);
}
