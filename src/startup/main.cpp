#include "canvas/canvas.h"
#include "startup/startup.h"

#include <commctrl.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    canvas::GdiplusSession gdiplus;
    orvelle::Main();
    return 0;
}
