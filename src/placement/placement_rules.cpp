#include "placement/placement_rules.h"

#include "startup/numbers.h"

#include <cmath>

namespace orvelle {

float twipsPerPixelFor(int dpi) { return static_cast<float>(72.0 / dpi * 20.0); }

int32_t roundHalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

Placement placeForScreen(float left, float top, int32_t W, int32_t H, const PlacementSettings& s) {
    Placement p{left, top, W > H ? "landscape" : "portrait", false};
    if (p.orientation == "landscape") {
        if (s.widgetLandscape == "1" && !s.landscapeHoffset.empty()) {
            p.left = static_cast<float>(leadingNumber(s.landscapeHoffset));
            p.top = static_cast<float>(leadingNumber(s.landscapeYoffset));
        }
        p.hidePlanet = s.aspectHidden == "2";
    } else {
        // Unlike landscape, empty portrait offsets still move the widget (to 0).
        if (s.widgetPortrait == "1") {
            p.left = static_cast<float>(leadingNumber(s.portraitHoffset));
            p.top = static_cast<float>(leadingNumber(s.portraitYoffset));
        }
        p.hidePlanet = s.aspectHidden == "1";
    }
    // Each test reads the value the one before it may have changed; the window's size plays no part.
    if (p.left < 0) p.left = 10;
    if (p.top < 0) p.top = 0;
    if (p.left > W - 50) p.left = static_cast<float>(W - 150);
    if (p.top > H - 50) p.top = static_cast<float>(H - 150);
    return p;
}

}  // namespace orvelle
