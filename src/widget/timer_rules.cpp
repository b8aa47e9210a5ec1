#include "widget/timer_rules.h"

namespace orvelle {

RevealTick revealTick(int16_t hideTicks, int16_t hidingMinutes) {
    ++hideTicks;
    if (hideTicks >= hidingMinutes * 12) return {0, true};
    return {hideTicks, false};
}

}  // namespace orvelle
