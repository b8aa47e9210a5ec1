#pragma once
// The reveal timer's count. Pure.
#include <cstdint>

namespace orvelle {

struct RevealTick {
    int16_t hideTicks;
    bool reveal;
};

// Twelve 5-second ticks make a minute; the count carries over a cancelled hide until a reveal.
RevealTick revealTick(int16_t hideTicks, int16_t hidingMinutes);

}  // namespace orvelle
