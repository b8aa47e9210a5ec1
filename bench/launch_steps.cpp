// Where a launch spends its time, from the process's creation to the widget's first frame on screen,
// and what the loop does right after that frame. It runs the start-up steps of planet.exe in their
// order, on the program's own code, with a clock around each, and prints one line per step:
//   launch_steps.exe [ROUNDS]        (run from a folder that holds the program's resources)
// The first round is a cold start of the process; later rounds are reloads inside it, as F5 does.
// scripts/bench.sh prints the table; the sum is set against the launch measured from outside.
#include "bench_clock.h"
#include "canvas/canvas.h"
#include "menu/commands.h"
#include "placement/screen.h"
#include "prefs/planetPrefs.h"
#include "settings/globals.h"
#include "settings/settings.h"
#include "startup/apply.h"
#include "startup/lifecycle.h"
#include "startup/startup.h"
#include "util/version.h"
#include "widget/cfMain.h"
#include "widget/orientation.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using bench::nowMs;
using bench::sinceCreation;

std::vector<std::pair<std::string, double>> rows;

template <class F>
void step(const char* name, F&& f) {
    const double t = nowMs();
    f();
    rows.emplace_back(name, nowMs() - t);
}

// Handles what is waiting, one message at a time, until `done` holds; nothing is timed twice.
template <class F>
void loopUntil(F&& done) {
    MSG msg;
    const double limit = nowMs() + 10000;
    while (!done() && nowMs() < limit) {
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        }
    }
}

bool queueEmpty() {
    MSG msg;
    return !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
}

// Start-up is over once the preferences window, built just after the first frame, exists and nothing
// else waits.
bool startedUp() { return orvelle::planetPrefs() && queueEmpty(); }

// main_routine's steps and the loop's first passes, as planet.exe runs them.
void oneStart() {
    using namespace orvelle;
    std::string commandLine;
    step("1-2 command line, start values", [&] {
        commandLine = commandLineArguments();
        connectParts();
        initialiseGlobalVars();
    });
    step("3 images the first frame needs", [] { addImagesToImageList(); });
    step("4 classic theme test", [] { g.classicThemeCapable = fTestClassicThemeCapable(); });
    step("5 settings folder and file", [] { getToolSettingsFile(); });
    step("6 read settings", [] { readSettingsFile(g.section, g.settingsFile); });
    step("7 widget and about windows", [] { createFormOnCurrentDisplay(); });
    step("8 place and show", [] { makeVisibleFormElements(); });
    step("9 screen measurements (menu form)", [] { determineScreenDimensions(); });
    step("10 apply settings", [] { adjustMainControls(); });
    step("11 orientation placement", [] { mainScreen(); });
    bool firstStart = false;
    step("12-14 unhide, first run", [&] {
        handleUnhideMode(commandLine);
        firstStart = g.settings.firstTimeRun == "true";
        checkFirstTime();
    });
    step("15 timers", [] { configureTimers(); });
    step("16 queue what waits for the first frame (about picture, preferences)",
         [&] { loadAfterFirstFrame(firstStart); });
    step("loop: first frame rendered and presented",
         [] { loopUntil([] { return widgetWindow().framesPresented() > 0; }); });
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR cmd, int) {
    const double loaded = sinceCreation();
    const int rounds = std::atoi(cmd) > 0 ? std::atoi(cmd) : 1;
    const double start = nowMs();
    canvas::GdiplusSession* gdiplus = nullptr;
    step("GDI+ start-up", [&] { gdiplus = new canvas::GdiplusSession; });
    oneStart();
    const double firstFrame = nowMs() - start;
    const size_t coldRows = rows.size();
    step("after the frame: the queued work (about picture, hidden preferences)", [] { loopUntil(startedUp); });

    std::printf("process creation to WinMain (loader, DLLs, runtime)=%.1f\n", loaded);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i == coldRows) std::printf("WinMain to first frame=%.1f\n", firstFrame);
        std::printf("%s=%.1f\n", rows[i].first.c_str(), rows[i].second);
    }

    // Reloads: the same sequence again inside the running process, medians not needed for a breakdown.
    for (int r = 1; r < rounds; ++r) {
        orvelle::unloadAllForms(false);
        rows.clear();
        const double t = nowMs();
        oneStart();
        std::printf("reload %d to first frame=%.1f\n", r, nowMs() - t);
        loopUntil(startedUp);
    }
    orvelle::unloadAllForms(false);
    delete gdiplus;
    std::fflush(stdout);
    return 0;
}
