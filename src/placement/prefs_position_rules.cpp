#include "placement/prefs_position_rules.h"

#include "startup/numbers.h"

namespace orvelle {

PrefsOrigin prefsStartPosition(const std::string& formXPos, const std::string& formYPos, double screenWidthTwips,
                               double screenHeightTwips, int windowWidth, int windowHeight) {
    PrefsOrigin p;
    p.left = !formXPos.empty() ? int(leadingNumber(formXPos)) : int(screenWidthTwips / 2.0 - windowWidth / 2.0);
    p.top = !formYPos.empty() ? int(leadingNumber(formYPos)) : int(screenHeightTwips / 2.0 - windowHeight / 2.0);
    return p;
}

std::string storedPrefsPosition(int twips) {
    std::string s = singleText(float(twips));
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}

}  // namespace orvelle
