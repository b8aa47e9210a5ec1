#pragma once
// Sizing rules of the preferences window: the locked size, the proportion kept while the corner is
// dragged, and scaling every control from the geometry recorded when corner resizing was switched
// on. Lengths are twips, font sizes points. Pure.
#include <cstddef>
#include <string>
#include <vector>

#include "forms/control_table.h"

namespace orvelle {

// The window's width while corner resizing is off.
constexpr int kPrefsLockedWidth = 9090;
constexpr int kPrefsLowestLockedWidth = 9085;  // narrower than this snaps back to the locked width
// Height : width kept while resizing: the design window's, the About page at the locked width.
constexpr int kPrefsAspectHeight = 11055;
constexpr int kPrefsAspectWidth = kPrefsLockedWidth;

// The locked width for a width the window was given: above 9090 or below 9085 becomes 9090.
// The locked width is the design one's in the window's font.
int fixedModeWidth(int width, int lockedWidth = kPrefsLockedWidth);

// How small corner resizing may make the window, as a share of the layout it recorded, along both
// axes. The layout is the design one (resizing is switched on from the fixed window) and its fonts are
// the user's choice, 8 points unless changed: the size the window was drawn for, and the classic size
// of Windows' own dialog text. Any share below 1 takes every font under that size, and since fonts come
// in whole pixels the smaller ones shrink in steps while their boxes shrink smoothly, so captions
// fitted at the design size (the tab captions, the command row, the About page's lines) clip first.
// The mode is there to make the window larger on dense screens; the design layout is the smallest at
// which all of it is readable, so the floor is 1.
constexpr float kSmallestResizingScale = 1.0f;

// The smallest outer height while resizing: neither the client width nor the client height may fall
// below the recorded one times the floor, the frame (caption bar and borders) coming on top, and the
// width follows the height through the proportion. The recorded client is not in the proportion (it
// is the About page's fixed window), so whichever axis needs the taller window decides: with a floor
// of 1 that is the locked width, and the floor is the design window of 9090 by 11055.
int smallestResizingHeight(float recordedClientWidth, float recordedClientHeight, int frameWidth,
                           int frameHeight);

// What `Form_Resize` does to the window. `windowState` is 0 normal, 1 minimised, 2 maximised.
struct ResizeDecision {
    bool setWidth = false;
    int width = 0;
    bool setHeight = false;
    int height = 0;
    bool scaleControls = false;  // and reload the tab pictures for the new width
};
// While resizing, a height below `smallestHeight` is raised to it (0: no floor).
ResizeDecision formResizeDecision(int windowState, bool resizingEnabled, int width, int height,
                                  int prefsTabHeight, int smallestHeight = 0, int lockedWidth = kPrefsLockedWidth);

// The width that keeps the proportion for an outer height (the height decides), and the reverse.
int proportionalWidthForHeight(int height);
int proportionalHeightForWidth(int width);

// Which edge or corner a sizing drag moves, numbered as the system numbers them (WMSZ_*).
enum class SizingEdge { left = 1, right = 2, top = 3, topLeft = 4, topRight = 5, bottom = 6, bottomLeft = 7,
                        bottomRight = 8 };

struct SizingRect {
    int left, top, right, bottom;
};

// The proposed window rectangle of a drag, in pixels, corrected to keep the proportion in twips.
// A side edge lets the width decide and moves the bottom; every other edge or corner lets the height
// decide and moves the side under the pointer (the right one for the top and bottom edges). The edge
// or corner being dragged stays under the pointer, until the window reaches `smallestHeight` (twips,
// 0: no floor): there it stops, and the edges opposite the dragged ones stay where they are.
SizingRect keepProportionWhileSizing(SizingRect proposed, SizingEdge edge, int twipsPerPixelX,
                                     int twipsPerPixelY, int smallestHeight = 0);

// One entry of the form's control collection, as read when the geometry is recorded. Its font size
// counts for the kinds that show their text in the form's font.
struct ControlGeometry {
    forms::Kind kind = forms::Kind::Label;
    float left = 0, top = 0, width = 0, height = 0;
    float fontSize = 0;
};

// Where a control goes at the new size. Unset fields are left as the control has them.
struct ScaledControl {
    int left = 0, top = 0, width = 0;
    bool setHeight = false;  // combo boxes keep the height the system gives them
    int height = 0;
    bool setFont = false;
    float fontSize = 0;
    bool stretch = false;  // images stretch their picture to a square
};

// The recorded geometry of a whole form, and every control scaled from it. Scaling always starts from
// the record, never from the previous size, so any number of drags leaves no rounding behind.
class ProportionalLayout {
public:
    // Records the controls in collection order and the client size they were laid out for.
    void record(const std::vector<ControlGeometry>& controls, float scaleWidth, float scaleHeight);
    bool recorded() const { return recorded_; }
    size_t size() const { return records_.size(); }

    // The horizontal and vertical factors for a client size; 1 along an axis recorded as zero.
    float factorX(float scaleWidth) const;
    float factorY(float scaleHeight) const;
    // The client size the geometry was recorded at.
    float recordedWidth() const { return savedWidth_; }
    float recordedHeight() const { return savedHeight_; }

    // Every entry of the collection scaled to the client size, one result per recorded entry.
    std::vector<ScaledControl> scaleTo(float scaleWidth, float scaleHeight) const;

    // The font size of one entry at a client size (the recorded size where it had no font).
    float fontSizeAt(size_t index, float scaleHeight) const;

private:
    std::vector<ControlGeometry> records_;
    float savedWidth_ = 0, savedHeight_ = 0;
    bool recorded_ = false;
};

// One control scaled by the factors.
ScaledControl scaleControl(const ControlGeometry& recorded, float x, float y);

// A font size as the Fonts page shows it: a single-precision value with up to seven significant
// digits and the user's decimal separator ("8", "9.6", "10,25").
std::string fontSizeText(float points, char decimalSeparator = '.');

}  // namespace orvelle
