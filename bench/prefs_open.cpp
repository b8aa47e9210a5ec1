// Opening the preferences window: the menu command to the window's first complete paint, next to a
// minimal window that creates the same number of native controls of the same kinds and paints them.
// Both are timed in one process, alternating, and closed again after each opening. The program's
// window is timed two ways: opened as the menu opens it (the start-up made it hidden, Close keeps it),
// and built first (the start-up's hidden load, and an opening after a reload or a corner-sized Close). Then one step of a
// corner-resize drag (the window's new size, every control scaled from the recorded geometry in
// deferred batches, the whole window painted) against the same window brought to the same size, the
// same control rectangles and fonts in one deferred batch, and painted. Prints key=value lines for scripts/bench.sh: medians in
// milliseconds.
//   prefs_open.exe [ROUNDS]
#include "bench_clock.h"
#include "canvas/canvas.h"
#include "menu/commands.h"
#include "prefs/planetPrefs.h"
#include "prefs/prefs_table.h"
#include "prefs/resize_rules.h"
#include "prefs/theme_rules.h"
#include "settings/globals.h"
#include "settings/settings.h"
#include "startup/apply.h"
#include "startup/lifecycle.h"
#include "startup/startup.h"
#include "util/step_clock.h"
#include "widget/cfMain.h"
#include "window/dpi.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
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

// The baseline of a corner-resize step: what the program's step leaves on screen (the window's size,
// every control's rectangle and font), reached the cheapest way Windows offers. The window's own
// handling of the size change is kept out (a plain window would have none), every control moves in one
// deferred batch, the fonts are the ones already made, and nothing repaints before the final paint.
class ResizeTarget {
public:
    static ResizeTarget of(forms::ControlForm& form) {
        ResizeTarget t;
        t.window = form.hwnd();
        GetWindowRect(t.window, &t.windowRect);
        for (const auto& c : form.controls()) {
            if (!c->hwnd()) continue;
            Placed pl;
            pl.hwnd = c->hwnd();
            GetWindowRect(pl.hwnd, &pl.rect);
            MapWindowPoints(nullptr, GetParent(pl.hwnd), reinterpret_cast<POINT*>(&pl.rect), 2);
            pl.font = HFONT(SendMessageW(pl.hwnd, WM_GETFONT, 0, 0));
            t.controls.push_back(pl);
        }
        return t;
    }

