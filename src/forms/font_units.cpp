/*
 * Scales a form's design rectangles by how much the chosen font's character width and height
 * differ from the design font's, times the corner-resize factor, and then converts them to pixels
 * at the scale's DPI. scaledRect gives twips, pixelRect turns twips into pixels, and layoutRect
 * runs the two in order.
 */
#include "forms/font_units.h"

#include <cmath>

namespace forms {

namespace {

// A font that was not measured (zero or negative size) leaves the layout unscaled, since the ratio
// falls back to 1.
double ratio(double chosen, double design) { return chosen > 0 && design > 0 ? chosen / design : 1; }

int rounded(double v) { return int(std::lround(v)); }

}  // namespace

double LayoutScale::x() const { return ratio(font.width, design.width) * corner; }
double LayoutScale::y() const { return ratio(font.height, design.height) * corner; }

TwipsRect scaledRect(int left, int top, int width, int height, const LayoutScale& scale) {
    const double x = scale.x(), y = scale.y();
    TwipsRect r;
    r.left = rounded(left * x);
    r.top = rounded(top * y);
    // Right and bottom edges are rounded and the length is taken between them. With x = 1.25, left
    // 1 and width 1, the edges round to 1 and lround(2.5) = 3, so the width is 2 and a neighbour
    // starting at 2 meets it.
    r.width = rounded((left + width) * x) - r.left;
    r.height = rounded((top + height) * y) - r.top;
    return r;
}

PixelRect pixelRect(const TwipsRect& t, int dpi) {
    const int left = win::twipsToPixelsAt(t.left, dpi), top = win::twipsToPixelsAt(t.top, dpi);
    return {left, top, win::twipsToPixelsAt(t.right(), dpi) - left, win::twipsToPixelsAt(t.bottom(), dpi) - top};
}

PixelRect layoutRect(int left, int top, int width, int height, const LayoutScale& scale) {
    return pixelRect(scaledRect(left, top, width, height, scale), scale.dpi);
}

int scaledX(int twips, const LayoutScale& scale) { return rounded(twips * scale.x()); }
int scaledY(int twips, const LayoutScale& scale) { return rounded(twips * scale.y()); }

}  // namespace forms
