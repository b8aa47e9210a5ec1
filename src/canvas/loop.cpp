/*
 * Holds the shared tooltip widget and a GDI+ session. Ending the session clears the image list,
 * waiting for any decode, before GDI+ shuts down.
 */
#include "canvas/canvas.h"

#include <gdiplus.h>

namespace canvas {

Widget& sharedToolTip() {
    static Widget w;
    return w;
}

GdiplusSession::GdiplusSession() {
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token_, &input, nullptr);
}

GdiplusSession::~GdiplusSession() {
    images().clear();
    if (token_) Gdiplus::GdiplusShutdown(token_);
}

}  // namespace canvas
