#pragma once
// Where the preferences window opens from its remembered position, and how that position is stored. Pure.
#include <string>

namespace orvelle {

struct PrefsOrigin {
    int left, top;  // twips
};

// A stored value that is not empty wins (its leading number); an empty one centres the window on the
// screen measurement given for that axis.
PrefsOrigin prefsStartPosition(const std::string& formXPos, const std::string& formYPos, double screenWidthTwips,
                               double screenHeightTwips, int windowWidth, int windowHeight);

// A position as stored: single precision, no leading blank ("4515", "-120").
std::string storedPrefsPosition(int twips);

}  // namespace orvelle
