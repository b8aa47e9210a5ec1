#include "placement/screen.h"

#include "placement/placement_rules.h"
#include "settings/globals.h"
#include "util/errors.h"
#include "window/dpi.h"

#include <windows.h>

namespace orvelle {

static constexpr ModuleOf where{ModuleKind::Module, "modScreen"};

float fTwipsPerPixelX() { return twipsPerPixelFor(win::logicalDpi()); }
float fTwipsPerPixelY() { return twipsPerPixelFor(win::logicalDpi()); }

void measureScreenPixels() {
    // The primary display's size, as the system keeps it: no device context, which under Wine costs a
    // round trip to the X server at every periodic check.
    g.screenHeightPixels = GetSystemMetrics(SM_CYSCREEN);
    g.screenWidthPixels = GetSystemMetrics(SM_CXSCREEN);
}

static int32_t checkedTwips(int32_t pixels) {
    const int32_t twips = win::pixelsToTwips(pixels);
    if (pixels > 0 && twips < 0) throw AppError(errOverflow, "Overflow");
    return twips;
}

void determineScreenDimensions() {
    guarded(where("determineScreenDimensions"), [] {
        g.screenTwipsPerPixelX = roundHalfEven(fTwipsPerPixelX());
        g.screenTwipsPerPixelY = roundHalfEven(fTwipsPerPixelY());
        measureScreenPixels();
        // The twips sizes come from the conversion every window uses, not from the rounded factors: at
        // 192 DPI a pixel is 7.5 twips, and 8 would put the centre of the screen 64 pixels to the right.
        g.screenHeightTwips = checkedTwips(g.screenHeightPixels);
        g.screenWidthTwips = checkedTwips(g.screenWidthPixels);
        g.oldScreenHeightPixels = g.screenHeightPixels;
        g.oldScreenWidthPixels = g.screenWidthPixels;
    });
}

namespace {
struct MonitorList {
    bool workAreas;  // each monitor's area less the taskbar, rather than the whole monitor
    std::vector<MonitorRect> rects;
};
}  // namespace

static BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    auto& l = *reinterpret_cast<MonitorList*>(list);
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& r = l.workAreas ? info.rcWork : info.rcMonitor;
        l.rects.push_back({r.left, r.top, r.right, r.bottom});
    }
    return TRUE;
}

static std::vector<MonitorRect> monitorList(bool workAreas) {
    MonitorList list{workAreas, {}};
    EnumDisplayMonitors(nullptr, nullptr, &addMonitor, LPARAM(&list));
    return list.rects;
}

std::vector<MonitorRect> monitorRects() { return monitorList(false); }
std::vector<MonitorRect> workAreaRects() { return monitorList(true); }

MonitorRect primaryWorkArea() {
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info)) return {0, 0, 0, 0};
    return {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
}

}  // namespace orvelle
