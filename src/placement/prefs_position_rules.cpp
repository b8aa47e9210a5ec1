/*
 * Works out where the preferences window starts, brings a window that is not wholly on one work
 * area back onto the best one, and formats a position for storage. The start corner comes out in
 * twips, while fitOnWorkArea works in pixels, so its caller converts between the two. overlap and
 * gapSquared rank the candidate areas for fitOnWorkArea.
 */
#include "placement/prefs_position_rules.h"

#include "settings/numbers.h"

#include <algorithm>

namespace orvelle {

PrefsOrigin prefsStartPosition(const std::string& formXPos, const std::string& formYPos, double screenWidthTwips,
                               double screenHeightTwips, int windowWidth, int windowHeight) {
    PrefsOrigin p;
    // Centring example: with a screen 19200 twips wide and a window 6000 wide, the result is 9600
    // - 3000 = 6600. int() truncates toward zero.
    p.left = !formXPos.empty() ? int(leadingNumber(formXPos)) : int(screenWidthTwips / 2.0 - windowWidth / 2.0);
    p.top = !formYPos.empty() ? int(leadingNumber(formYPos)) : int(screenHeightTwips / 2.0 - windowHeight / 2.0);
    return p;
}

namespace {

// The shared area of the two rectangles, formed in 64 bits. It is 0 when they only touch or lie
// apart.
long long overlap(const MonitorRect& a, int left, int top, int right, int bottom) {
    const long long w = std::min(a.right, right) - std::max(a.left, left);
    const long long h = std::min(a.bottom, bottom) - std::max(a.top, top);
    return w > 0 && h > 0 ? w * h : 0;
}

// How far the window's rectangle lies from the area: 0 when they touch or overlap.
long long gapSquared(const MonitorRect& a, int left, int top, int right, int bottom) {
    const long long dx = right <= a.left ? a.left - right : left >= a.right ? left - a.right : 0;
    const long long dy = bottom <= a.top ? a.top - bottom : top >= a.bottom ? top - a.bottom : 0;
    return dx * dx + dy * dy;
}

}  // namespace

void fitOnWorkArea(int& left, int& top, int width, int height, const std::vector<MonitorRect>& workAreas) {
    const int right = left + width, bottom = top + height;
    const MonitorRect* best = nullptr;
    long long bestOverlap = 0, bestGap = 0;
    for (const MonitorRect& a : workAreas) {
        const long long o = overlap(a, left, top, right, bottom), gap = gapSquared(a, left, top, right, bottom);
        // A window of zero width or height also returns here, at the first area, because its
        // overlap and its size are both 0.
        if (o == 1LL * width * height) return;  // wholly on this one
        // The first area is always taken. After that, only a strictly larger overlap replaces it,
        // so ties keep the earlier area. The gap decides only while neither the best area nor this
        // one overlaps the window.
        if (!best || o > bestOverlap || (o == 0 && bestOverlap == 0 && gap < bestGap))
            best = &a, bestOverlap = o, bestGap = gap;
    }
    if (!best) return;
    // min is applied before max, so a window wider than the area ends up at the area's left edge.
    // Example: area 0..1920, width 800, left 1500 gives min(1500, 1120) = 1120.
    left = std::max(best->left, std::min(left, best->right - width));
    top = std::max(best->top, std::min(top, best->bottom - height));
}

// Goes through single precision, then drops one leading blank if the text starts with one.
std::string storedPrefsPosition(int twips) {
    std::string s = singleText(float(twips));
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}

}  // namespace orvelle
