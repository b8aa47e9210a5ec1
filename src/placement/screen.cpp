#include "placement/screen.h"

#include "forms/forms.h"
#include "menu/menuForm.h"
#include "placement/placement_rules.h"
#include "startup/globals.h"
#include "util/errors.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"
#include "window/dpi.h"
#include "window/handles.h"

#include <windows.h>

namespace orvelle {

static constexpr ModuleOf where{ModuleKind::Module, "modScreen"};

float fTwipsPerPixelX() { return twipsPerPixelFor(win::logicalDpi()); }
float fTwipsPerPixelY() { return twipsPerPixelFor(win::logicalDpi()); }

void measureScreenPixels() {
    win::WindowDC dc(menuForm().hwnd());
    g.screenHeightPixels = GetDeviceCaps(dc.get(), VERTRES);
    g.screenWidthPixels = GetDeviceCaps(dc.get(), HORZRES);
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

void mainScreen() {
    guarded(where("mainScreen"), [] {
        canvas::Form& form = widgetWindow();
        const Settings& s = g.settings;
        const Placement p = placeForScreen(form.left(), form.top(), g.screenWidthPixels, g.screenHeightPixels,
                                           {s.widgetLandscape, s.landscapeHoffset, s.landscapeYoffset,
                                            s.widgetPortrait, s.portraitHoffset, s.portraitYoffset, s.aspectHidden},
                                           monitorRects(), win::logicalDpi());
        g.screenOrientation = p.orientation;
        // No repaint here: the planet disappears at its next paint.
        if (p.hidePlanet && planetWidget) planetWidget->setOpacity(0);
        form.move(p.left, p.top);
    });
}

}  // namespace orvelle
