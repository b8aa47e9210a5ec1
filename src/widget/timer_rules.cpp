#include "widget/timer_rules.h"

namespace orvelle {

RevealTick revealTick(int16_t hideTicks, int16_t hidingMinutes) {
    ++hideTicks;
    if (hideTicks >= hidingMinutes * 12) return {0, true};
    return {hideTicks, false};
}

bool unhideReadNeeded(const UnhidePoll& last, const FileStamp& now) {
    if (!last.read || last.requestSeen || now != last.stamp) return true;
    // A file time later than the read (a clock ahead of ours) vouches for nothing either.
    if (now.exists && last.readAt - now.lastWrite < kStampSettle) return true;
    return last.skipped >= kMaxUnhideSkips;
}

bool screenMeasureNeeded(const ScreenCheck& last, unsigned displayChanges, int32_t oldWidth, int32_t oldHeight) {
    if (!last.measured || displayChanges != last.displayChanges) return true;
    if (oldWidth != last.oldWidth || oldHeight != last.oldHeight) return true;
    return last.skipped >= kMaxScreenSkips;
}

}  // namespace orvelle
