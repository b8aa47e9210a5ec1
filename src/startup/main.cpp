#include "canvas/canvas.h"
#include "startup/startup.h"
#include "util/shell.h"

#include <commctrl.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    orvelle::ComSession com;
    canvas::GdiplusSession gdiplus;
    orvelle::Main();
    return 0;
}
