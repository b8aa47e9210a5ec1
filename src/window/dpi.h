#pragma once
// The display scale, read in one place: the screen's logical DPI (96 at 100 percent). Every twips to
// pixels and every 96-DPI-pixels to device pixels conversion goes through it (window/dpi_rules.h:
// rounded once, never through a truncated whole factor).
#include "window/dpi_rules.h"

namespace win {

// The DPI the program started with. The program declares itself system-aware: Windows gives it one
// DPI for the whole session and stretches nothing, so it is read once.
int logicalDpi();

// Twips (1/1440 inch) to pixels of the screen and back, rounded to the nearest.
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

// A length laid out in 96-DPI pixels to pixels of the screen, and back.
int scaledPixels(int designPixels);
int designPixels(int pixels);
// The same factor for drawing: 1 at 96 DPI, 2 at 192.
double scaleFactor();

}  // namespace win
