/*
 * Tests the decisions made on each timer tick of the widget. revealTick counts ticks while the
 * widget is hidden and says when to show it again. unhideReadNeeded says whether the unhide
 * request file must be read again. screenMeasureNeeded says whether the screen size must be
 * measured again. Each rule takes the state stored after the previous tick and returns what to do.
 * The caller must store what it is given, such as hideTicks, and pass it back on the next tick.
 */
#include "widget/timer_rules.h"

#include <gtest/gtest.h>

using namespace orvelle;

// The count is kept across a cancelled hide, so a later hide can end early.
TEST(RevealTick, RevealsAfterMinutesTimesTwelveTicksCountingCarriedTicks) {
    // A reveal comes once the count reaches minutes times 12. From 6 ticks at 1 minute, five ticks
    // reach 11 and the sixth reveals. A carried count of 11 or 30, or 0 minutes, reveals on the
    // first tick.
    const struct { int16_t startTicks, minutes; int revealAt; } cases[] = {
        {0, 1, 12}, {0, 0, 1}, {0, 5, 60}, {0, 60, 720}, {6, 1, 6}, {11, 1, 1}, {30, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.startTicks << " for " << c.minutes << " min");
        int16_t ticks = c.startTicks;
        for (int n = 1; n < c.revealAt; ++n) {
            const RevealTick t = revealTick(ticks, c.minutes);
            ASSERT_FALSE(t.reveal) << "tick " << n;
            // Each tick that does not reveal returns the count plus one; the loop feeds it back as
            // the caller would.
            ASSERT_EQ(t.hideTicks, ticks + 1);
            ticks = t.hideTicks;
        }
        const RevealTick last = revealTick(ticks, c.minutes);
        EXPECT_TRUE(last.reveal);
        // A reveal resets the count to 0, which is what makes the next hide wait its full time.
        EXPECT_EQ(last.hideTicks, 0);
    }
}

TEST(RevealTick, AfterARevealTheNextHideWaitsTheFullTime) {
    int16_t ticks = 0;
    int n = 0;
    for (int round = 0; round < 2; ++round) {
        n = 0;
        // Starts from the stored count and no reveal. The cap of 100 ticks ends the loop if the
        // rule never reveals.
        RevealTick t{ticks, false};
        while (!t.reveal && n < 100) t = revealTick(t.hideTicks, 1), ++n;
        ticks = t.hideTicks;
        EXPECT_EQ(n, 12) << "round " << round;
    }
}

// A poll whose last read, at `readAt`, found the file as `stamp`.
static UnhidePoll polled(const FileStamp& stamp, int64_t readAt, bool requestSeen = false, int skipped = 0) {
    // Positional fields: a read has been made, the stamp it found, the time of that read, whether
    // the request was present, and ticks skipped since.
    return UnhidePoll{true, stamp, readAt, requestSeen, skipped};
}

TEST(UnhidePoll, ReadsWheneverTheFileCouldHoldSomethingNew) {
    // Times count 10,000,000 units to the second, so kStampSettle and the other offsets are in
    // those units.
    const int64_t second = 10000000;
    const int64_t t = 1000 * second;
    // The stamp holds whether the file exists, its size and its write time.
    const FileStamp file{true, 120, t};
    const struct {
        const char* what;
        UnhidePoll last;
        FileStamp now;
        bool read;
    } cases[] = {
        {"never read", UnhidePoll{}, file, true},
        {"unchanged, read long after the write", polled(file, t + 10 * second), file, false},
        {"unchanged, read 3 s after the write", polled(file, t + kStampSettle), file, false},
        // The same size rewritten within the file system's time step keeps the stamp: only a read late
        // enough after the write can vouch that nothing came after it.
        {"unchanged, read within the time step of the write", polled(file, t + second), file, true},
        {"unchanged, read just before the settle time", polled(file, t + kStampSettle - 1), file, true},
        {"file time ahead of the reader's clock", polled(file, t - 5 * second), file, true},
        {"rewritten, other size", polled(file, t + 10 * second), FileStamp{true, 121, t}, true},
        {"rewritten, same size, later time", polled(file, t + 10 * second), FileStamp{true, 120, t + 1}, true},
        {"deleted", polled(file, t + 10 * second), FileStamp{}, true},
        {"created", polled(FileStamp{}, t), file, true},
        {"still missing", polled(FileStamp{}, t), FileStamp{}, false},
        // A request the last read found is read again while it stays, as it is acted on again.
        {"the request was there", polled(file, t + 10 * second, true), file, true},
        {"skipped the most ticks allowed", polled(file, t + 10 * second, false, kMaxUnhideSkips), file, true},
        {"skipped one tick fewer", polled(file, t + 10 * second, false, kMaxUnhideSkips - 1), file, false},
    };
    // Any change of existence, size or time forces a read. An unchanged stamp is trusted only when
    // the last read came at least kStampSettle after the write. The skip count forces a read at
    // kMaxUnhideSkips.
    for (const auto& c : cases) EXPECT_EQ(unhideReadNeeded(c.last, c.now), c.read) << c.what;
}

TEST(ScreenCheck, MeasuresAfterAnAnnouncedChangeAChangedOldSizeOrALongPause) {
    // The fields are: measured before, the display-change count seen, the width and height held,
    // and ticks skipped.
    const ScreenCheck last{true, 4, 1920, 1080, 0};
    const struct {
        const char* what;
        ScreenCheck last;
        unsigned announced;
        int32_t oldWidth, oldHeight;
        bool measure;
    } cases[] = {
        {"never measured", ScreenCheck{}, 0, 0, 0, true},
        {"nothing changed", last, 4, 1920, 1080, false},
        {"a display change announced", last, 5, 1920, 1080, true},
        {"old width set elsewhere", last, 4, 800, 1080, true},
        {"old height set elsewhere", last, 4, 1920, 600, true},
        {"skipped the most ticks allowed", ScreenCheck{true, 4, 1920, 1080, kMaxScreenSkips}, 4, 1920, 1080, true},
        {"skipped one tick fewer", ScreenCheck{true, 4, 1920, 1080, kMaxScreenSkips - 1}, 4, 1920, 1080, false},
    };
    // Measuring is skipped only when the announced count and both old dimensions match the last
    // check and fewer than kMaxScreenSkips ticks were skipped.
    for (const auto& c : cases)
        EXPECT_EQ(screenMeasureNeeded(c.last, c.announced, c.oldWidth, c.oldHeight), c.measure) << c.what;
}
