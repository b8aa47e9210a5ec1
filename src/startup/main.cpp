/*
 * Entry point: the gdiplus session lives until Main returns, then exit 0.
 */
#include "canvas/canvas.h"
#include "startup/startup.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    canvas::GdiplusSession gdiplus;
    orvelle::Main();
    return 0;
}
