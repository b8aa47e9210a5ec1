#pragma once
// Screen arithmetic: twips factors, orientation, orientation placement and keeping on screen. Pure.
#include <cstdint>
#include <string>
#include <vector>

namespace orvelle {

// (72 / dpi) * 20, as single precision: 96 dpi gives 15.
float twipsPerPixelFor(int dpi);
// Round to nearest, ties to even, as the classic runtime converts to integers.
int32_t roundHalfEven(double v);
// Top-left that centres a window of `size` on a screen of `screen` (halves in floating point).
double centredOrigin(double screen, double size);

struct PlacementSettings {
    std::string widgetLandscape, landscapeHoffset, landscapeYoffset;
    std::string widgetPortrait, portraitHoffset, portraitYoffset;
    std::string aspectHidden;
};

struct Placement {
    float left, top;
    std::string orientation;  // "landscape" or "portrait"
    bool hidePlanet;          // the orientation that aspectHidden hides
};

// A monitor in virtual-screen pixels; right and bottom are the first pixels past it.
struct MonitorRect {
    int32_t left, top, right, bottom;
};

// Orientation comes from the primary screen's size. Keeping on screen works on the monitor that holds
// the widget's corner (the nearest one when it is on none); with no monitor list, or a list of one,
// that is the primary screen of the given size and the rules are exactly the single-screen ones.
// Whether aspectHidden hides the widget in this orientation ("landscape" or "portrait").
bool hiddenInOrientation(const std::string& aspectHidden, const std::string& orientation);

// The keep-on-screen margins are lengths at 96 DPI, scaled to the display's `dpi` as the widget is.
Placement placeForScreen(float left, float top, int32_t screenWidth, int32_t screenHeight,
                         const PlacementSettings& s, const std::vector<MonitorRect>& monitors = {}, int dpi = 96);

// The keep-on-screen step alone: moves (left, top) back onto the monitors.
void keepOnScreen(float& left, float& top, const std::vector<MonitorRect>& monitors, int dpi = 96);

}  // namespace orvelle
