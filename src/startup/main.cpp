#include "canvas/canvas.h"
#include "startup/startup.h"
#include "util/shell.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    orvelle::ComSession com;
    canvas::GdiplusSession gdiplus;
    orvelle::Main();
    return 0;
}
