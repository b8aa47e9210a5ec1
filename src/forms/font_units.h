#pragma once
// Layout in units of the font, as Windows dialogs lay themselves out in dialog units. A form's design
// rectangles are twips drawn for the text of its design font; laid out, each is scaled by how much wider
// and taller the chosen font's characters are than the design font's and by the corner size of a window
// the user has made larger, and then shown at the display scale. One function turns a design rectangle
// into pixels, so a new font, a new scale or a new corner size only asks it again. Pure.
#include "window/dpi_rules.h"

namespace forms {

// A font's average character width (the 52 letters "A".."Z" and "a".."z" measured as one string,
// divided by 52) and its character height, in pixels at the scale it was measured at.
struct FontUnits {
    double width = 0, height = 0;
};

// What a layout is scaled by. Both fonts are measured at `dpi`, so the design font gives the design
// size exactly, whatever the scale rounds its pixels to.
struct LayoutScale {
    FontUnits font;    // the chosen font
    FontUnits design;  // the design font
    int dpi = win::kDesignDpi;
    double corner = 1;  // corner resizing: the window's share of its own size before the drag
    // Laid-out twips per design twip, across and down.
    double x() const;
    double y() const;
};

struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
};
struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// A design rectangle (twips, inside its container) scaled by the fonts and the corner size, still in
// twips: what a control's own geometry holds. Edges are rounded, not lengths, so controls that meet in
// the design meet when laid out.
TwipsRect scaledRect(int left, int top, int width, int height, const LayoutScale& scale);
// Twips on the screen at a scale. Edges are rounded here too: what lies inside its container in twips
// lies inside it in pixels.
PixelRect pixelRect(const TwipsRect& twips, int dpi);
// A control's rectangle on the screen from its design rectangle: the two above in one.
PixelRect layoutRect(int left, int top, int width, int height, const LayoutScale& scale);
// One design length across or down, scaled.
int scaledX(int twips, const LayoutScale& scale);
int scaledY(int twips, const LayoutScale& scale);

}  // namespace forms
