#pragma once
// The display scale, read in one place. Each window has a DPI of its own (window/form_window.h: the
// monitor's it is on, from Windows 10 1607 on, which tells a per-monitor aware program so); these are
// the system's: the DPI the session started with, which every window has on XP to Windows 10 1511 and
// which screen positions stored in twips are measured in, wherever the window stands. Every twips to
// pixels and every 96-DPI-pixels to device pixels conversion goes through window/dpi_rules.h (rounded
// once, never through a truncated whole factor).
#include "window/dpi_rules.h"

#include <windows.h>

namespace win {

// The system's DPI. Windows keeps it for the whole session (a change of scale takes effect for it
// only at the next sign-in), so it is read once.
int logicalDpi();

// Twips (1/1440 inch) to pixels at the system's DPI and back, rounded to the nearest.
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

// A length laid out in 96-DPI pixels to pixels at the system's DPI, and back.
int scaledPixels(int designPixels);
int designPixels(int pixels);
// The same factor for drawing: 1 at 96 DPI, 2 at 192.
double scaleFactor();

// The DPI the system gives this window: its monitor's for a per-monitor aware program on Windows 10
// (1607) and later, the system's where Windows has one DPI for all.
int windowDpi(HWND window);

// WM_DPICHANGED: a window moved onto a monitor of another scale (or its monitor's scale changed).
// The headers of the XP target leave it out; Windows before 8.1 never sends it.
constexpr UINT kDpiChangedMessage = 0x02E0;

}  // namespace win
