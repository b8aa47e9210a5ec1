#pragma once
// Where the preferences window opens from its remembered position, and how that position is stored. Pure.
#include "placement/placement_rules.h"

#include <string>
#include <vector>

namespace orvelle {

struct PrefsOrigin {
    int left, top;  // twips
};

// A stored value that is not empty wins (its leading number); an empty one centres the window on the
// screen measurement given for that axis.
PrefsOrigin prefsStartPosition(const std::string& formXPos, const std::string& formYPos, double screenWidthTwips,
                               double screenHeightTwips, int windowWidth, int windowHeight);

// A window that is not wholly on one work area (saved on a monitor since unplugged, or half off an
// edge) comes back whole onto the one it overlaps most, or the nearest when it overlaps none. One
// larger than the area keeps its top-left corner on it. Pixels; no work areas leaves it alone.
void fitOnWorkArea(int& left, int& top, int width, int height, const std::vector<MonitorRect>& workAreas);

// A position as stored: single precision, no leading blank ("4515", "-120").
std::string storedPrefsPosition(int twips);

}  // namespace orvelle
