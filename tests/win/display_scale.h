#pragma once
// What each window looks like at a display scale: the sizes the tests of each window check at the
// screen's DPI, and the DPI-change test checks at every DPI it moves the windows to.
#include "support.h"

#include "panels/helpForm.h"
#include "prefs/planetPrefs.h"
#include "prefs/prefs_table.h"
#include "window/dpi.h"

#include <algorithm>
#include <cmath>

namespace wintest {

// The primary monitor's work area, in pixels.
inline RECT workAreaOfPrimary() {
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcWork;
}

// The about panel's scale: the display's, or less where the 675-pixel window would be taller than the
// work area.
inline double aboutScaleAt(int dpi) {
    const RECT work = workAreaOfPrimary();
    return std::min(dpi / 96.0, (work.bottom - work.top) / 675.0);
}

// The 350 x 675 about panel at its scale, no taller than the work area; its window presents the
// picture (350 x 670) it draws once faded in.
inline void expectAboutAt(int dpi) {
    const canvas::Form& about = orvelle::aboutWindow();
    const RECT work = workAreaOfPrimary();
    const double scale = aboutScaleAt(dpi);
    EXPECT_EQ(about.height(), std::min<long>(std::lround(675 * dpi / 96.0), work.bottom - work.top));
    EXPECT_EQ(about.width(), std::lround(350 * scale));
    RECT r = {};
    GetWindowRect(about.hwnd(), &r);
    EXPECT_NEAR(r.right - r.left, 350 * scale, 1);
    EXPECT_NEAR(r.bottom - r.top, 670 * scale, 1);
}

// The help window's client area holds the 681 x 520 picture at DPI / 96.
inline void expectHelpAt(int dpi) {
    RECT client = {};
    GetClientRect(orvelle::helpForm().hwnd(), &client);
    EXPECT_NEAR(client.right, 681 * dpi / 96.0, 1);
    EXPECT_NEAR(client.bottom, 520 * dpi / 96.0, 1);
}

// The preferences at `dpi` are their 100-percent selves scaled by DPI / 96: each control's place and
// size (twips at that DPI), each font (points at that DPI), and the tab pictures of the set nearest to
// the pixels they are shown at (40 at 100 percent), the sets lying beside the program.
inline void expectPrefsAt(const orvelle::PlanetPrefs& p, int dpi) {
    const double perTwip = dpi / 1440.0;
    int checked = 0, fonts = 0;
    for (const auto& c : p.controls()) {
        if (!c->hwnd()) continue;
        SCOPED_TRACE(c->key());
        RECT r = {};
        GetWindowRect(c->hwnd(), &r);
        MapWindowPoints(nullptr, GetParent(c->hwnd()), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_NEAR(r.left, c->left() * perTwip, 1);
        EXPECT_NEAR(r.top, c->top() * perTwip, 1);
        EXPECT_NEAR(r.right - r.left, c->width() * perTwip, 1);
        if (c->kind() != forms::Kind::ComboBox) EXPECT_NEAR(r.bottom - r.top, c->height() * perTwip, 1);
        // Frames and pictures draw no text of the system's: they hold no font to ask for.
        LOGFONTW lf = {};
        if (GetObjectW(HFONT(SendMessageW(c->hwnd(), WM_GETFONT, 0, 0)), sizeof lf, &lf)) {
            EXPECT_NEAR(-lf.lfHeight, c->font().size * dpi / 72.0, 1);
            ++fonts;
        }
        ++checked;
    }
    EXPECT_GT(checked, 100);
    EXPECT_GT(fonts, 50);

    const struct { int dpi, pixels; } nearest[] = {{96, 40}, {120, 49}, {144, 63}, {168, 67}, {192, 80}};
    for (const auto& n : nearest)
        if (n.dpi == dpi) EXPECT_EQ(p.at("imgGeneral").pictureSize().cx, n.pixels);
}

// The shown page is in reach on the work area: the window is no taller than the work area, and
// scrolled to the bottom it shows the command row whole. True when the page scrolls; it is left
// scrolled to the bottom.
inline bool expectPageInReach(const orvelle::PlanetPrefs& p, const RECT& work) {
    RECT w = {};
    GetWindowRect(p.hwnd(), &w);
    EXPECT_LE(w.bottom - w.top, work.bottom - work.top);
    const bool scrolls = GetWindowLongW(p.hwnd(), GWL_STYLE) & WS_VSCROLL;
    SendMessageW(p.hwnd(), WM_VSCROLL, SB_BOTTOM, 0);
    RECT client = {}, save = {};
    GetClientRect(p.hwnd(), &client);
    GetWindowRect(p.at("btnSave").hwnd(), &save);
    MapWindowPoints(nullptr, p.hwnd(), reinterpret_cast<POINT*>(&save), 2);
    EXPECT_GE(save.top, 0);
    EXPECT_LE(save.bottom, client.bottom) << (scrolls ? "scrolled to the bottom" : "no scroll bar");
    return scrolls;
}

}  // namespace wintest
