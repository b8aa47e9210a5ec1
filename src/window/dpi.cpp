#include "window/dpi.h"

#include "window/handles.h"

#include <windows.h>

namespace win {

int logicalDpi() {
    const WindowDC screen(nullptr);
    const int dpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : 96;
}

int twipsToPixels(int twips) { return MulDiv(twips, logicalDpi(), 1440); }
int pixelsToTwips(int pixels) { return MulDiv(pixels, 1440, logicalDpi()); }
int twipsPerPixel() { return MulDiv(1, 1440, logicalDpi()); }

}  // namespace win
