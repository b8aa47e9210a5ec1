// The preferences window at any font, display scale and corner size: every control of every page is
// walked, and its caption must fit its box in the font it is drawn in, no two visible controls may
// overlap unless one holds the other, and every control lies inside what contains it. The checks ask
// the windows themselves (their rectangles, their fonts, DrawTextW), not the toolkit's idea of them.
#include "support.h"

#include "prefs/layout_rules.h"
#include "prefs/planetPrefs.h"
#include "prefs/prefs_table.h"
#include "prefs/resize_rules.h"
#include "util/wide.h"
#include "window/dpi.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace orvelle;
using forms::Control;
using forms::Kind;

std::wstring windowText(HWND h) {
    const int n = GetWindowTextLengthW(h);
    std::wstring text(size_t(n) + 1, L'\0');
    GetWindowTextW(h, &text[0], n + 1);
    text.resize(size_t(n));
    return text;
}

RECT screenRect(HWND h) {
    RECT r = {};
    GetWindowRect(h, &r);
    return r;
}

bool contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string text(const RECT& r) {
    std::ostringstream s;
    s << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
    return s.str();
}

// The room the text of a check box needs beside its box: the box (13 pixels at 96 DPI) and the gap
// before the text.
int checkGlyph(int dpi) { return MulDiv(13 + 4, dpi, 96); }

// What the caption of a control needs, in pixels, measured in the font its window holds and with the
// wrap its kind draws with; the room it has is its client area, less a check box's glyph or a button's
// edges. Empty where the control shows no caption of its own.
struct CaptionFit {
    bool applies = false;
    RECT needed = {}, room = {};
};
CaptionFit captionFit(const Control& c, int dpi) {
    CaptionFit fit;
    const Kind kind = c.kind();
    if (kind != Kind::Label && kind != Kind::CheckBox && kind != Kind::Button) return fit;
    const std::wstring caption = windowText(c.hwnd());
    if (caption.empty()) return fit;
    fit.applies = true;
    GetClientRect(c.hwnd(), &fit.room);
    if (kind == Kind::CheckBox) fit.room.right -= checkGlyph(dpi);
    if (kind == Kind::Button) InflateRect(&fit.room, -MulDiv(3, dpi, 96), -MulDiv(2, dpi, 96));
    const HDC dc = GetDC(c.hwnd());
    const HGDIOBJ old = SelectObject(dc, HGDIOBJ(SendMessageW(c.hwnd(), WM_GETFONT, 0, 0)));
    RECT r = {0, 0, std::max<LONG>(1, fit.room.right - fit.room.left), 0};
    const UINT wrap = kind == Kind::Button ? DT_SINGLELINE : DT_WORDBREAK;
    DrawTextW(dc, caption.c_str(), int(caption.size()), &r, DT_CALCRECT | DT_EXPANDTABS | wrap);
    SelectObject(dc, old);
    ReleaseDC(c.hwnd(), dc);
    fit.needed = r;
    return fit;
}

