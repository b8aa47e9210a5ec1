#include "menu/command_rules.h"

namespace orvelle {

double centredOrigin(double screen, double size) { return screen / 2 - size / 2; }

TwipsPoint prefsPlacement(const PrefsPlacementInput& in) {
    TwipsPoint p{in.prefsLeft, in.prefsTop};
    if (p.left == 0) {
        const double reach = (in.widgetLeft + in.widgetWidth) * in.twipsPerPixelX + 200 + in.prefsWidth;
        if (reach > in.screenWidthTwips) p.left = int(in.widgetLeft * in.twipsPerPixelX - (in.prefsWidth + 200));
    }
    if (p.left < 0) p.left = 0;
    if (p.top < 0) p.top = 0;
    return p;
}

}  // namespace orvelle
