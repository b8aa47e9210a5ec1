#include "canvas/canvas.h"

#include "forms/controls.h"
#include "util/on_demand.h"
#include "window/edge.h"

#include <commctrl.h>
#include <gdiplus.h>

#include <map>

namespace canvas {

namespace {

std::map<UINT_PTR, Timer*>& timers() {
    static std::map<UINT_PTR, Timer*> t;
    return t;
}
bool loopRunning = false;
int loopEntries = 0;

}  // namespace

LRESULT CALLBACK loopProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

static const UINT kRunSoon = WM_APP + 2;

static std::vector<std::function<void()>>& soonJobs() {
    static std::vector<std::function<void()>> jobs;
    return jobs;
}

// Jobs waiting for their moment, by the id of the one-shot timer that brings it.
static std::map<UINT_PTR, std::function<void()>>& laterJobs() {
    static std::map<UINT_PTR, std::function<void()>> jobs;
    return jobs;
}

LRESULT CALLBACK loopProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == kRunSoon) {
        std::vector<std::function<void()>> jobs;
        jobs.swap(soonJobs());
        // One failing job is reported; the others still run.
        for (auto& job : jobs) {
            try {
                job();
            } catch (...) {
                win::reportFault(hwnd);
            }
        }
        return 0;
    }
    if (msg == WM_TIMER && laterJobs().count(wp)) {
        KillTimer(hwnd, wp);
        auto job = std::move(laterJobs()[wp]);
        laterJobs().erase(wp);
        job();
        return 0;
    }
    if (msg == WM_TIMER) {
        auto it = timers().find(wp);
        // Copy the handler: a tick may delete its own timer (a reload tears everything down).
        if (it != timers().end() && it->second->enabled_ && it->second->onTick) {
            auto tick = it->second->onTick;
            tick();
        }
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// A message-only window that receives every timer of the library.
static HWND loopWindow() {
    static HWND hwnd = [] {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = win::proc<loopProc>;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"OrvelleTimers";
        RegisterClassW(&wc);
        return CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance,
                               nullptr);
    }();
    return hwnd;
}

static UINT_PTR nextTimerId() {
    static UINT_PTR id = 100;
    return ++id;
}

Timer::Timer(unsigned intervalMs, bool enabled) : interval_(intervalMs), id_(nextTimerId()) {
    timers()[id_] = this;
    setEnabled(enabled);
}

Timer::~Timer() {
    if (enabled_) KillTimer(loopWindow(), id_);
    timers().erase(id_);
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) SetTimer(loopWindow(), id_, interval_, nullptr);
    else KillTimer(loopWindow(), id_);
}

void runSoon(std::function<void()> job) {
    soonJobs().push_back(std::move(job));
    if (soonJobs().size() == 1) PostMessageW(loopWindow(), kRunSoon, 0, 0);
}

void runAfter(unsigned ms, std::function<void()> job) {
    const UINT_PTR id = nextTimerId();
    laterJobs()[id] = std::move(job);
    SetTimer(loopWindow(), id, ms, nullptr);
}

bool messageLoopRunning() { return loopRunning; }
int messageLoopEntries() { return loopEntries; }

void runMessageLoop() {
    if (loopRunning) return;
    loopRunning = true;
    ++loopEntries;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Tab, mnemonics, Escape and arrows of the forms with controls work only through the dialog
        // keyboard handling, which must see their keys before anything else.
        if (forms::preTranslateFormMessage(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    loopRunning = false;
}

void quitMessageLoop() { PostQuitMessage(0); }

Widget& sharedToolTip() {
    static Widget w;
    return w;
}

void useCommonControls() {
    static const bool once = [] {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
        orvelle::initCommonControlsOnDemand(&icc);
        return true;
    }();
    (void)once;
}

GdiplusSession::GdiplusSession() {
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token_, &input, nullptr);
}

GdiplusSession::~GdiplusSession() {
    images().clear();
    if (token_) Gdiplus::GdiplusShutdown(token_);
}

}  // namespace canvas
