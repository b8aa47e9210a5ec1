// Opening the preferences window: the menu command to the window's first complete paint, next to a
// minimal window that creates the same number of native controls of the same kinds and paints them.
// Both are timed in one process, alternating, and closed again after each opening. Then one step of a
// corner-resize drag (the window's new size, every control scaled from the recorded geometry in
// deferred batches, the whole window painted) against the same scaling done one control at a time
// through the toolkit's own per-control calls. Prints key=value lines for scripts/bench.sh: medians in
// milliseconds.
//   prefs_open.exe [ROUNDS]
#include "bench_clock.h"
#include "canvas/canvas.h"
#include "menu/commands.h"
#include "menu/lifecycle.h"
#include "prefs/planetPrefs.h"
#include "prefs/prefs_table.h"
#include "prefs/resize_rules.h"
#include "startup/apply.h"
#include "startup/globals.h"
#include "startup/settings.h"
#include "widget/cfMain.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

using bench::nowMs;
using bench::pump;
using bench::medianOf;

// Paints the window and every child now, as the first complete frame a user sees.
void paintAll(HWND hwnd) { RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN); }

// The baseline: one plain window with the table's controls as stock Windows controls, flat (no
// containers), each of its own kind's class; frames as group boxes and images as bitmap statics.
HWND minimalWindow() {
    static bool registered = [] {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
        wc.lpszClassName = L"MinimalControls";
        RegisterClassW(&wc);
        return true;
    }();
    (void)registered;
    HWND top = CreateWindowExW(0, L"MinimalControls", L"minimal controls", WS_CAPTION | WS_SYSMENU, 100, 100, 606,
                               420, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    HFONT font = HFONT(GetStockObject(DEFAULT_GUI_FONT));
    for (size_t i = 0; i < orvelle::kPrefsControlCount; ++i) {
        const forms::ControlRow& r = orvelle::kPrefsControls[i];
        const wchar_t* cls = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE;
        switch (r.kind) {
        case forms::Kind::Button: cls = L"BUTTON"; style |= BS_PUSHBUTTON | WS_TABSTOP; break;
        case forms::Kind::CheckBox: cls = L"BUTTON"; style |= BS_3STATE | WS_TABSTOP; break;
        case forms::Kind::ComboBox: cls = L"COMBOBOX"; style |= CBS_DROPDOWNLIST | WS_TABSTOP; break;
        case forms::Kind::TextBox: cls = L"EDIT"; style |= ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP; break;
        case forms::Kind::Label: cls = L"STATIC"; break;
        case forms::Kind::Frame: cls = L"BUTTON"; style |= BS_GROUPBOX; break;
        case forms::Kind::Image: cls = L"STATIC"; style |= SS_BITMAP; break;
        case forms::Kind::Slider: cls = TRACKBAR_CLASSW; style |= TBS_HORZ | WS_TABSTOP; break;
        }
        HWND c = CreateWindowExW(0, cls, L"control", style, (r.left / 15) % 560, (r.top / 15) % 380, r.width / 15,
                                 r.height / 15, top, nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(c, WM_SETFONT, WPARAM(font), FALSE);
    }
    return top;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    canvas::GdiplusSession gdiplus;

    using namespace orvelle;
    initialiseGlobalVars();
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    g.settingsFolder = std::string(temp) + "orvelle-bench-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(g.settingsFolder.c_str(), nullptr);
    g.settingsFile = g.settingsFolder + "\\settings.ini";
    WritePrivateProfileStringA(g.section.c_str(), "firstTimeRun", "false", g.settingsFile.c_str());
    readSettingsFile(g.section, g.settingsFile);
    fMain().InitAndShowAsFreeForm(0, 0, 1000, 1000, "planet Widget");
    widgetWindow().show();
    adjustMainControls();
    pump();

    std::vector<double> prefsMs, minimalMs;
    for (int i = -2; i < rounds; ++i) {
        double t = nowMs();
        makeProgramPreferencesAvailable();
        paintAll(planetPrefs()->hwnd());
        const double prefs = nowMs() - t;
        planetPrefs()->btnCancel_Click();
        pump();

        t = nowMs();
        HWND minimal = minimalWindow();
        ShowWindow(minimal, SW_SHOW);
        paintAll(minimal);
        const double base = nowMs() - t;
        DestroyWindow(minimal);
        pump();
        if (i >= 0) {
            prefsMs.push_back(prefs);
            minimalMs.push_back(base);
        }
    }
    std::printf("controls=%u\nprefs_open_ms=%.2f\nminimal_controls_ms=%.2f\nrounds=%d\n",
                unsigned(kPrefsControlCount), medianOf(prefsMs), medianOf(minimalMs), rounds);

    // Corner resizing, on the About page: two heights in turn, so every step really changes the size.
    g.settings.lastSelectedTab = "about";
    makeProgramPreferencesAvailable();
    PlanetPrefs& p = *planetPrefs();
    p.at("chkEnableResizing").setValue(1);
    pump();
    const int h0 = p.height();
    const int heights[2] = {h0 * 5 / 4, h0 * 3 / 2};
    std::vector<double> batchMs, oneByOneMs;
    for (int i = -2; i < rounds; ++i) {
        const int h = heights[(i + 2) % 2];
        double t = nowMs();
        p.setSize(p.width(), h);  // the drag's new size: the window scales itself
        paintAll(p.hwnd());
        const double batch = nowMs() - t;
        pump();

        // The baseline: the same kind of step with the window held at the locked width, every control
        // then moved and re-fonted by itself, each change painting on its own.
        p.prefsResizingEnabled = false;
        p.prefsTabHeight = heights[(i + 3) % 2];
        t = nowMs();
        p.setSize(9090, p.prefsTabHeight);
        const std::vector<ScaledControl> scaled =
            p.prefsControlPositions().scaleTo(float(p.scaleWidth()), float(p.scaleHeight()));
        for (size_t k = 0; k < scaled.size(); ++k) {
            forms::Control& c = *p.controls()[k];
            const ScaledControl& s = scaled[k];
            if (!s.move) continue;
            c.move(s.left, s.top, s.width, s.setHeight ? s.height : c.height());
            if (s.setFont) {
                forms::FontSpec f = c.font();
                f.size = s.fontSize;
                c.setFont(f);
            }
        }
        paintAll(p.hwnd());
        const double oneByOne = nowMs() - t;
        pump();
        p.prefsResizingEnabled = true;
        if (i >= 0) {
            batchMs.push_back(batch);
            oneByOneMs.push_back(oneByOne);
        }
    }
    std::printf("resize_step_ms=%.2f\nresize_one_by_one_ms=%.2f\n", medianOf(batchMs), medianOf(oneByOneMs));
    unloadAllForms(false);
    DeleteFileA(g.settingsFile.c_str());
    RemoveDirectoryA(g.settingsFolder.c_str());
    return 0;
}