// The content area of the window in screen pixels: its client area, or what it scrolls through.
RECT contentRect(const PlanetPrefs& p) {
    RECT client = {};
    GetClientRect(p.hwnd(), &client);
    for (const int bar : {SB_HORZ, SB_VERT}) {
        if (!(GetWindowLongW(p.hwnd(), GWL_STYLE) & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL))) continue;
        SCROLLINFO si = {};
        si.cbSize = sizeof si;
        si.fMask = SIF_RANGE;
        GetScrollInfo(p.hwnd(), bar, &si);
        LONG& end = bar == SB_HORZ ? client.right : client.bottom;
        end = std::max<LONG>(end, si.nMax + 1);
    }
    MapWindowPoints(p.hwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

// On the page shown: inside its frame, or in the tab row or the command row, which stand by every page.
bool onPage(const PlanetPrefs& p, const Control& c, const Control& page) {
    const Control* outermost = &c;
    while (outermost->container()) outermost = outermost->container();
    if (outermost == &page) return true;
    for (const PrefsTab& t : kPrefsTabs)
        if (outermost == &p.ctl(t.page)) return false;
    return true;
}

// Every fault of one page, one line each.
std::vector<std::string> pageFaults(PlanetPrefs& p, const PrefsTab& tab, int dpi) {
    std::vector<std::string> faults;
    const Control& page = p.ctl(tab.page);
    std::vector<const Control*> shown;
    for (const auto& c : p.controls())
        if (IsWindowVisible(c->hwnd()) && onPage(p, *c, page)) shown.push_back(c.get());
    const RECT content = contentRect(p);
    for (const Control* c : shown) {
        const RECT r = screenRect(c->hwnd());
        const CaptionFit fit = captionFit(*c, dpi);
        if (fit.applies && (fit.needed.right > fit.room.right - fit.room.left ||
                            fit.needed.bottom > fit.room.bottom - fit.room.top))
            faults.push_back(c->key() + " \"" + toUtf8(windowText(c->hwnd())) + "\" needs " +
                             std::to_string(fit.needed.right) + "x" + std::to_string(fit.needed.bottom) + ", has " +
                             std::to_string(fit.room.right - fit.room.left) + "x" +
                             std::to_string(fit.room.bottom - fit.room.top));
        // The tab row stands a pixel above the client area, as designed, to meet the title bar.
        RECT within = content;
        within.top = LONG_MIN / 2;
        if (c->container()) {
            GetClientRect(c->container()->hwnd(), &within);
            MapWindowPoints(c->container()->hwnd(), nullptr, reinterpret_cast<POINT*>(&within), 2);
        }
        if (!contains(within, r))
            faults.push_back(c->key() + " " + text(r) + " reaches outside " +
                             (c->container() ? c->container()->key() : std::string("the window")) + " " + text(within));
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const RECT a = screenRect(shown[i]->hwnd()), b = screenRect(shown[j]->hwnd());
            if (IsRectEmpty(&a) || IsRectEmpty(&b) || !overlap(a, b) || contains(a, b) || contains(b, a)) continue;
            faults.push_back(shown[i]->key() + " " + text(a) + " overlaps " + shown[j]->key() + " " + text(b));
        }
    return faults;
}

class PrefsLayout : public wintest::WinTest {
protected:
    // Every page of the window shown in turn; the faults of all of them, each named with its page.
    std::vector<std::string> walkPages(PlanetPrefs& p, int dpi) {
        std::vector<std::string> faults;
        for (const PrefsTab& t : kPrefsTabs) {
            p.picButtonMouseUpEvent(t);
            wintest::pumpMessages();
            for (const std::string& f : pageFaults(p, t, dpi)) faults.push_back(std::string(t.key) + ": " + f);
        }
        return faults;
    }
};

std::string firstFaults(const std::vector<std::string>& faults, size_t most = 12) {
    std::string out;
    for (size_t i = 0; i < faults.size() && i < most; ++i) out += "\n  " + faults[i];
    if (faults.size() > most) out += "\n  ... " + std::to_string(faults.size() - most) + " more";
    return out;
}

// Each font at each display scale, the window fixed and then at three corner sizes: the floor (the size
// corner resizing starts at), half as large again, and the size at which the largest tab pictures are
// loaded (15000 twips of the design's 9090), beyond which nothing new is drawn. Verdana is not in the
// test prefix; DejaVu Sans, as wide, stands in for a wide font.
TEST_F(PrefsLayout, EveryCaptionFitsAndNothingOverlapsAtEveryFontScaleAndSize) {
    const struct {
        const char* face;
        const char* size;
    } fonts[] = {{"", ""}, {"Tahoma", "6"}, {"Tahoma", "8"}, {"Tahoma", "12"}, {"Tahoma", "16"}, {"Tahoma", "24"},
                 {"DejaVu Sans", "8"}};
    const int dpis[] = {96, 144, 192};
    const double corners[] = {1.0, 1.5, 15000.0 / kPrefsLockedWidth};
    int walked = 0;
    for (const auto& f : fonts) {
        startWidget({{"prefsFont", f.face}, {"prefsFontSize", f.size}, {"lastSelectedTab", "general"}});
        loadedPrefs().show();
        for (const int dpi : dpis) {
            const std::string name = std::string(*f.face ? f.face : "the default font") + " " + f.size + " at " +
                                     std::to_string(dpi) + " dpi";
            SCOPED_TRACE(name);
            PlanetPrefs& p = loadedPrefs();
            p.layOutAt(dpi);
            wintest::pumpMessages();
            std::vector<std::string> faults = walkPages(p, dpi);
            EXPECT_TRUE(faults.empty()) << faults.size() << " faults at " << name << firstFaults(faults);
            ++walked;
            // Corner resizing is offered on the About page.
            p.picButtonMouseUpEvent(kPrefsTabs[std::size(kPrefsTabs) - 1]);
            wintest::userSets(p.at("chkEnableResizing"), 1);
            RECT start = {};
            GetWindowRect(p.hwnd(), &start);
            for (const double corner : corners) {
                SCOPED_TRACE("corner " + std::to_string(corner));
                SetWindowPos(p.hwnd(), nullptr, 0, 0, int(std::lround((start.right - start.left) * corner)),
                             int(std::lround((start.bottom - start.top) * corner)), SWP_NOMOVE | SWP_NOZORDER);
                wintest::pumpMessages();
                faults = walkPages(p, dpi);
                EXPECT_TRUE(faults.empty()) << faults.size() << " faults at " << name << ", corner " << corner
                                            << firstFaults(faults);
                ++walked;
            }
            // Unticked, the window is loaded again at the design layout.
            p.picButtonMouseUpEvent(kPrefsTabs[std::size(kPrefsTabs) - 1]);
            wintest::userSets(p.at("chkEnableResizing"), 0);
            wintest::pumpMessages();
        }
        unloadPrefs();
        wintest::pumpMessages();
    }
    EXPECT_EQ(walked, 7 * 3 * 4);
}

}  // namespace
