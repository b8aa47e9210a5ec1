#include "prefs/resize_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace orvelle {

int fixedModeWidth(int width, int lockedWidth) {
    const int lowest = lockedWidth - (kPrefsLockedWidth - kPrefsLowestLockedWidth);
    if (width > lockedWidth) width = lockedWidth;
    if (width < lowest) width = lockedWidth;
    return width;
}

// a * num / den rounded to the nearest whole number, halves away from zero; den > 0.
static int scaledRounded(std::int64_t a, std::int64_t num, std::int64_t den) {
    const std::int64_t p = a * num;
    const std::int64_t q = (p >= 0 ? p + den / 2 : p - den / 2) / den;
    return static_cast<int>(q);
}

int proportionalWidthForHeight(int height) { return scaledRounded(height, kPrefsAspectWidth, kPrefsAspectHeight); }

int proportionalHeightForWidth(int width) { return scaledRounded(width, kPrefsAspectHeight, kPrefsAspectWidth); }

int smallestResizingHeight(float recordedClientWidth, float recordedClientHeight, int frameWidth,
                           int frameHeight) {
    const int byHeight = static_cast<int>(std::ceil(recordedClientHeight * kSmallestResizingScale)) + frameHeight;
    const int width = static_cast<int>(std::ceil(recordedClientWidth * kSmallestResizingScale)) + frameWidth;
    // The lowest height whose proportional width is at least `width`. The two roundings do not undo
    // each other: the height for a width may be a twip more than that, or a twip less.
    int byWidth = proportionalHeightForWidth(width);
    while (proportionalWidthForHeight(byWidth) < width) ++byWidth;
    while (byWidth > 0 && proportionalWidthForHeight(byWidth - 1) >= width) --byWidth;
    return std::max(byHeight, byWidth);
}

ResizeDecision formResizeDecision(int windowState, bool resizingEnabled, int width, int height,
                                  int prefsTabHeight, int smallestHeight, int lockedWidth) {
    ResizeDecision d;
    if (windowState == 1) return d;
    // Only changes are reported, so applying a decision raises no second resize that changes anything.
    if (resizingEnabled) {
        if (height < smallestHeight) {
            d.setHeight = true;
            d.height = height = smallestHeight;
        }
        const int w = proportionalWidthForHeight(height);
        d.setWidth = w != width;
        d.width = w;
        d.scaleControls = true;
        return d;
    }
    if (windowState != 0) return d;
    const int w = fixedModeWidth(width, lockedWidth);
    d.setWidth = w != width;
    d.width = w;
    if (prefsTabHeight != 0 && prefsTabHeight != height) {
        d.setHeight = true;
        d.height = prefsTabHeight;
    }
    return d;
}

SizingRect keepProportionWhileSizing(SizingRect r, SizingEdge edge, int twipsPerPixelX, int twipsPerPixelY,
                                     int smallestHeight) {
    if (twipsPerPixelX <= 0 || twipsPerPixelY <= 0) return r;
    // The floor in whole pixels, rounded up so the window never ends below it.
    const int smallestPx = (std::max(smallestHeight, 0) + twipsPerPixelY - 1) / twipsPerPixelY;
    const bool sideOnly = edge == SizingEdge::left || edge == SizingEdge::right;
    if (sideOnly) {
        int heightTwips = proportionalHeightForWidth((r.right - r.left) * twipsPerPixelX);
        if (heightTwips < smallestPx * twipsPerPixelY) {
            // Too narrow: the window stops at the floor, and the side that was dragged gives way.
            heightTwips = smallestPx * twipsPerPixelY;
            const int widthPx = scaledRounded(proportionalWidthForHeight(heightTwips), 1, twipsPerPixelX);
            if (edge == SizingEdge::left) r.left = r.right - widthPx;
            else r.right = r.left + widthPx;
        }
        r.bottom = r.top + scaledRounded(heightTwips, 1, twipsPerPixelY);
        return r;
    }
    if (r.bottom - r.top < smallestPx) {
        const bool topSide = edge == SizingEdge::top || edge == SizingEdge::topLeft || edge == SizingEdge::topRight;
        if (topSide) r.top = r.bottom - smallestPx;
        else r.bottom = r.top + smallestPx;
    }
    const int widthTwips = proportionalWidthForHeight((r.bottom - r.top) * twipsPerPixelY);
    const int widthPixels = scaledRounded(widthTwips, 1, twipsPerPixelX);
    const bool leftSide = edge == SizingEdge::topLeft || edge == SizingEdge::bottomLeft;
    if (leftSide)
        r.left = r.right - widthPixels;
    else
        r.right = r.left + widthPixels;
    return r;
}

static int rounded(float v) { return static_cast<int>(std::lround(v)); }

ScaledControl scaleControl(const ControlGeometry& g, float x, float y) {
    const forms::KindRow& kind = forms::kindRow(g.kind);
    ScaledControl s;
    s.left = rounded(x * g.left);
    s.top = rounded(y * g.top);
    s.width = rounded(x * g.width);
    switch (kind.scaling) {
    case forms::KindScaling::box:
        s.setHeight = true;
        s.height = rounded(y * g.height);
        break;
    // A combo box's height follows its font; forcing it would cut the edit field or the list.
    case forms::KindScaling::heightFromFont: break;
    case forms::KindScaling::square:
        // The tab pictures are square, so the height follows the new width.
        s.stretch = true;
        s.setHeight = true;
        s.height = s.width;
        break;
    }
    if (kind.formFont) {
        s.setFont = true;
        s.fontSize = y * g.fontSize;
    }
    return s;
}

void ProportionalLayout::record(const std::vector<ControlGeometry>& controls, float scaleWidth, float scaleHeight) {
    records_ = controls;
    savedWidth_ = scaleWidth;
    savedHeight_ = scaleHeight;
    recorded_ = true;
}

float ProportionalLayout::factorX(float scaleWidth) const {
    return savedWidth_ > 0 ? scaleWidth / savedWidth_ : 1.0f;
}

float ProportionalLayout::factorY(float scaleHeight) const {
    return savedHeight_ > 0 ? scaleHeight / savedHeight_ : 1.0f;
}

std::vector<ScaledControl> ProportionalLayout::scaleTo(float scaleWidth, float scaleHeight) const {
    const float x = factorX(scaleWidth), y = factorY(scaleHeight);
    std::vector<ScaledControl> out;
    out.reserve(records_.size());
    for (const auto& r : records_) out.push_back(scaleControl(r, x, y));
    return out;
}

float ProportionalLayout::fontSizeAt(size_t index, float scaleHeight) const {
    if (index >= records_.size()) return 0;
    const auto& r = records_[index];
    return forms::kindRow(r.kind).formFont ? factorY(scaleHeight) * r.fontSize : r.fontSize;
}

std::string fontSizeText(float points, char decimalSeparator) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(points));
    std::string s = buf;
    for (auto& ch : s)
        if (ch == '.') ch = decimalSeparator;
    return s;
}

}  // namespace orvelle
