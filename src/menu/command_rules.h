#pragma once
// Placement arithmetic of the preferences command. Pure.

namespace orvelle {

struct PrefsPlacementInput {
    int prefsLeft, prefsTop, prefsWidth;  // twips, after the remembered position was applied
    float widgetLeft, widgetWidth;         // pixels
    int dpi, screenWidthTwips;
};
struct TwipsPoint {
    int left, top;
};
// Where the preferences window opens: beside the widget when it sits at the left edge and would
// collide, never at negative coordinates.
TwipsPoint prefsPlacement(const PrefsPlacementInput& in);

}  // namespace orvelle
