#include "placement/placement_rules.h"

#include "settings/numbers.h"
#include "window/dpi_rules.h"

#include <cmath>

namespace orvelle {

float twipsPerPixelFor(int dpi) { return static_cast<float>(72.0 / dpi * 20.0); }

int32_t roundHalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

double centredOrigin(double screen, double size) { return screen / 2 - size / 2; }

bool hiddenInOrientation(const std::string& aspectHidden, const std::string& orientation) {
    return aspectHidden == (orientation == "landscape" ? "2" : "1");
}

Placement placeForScreen(float left, float top, int32_t W, int32_t H, const PlacementSettings& s,
                         const std::vector<MonitorRect>& monitors, int dpi) {
    Placement p{left, top, W > H ? "landscape" : "portrait", false};
    if (p.orientation == "landscape") {
        if (s.widgetLandscape == "1" && !s.landscapeHoffset.empty()) {
            p.left = static_cast<float>(leadingNumber(s.landscapeHoffset));
            p.top = static_cast<float>(leadingNumber(s.landscapeYoffset));
        }
    } else {
        // Unlike landscape, empty portrait offsets still move the widget (to 0).
        if (s.widgetPortrait == "1") {
            p.left = static_cast<float>(leadingNumber(s.portraitHoffset));
            p.top = static_cast<float>(leadingNumber(s.portraitYoffset));
        }
    }
    p.hidePlanet = hiddenInOrientation(s.aspectHidden, p.orientation);
    if (monitors.size() > 1) keepOnScreen(p.left, p.top, monitors, dpi);
    else keepOnScreen(p.left, p.top, {MonitorRect{0, 0, W, H}}, dpi);
    return p;
}

namespace {

bool holds(const MonitorRect& m, float x, float y) { return x >= m.left && x < m.right && y >= m.top && y < m.bottom; }

// Edges included: a point on the far edge of a monitor still counts as on it.
bool touches(const MonitorRect& m, float x, float y) {
    return x >= m.left && x <= m.right && y >= m.top && y <= m.bottom;
}

double distanceSquared(const MonitorRect& m, float x, float y) {
    const double dx = x < m.left ? m.left - x : x > m.right ? x - m.right : 0;
    const double dy = y < m.top ? m.top - y : y > m.bottom ? y - m.bottom : 0;
    return dx * dx + dy * dy;
}

const MonitorRect& monitorFor(const std::vector<MonitorRect>& monitors, float x, float y) {
    for (const MonitorRect& m : monitors)
        if (holds(m, x, y)) return m;
    const MonitorRect* nearest = &monitors.front();
    for (const MonitorRect& m : monitors)
        if (distanceSquared(m, x, y) < distanceSquared(*nearest, x, y)) nearest = &m;
    return *nearest;
}

}  // namespace

void keepOnScreen(float& left, float& top, const std::vector<MonitorRect>& monitors, int dpi) {
    if (monitors.empty()) return;
    const int inset = win::scaledPixelsAt(10, dpi), reach = win::scaledPixelsAt(50, dpi),
              back = win::scaledPixelsAt(150, dpi);
    const MonitorRect m = monitorFor(monitors, left, top);
    auto onSomeMonitor = [&](float x, float y) {
        for (const MonitorRect& other : monitors)
            if (touches(other, x, y)) return true;
        return false;
    };
    // Each test reads the value the one before it may have changed; the window's size plays no part.
    // Past the right or bottom edge, the widget stays where another monitor carries on beyond that
    // edge, so one that spans two monitors is not pulled back onto the first. On a single screen the
    // spot 50 pixels on is never on a monitor when the test fires, and the rules are the plain ones.
    if (left < m.left) left = static_cast<float>(m.left + inset);
    if (top < m.top) top = static_cast<float>(m.top);
    if (left > m.right - reach && !onSomeMonitor(left + reach, top)) left = static_cast<float>(m.right - back);
    if (top > m.bottom - reach && !onSomeMonitor(left, top + reach)) top = static_cast<float>(m.bottom - back);
}

}  // namespace orvelle
