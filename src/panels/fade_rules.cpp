#include "panels/fade_rules.h"

namespace orvelle {

FadeStep fadeInTick(double opacity) {
    opacity += kFadeStep;
    // Reaching full opacity stops without a further repaint: the last frame shown is the one before.
    if (opacity >= 1) return {1, true, false, false};
    return {opacity, false, true, false};
}

FadeStep fadeOutTick(double opacity) {
    opacity -= kFadeStep;
    if (opacity >= 0) return {opacity, false, true, false};
    return {0, true, false, true};
}

}  // namespace orvelle
