#pragma once
// The background timers' decisions: the reveal timer's count, and when the two polls may skip their
// work because nothing they look at can have changed. Pure.
#include <cstdint>

namespace orvelle {

struct RevealTick {
    int16_t hideTicks;
    bool reveal;
};

// Twelve 5-second ticks make a minute; the count carries over a cancelled hide until a reveal.
RevealTick revealTick(int16_t hideTicks, int16_t hidingMinutes);

// ---- the outside request (unhide) ------------------------------------------------------------------------
// What the settings file looked like, from its directory entry: telling a rewrite costs no read.
struct FileStamp {
    bool exists = false;
    uint64_t size = 0;
    int64_t lastWrite = 0;  // 100-nanosecond units, as the file system keeps it
    bool operator==(const FileStamp& o) const {
        return exists == o.exists && size == o.size && lastWrite == o.lastWrite;
    }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};

// The last read of the key and what the file looked like then.
struct UnhidePoll {
    bool read = false;         // the key has been read at least once
    FileStamp stamp;           // the file as the last read found it
    int64_t readAt = 0;        // when that read was, on the same clock as the file times
    bool requestSeen = false;  // that read found the request
    int skipped = 0;           // ticks skipped since
};

// A file system keeps last-write times in steps of up to 2 seconds (FAT), so a rewrite of the same size
// within the step of an earlier write keeps its stamp: a read less than this long after the file's time
// cannot vouch for the stamp.
const int64_t kStampSettle = 3 * 10000000LL;
// However well the stamp vouches, the key is read again after this many skipped ticks.
const int kMaxUnhideSkips = 9;

// Whether this tick must read the key: it may skip only when the request was not there at the last read,
// the file looks exactly as it did then, and that read came late enough to trust the look.
bool unhideReadNeeded(const UnhidePoll& last, const FileStamp& now);

// ---- the screen-size check --------------------------------------------------------------------------------
// The last measurement and what it depended on.
struct ScreenCheck {
    bool measured = false;
    unsigned displayChanges = 0;  // display changes the system had announced by then
    int32_t oldWidth = 0, oldHeight = 0;  // the size last acted upon, after that tick
    int skipped = 0;
};

// Every announced display change is measured at the next tick; this many ticks without one and it
// measures anyway, for a change the system did not announce.
const int kMaxScreenSkips = 11;

// Whether this tick must measure the screen: after an announced display change, when the size last
// acted upon was changed by another part (a reload measures too), or when the last measurement is old.
bool screenMeasureNeeded(const ScreenCheck& last, unsigned displayChanges, int32_t oldWidth, int32_t oldHeight);

}  // namespace orvelle
