/*
 * Works out where the preferences window opens, in twips. It moves the window to the widget's left
 * side only when the remembered left is 0 and the window would run past the screen's right edge.
 * Either coordinate is then kept at zero or above.
 */
#include "menu/command_rules.h"

#include "window/dpi_rules.h"

#include <cmath>

namespace orvelle {

TwipsPoint prefsPlacement(const PrefsPlacementInput& in) {
    TwipsPoint p{in.prefsLeft, in.prefsTop};
    if (p.left == 0) {
        const int widgetLeft = win::pixelsToTwipsAt(int(std::lround(in.widgetLeft)), in.dpi);
        const int widgetRight = win::pixelsToTwipsAt(int(std::lround(in.widgetLeft + in.widgetWidth)), in.dpi);
        const double reach = double(widgetRight) + 200 + in.prefsWidth;
        if (reach > in.screenWidthTwips) p.left = widgetLeft - (in.prefsWidth + 200);
    }
    if (p.left < 0) p.left = 0;
    if (p.top < 0) p.top = 0;
    return p;
}

}  // namespace orvelle
