/*
 * Applies the pure scale arithmetic to the system's DPI. That DPI is measured once from the
 * screen's device context and cached for the session, and per-window queries fall back to it.
 */
#include "window/dpi.h"

#include "util/on_demand.h"
#include "window/handles.h"

namespace win {

static int measuredDpi() {
    const WindowDC screen(nullptr);
    const int dpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    // A failed or zero read gives 96, so every conversion that divides by the DPI keeps a nonzero
    // divisor.
    return dpi > 0 ? dpi : kDesignDpi;
}

int logicalDpi() {
    static const int dpi = measuredDpi();
    return dpi;
}

int twipsToPixels(int twips) { return twipsToPixelsAt(twips, logicalDpi()); }
int pixelsToTwips(int pixels) { return pixelsToTwipsAt(pixels, logicalDpi()); }
int scaledPixels(int designPixels) { return scaledPixelsAt(designPixels, logicalDpi()); }
int designPixels(int pixels) { return designPixelsAt(pixels, logicalDpi()); }
double scaleFactor() { return double(logicalDpi()) / kDesignDpi; }

int windowDpi(HWND window) {
    // A null window, or a zero from the lookup, falls back to the system's DPI.
    const UINT dpi = window ? orvelle::getDpiForWindowOnDemand(window) : 0;
    return dpi > 0 ? int(dpi) : logicalDpi();
}

}  // namespace win
