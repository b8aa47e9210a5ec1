#pragma once
// Screen arithmetic: twips factors, orientation, orientation placement and keeping on screen. Pure.
#include <cstdint>
#include <string>

namespace orvelle {

// (72 / dpi) * 20, as single precision: 96 dpi gives 15.
float twipsPerPixelFor(int dpi);
// Round to nearest, ties to even, as the classic runtime converts to integers.
int32_t roundHalfEven(double v);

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

Placement placeForScreen(float left, float top, int32_t screenWidth, int32_t screenHeight,
                         const PlacementSettings& s);

}  // namespace orvelle
