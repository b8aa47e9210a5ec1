#pragma once
// The display scale, read in one place: the screen's logical DPI (96 at 100 percent). Every twips to
// pixels conversion goes through it with MulDiv, rounded, never through a truncated whole factor.

namespace win {

int logicalDpi();

// Twips (1/1440 inch) to pixels of the screen and back, rounded to the nearest.
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

// Twips per pixel, rounded to a whole number, for rules written with such a factor; conversions use the
// two functions above.
int twipsPerPixel();

}  // namespace win
