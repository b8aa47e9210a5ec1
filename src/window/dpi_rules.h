#pragma once
// The arithmetic of the display scale, for a DPI given: twips (1/1440 inch) to pixels and back, and
// lengths laid out for 96 DPI (100 percent) to the pixels of the display. Each rounds once, to the
// nearest with halves away from zero, as the system's MulDiv does; none goes through a whole number of
// twips per pixel, which is 7.5 at 200 percent. Pure: window/dpi.h applies them to the screen's DPI.

namespace win {

constexpr int kDesignDpi = 96;  // the DPI our pixel lengths (widget, panels, margins) are laid out for
constexpr int kTwipsPerInch = 1440;

// a * b / c rounded to the nearest, halves away from zero; -1 when c is 0 or the result overflows 32
// bits, as MulDiv answers.
int mulDiv(int a, int b, int c);

int twipsToPixelsAt(int twips, int dpi);
int pixelsToTwipsAt(int pixels, int dpi);
// A length of 96-DPI pixels on a display of `dpi`, and back.
int scaledPixelsAt(int designPixels, int dpi);
int designPixelsAt(int pixels, int dpi);

// The scale (device pixels per 96-DPI pixel) at which a length of `designLength` 96-DPI pixels fits
// in `room` device pixels: `scale` itself when it does, the largest that fits when it does not. Used
// for both axes of a picture, it keeps the picture's proportion. No room (0 or less) changes nothing.
double scaleToFit(double scale, int designLength, int room);

}  // namespace win
