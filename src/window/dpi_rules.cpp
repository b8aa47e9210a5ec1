/*
 * Integer scale conversions, each one 64-bit product rounded once by mulDiv, and a fit rule that
 * shrinks a picture's scale to its room.
 */
#include "window/dpi_rules.h"

#include <cstdint>
#include <limits>

namespace win {

int mulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    std::int64_t p = std::int64_t(a) * b, d = c;
    // Moving the sign onto the numerator keeps d positive, so one rounding rule covers every sign.
    if (d < 0) p = -p, d = -d;
    // Halves go away from zero. For 3 * 5 / 2, p is 15 and q is (15 + 1) / 2 = 8. For -15 it is
    // (-15 - 1) / 2 = -8.
    const std::int64_t q = (p >= 0 ? p + d / 2 : p - d / 2) / d;
    if (q > std::numeric_limits<int>::max() || q < std::numeric_limits<int>::min()) return -1;
    return int(q);
}

int twipsToPixelsAt(int twips, int dpi) { return mulDiv(twips, dpi, kTwipsPerInch); }
int pixelsToTwipsAt(int pixels, int dpi) { return mulDiv(pixels, kTwipsPerInch, dpi); }
int scaledPixelsAt(int designPixels, int dpi) { return mulDiv(designPixels, dpi, kDesignDpi); }
int designPixelsAt(int pixels, int dpi) { return mulDiv(pixels, kDesignDpi, dpi); }

double scaleToFit(double scale, int designLength, int room) {
    // A 200-pixel picture at scale 2 needs 400 pixels. With a room of 300 it gets 300 / 200 = 1.5.
    if (room <= 0 || designLength <= 0 || designLength * scale <= room) return scale;
    return double(room) / designLength;
}

}  // namespace win