    void applyInOneBatch() const {
        const WNDPROC own = WNDPROC(SetWindowLongPtrW(window, GWLP_WNDPROC, LONG_PTR(&plainSizing)));
        ownProc() = own;
        SetWindowPos(window, nullptr, 0, 0, windowRect.right - windowRect.left, windowRect.bottom - windowRect.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        for (const Placed& pl : controls)
            if (pl.font) SendMessageW(pl.hwnd, WM_SETFONT, WPARAM(pl.font), FALSE);
        const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOREDRAW;
        HDWP batch = BeginDeferWindowPos(int(controls.size()));
        for (const Placed& pl : controls)
            if (batch)
                batch = DeferWindowPos(batch, pl.hwnd, nullptr, pl.rect.left, pl.rect.top, pl.rect.right - pl.rect.left,
                                       pl.rect.bottom - pl.rect.top, flags);
        if (batch) EndDeferWindowPos(batch);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        SetWindowLongPtrW(window, GWLP_WNDPROC, LONG_PTR(own));
    }

    // Controls not where the program's step put them: a batch the system refused shows here.
    int misplaced() const {
        int n = 0;
        for (const Placed& pl : controls) {
            RECT r;
            GetWindowRect(pl.hwnd, &r);
            MapWindowPoints(nullptr, GetParent(pl.hwnd), reinterpret_cast<POINT*>(&r), 2);
            if (!EqualRect(&r, &pl.rect)) ++n;
        }
        return n;
    }

private:
    struct Placed {
        HWND hwnd;
        RECT rect;
        HFONT font;
    };
    HWND window = nullptr;
    RECT windowRect = {};
    std::vector<Placed> controls;

    static WNDPROC& ownProc() {
        static WNDPROC proc = nullptr;
        return proc;
    }
    // Size messages go to the system's default handling; painting and colours stay the window's own.
    static LRESULT CALLBACK plainSizing(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        switch (msg) {
        case WM_WINDOWPOSCHANGING:
        case WM_WINDOWPOSCHANGED:
        case WM_GETMINMAXINFO:
        case WM_SIZING:
        case WM_SIZE:
            return DefWindowProcW(hwnd, msg, wp, lp);
        }
        return CallWindowProcW(ownProc(), hwnd, msg, wp, lp);
    }
};

// The opening's steps as the program marks them: the time since the previous mark, by step.
struct Steps {
    std::vector<std::string> names;
    std::vector<std::vector<double>> times;
};
std::vector<std::pair<std::string, double>> roundSteps;
double lastMark = 0;

void startSteps(double start) {
    roundSteps.clear();
    lastMark = start;
    stepclock::listen([](const char* step) {
        const double now = nowMs();
        roundSteps.emplace_back(step, now - lastMark);
        lastMark = now;
    });
}

void keepSteps(Steps& steps) {
    for (const auto& [name, ms] : roundSteps) {
        const auto at = std::find(steps.names.begin(), steps.names.end(), name);
        const size_t k = size_t(at - steps.names.begin());
        if (at == steps.names.end()) {
            steps.names.push_back(name);
            steps.times.emplace_back();
        }
        steps.times[k].push_back(ms);
    }
}

// The menu's command to the window's first complete paint, its steps kept when `steps` is given.
double openPrefs(Steps* steps) {
    const double t = nowMs();
    startSteps(t);
    orvelle::makeProgramPreferencesAvailable();
    paintAll(orvelle::planetPrefs()->hwnd());
    stepclock::mark("first paint");
    stepclock::listen(nullptr);
    const double ms = nowMs() - t;
    if (steps) keepSteps(*steps);
    orvelle::planetPrefs()->btnCancel_Click();
    pump();
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    canvas::GdiplusSession gdiplus;

    using namespace orvelle;
    connectParts();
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

    std::vector<double> prefsMs, builtMs, minimalMs;
    Steps opening, building;
    for (int i = -2; i < rounds; ++i) {
        unloadPrefs();
        const double built = openPrefs(i >= 0 ? &building : nullptr);
        const double prefs = openPrefs(i >= 0 ? &opening : nullptr);

        const double t = nowMs();
        HWND minimal = minimalWindow();
        ShowWindow(minimal, SW_SHOW);
        paintAll(minimal);
        const double base = nowMs() - t;
        DestroyWindow(minimal);
        pump();
        if (i >= 0) {
            prefsMs.push_back(prefs);
            builtMs.push_back(built);
            minimalMs.push_back(base);
        }
    }
    std::printf("controls=%u\nprefs_open_ms=%.2f\nprefs_built_open_ms=%.2f\nminimal_controls_ms=%.2f\nrounds=%d\n",
                unsigned(kPrefsControlCount), medianOf(prefsMs), medianOf(builtMs), medianOf(minimalMs), rounds);
    // Each opening step by step: each step's median, in the order the steps came.
    for (const auto& [key, steps] : {std::pair<const char*, const Steps&>{"prefs_step", opening},
                                     std::pair<const char*, const Steps&>{"prefs_build_step", building}})
        for (size_t k = 0; k < steps.names.size(); ++k)
            std::printf("%s=%.2f %s\n", key, medianOf(steps.times[k]), steps.names[k].c_str());

    // Corner resizing, on the About page: one step of a drag, from one height to a slightly larger one
    // (a few pixels, as the pointer moves), both within one picture size so that no step decodes
    // pictures. Each round the program's step and the baseline start from the same smaller size.
    g.settings.lastSelectedTab = "about";
    makeProgramPreferencesAvailable();
    PlanetPrefs& p = *planetPrefs();
    SendMessageW(p.at("chkEnableResizing").hwnd(), BM_CLICK, 0, 0);  // ticked as a user ticks it
    pump();
    const int from = p.height() * 5 / 4, to = from + win::pixelsToTwips(12);
    auto programStep = [&](int h) {
        p.setSize(p.width(), h);  // the drag's new size: the window scales itself
        paintAll(p.hwnd());
    };
    programStep(from);
    pump();
    const int fromPictures = p.prefsIconSize();
    std::vector<double> stepMs, batchMs;
    int wrong = 0, toPictures = 0;
    for (int i = -2; i < rounds; ++i) {
        double t = nowMs();
        programStep(to);
        const double step = nowMs() - t;
        pump();
        toPictures = p.prefsIconSize();
        const ResizeTarget target = ResizeTarget::of(p);
        programStep(from);
        pump();

        t = nowMs();
        target.applyInOneBatch();
        paintAll(p.hwnd());
        const double batch = nowMs() - t;
        pump();
        wrong += target.misplaced();
        programStep(from);  // back to the smaller size, the program's own way
        pump();
        if (i >= 0) {
            stepMs.push_back(step);
            batchMs.push_back(batch);
        }
    }
    std::printf("resize_step_ms=%.2f\nresize_one_batch_ms=%.2f\n", medianOf(stepMs), medianOf(batchMs));
    std::printf("resize_controls=%u\nresize_batch_misplaced=%d\nresize_pictures=%d/%d\n",
                unsigned(p.controls().size()), wrong, fromPictures, toPictures);
    unloadAllForms(false);
    DeleteFileA(g.settingsFile.c_str());
    RemoveDirectoryA(g.settingsFolder.c_str());
    return 0;
}
