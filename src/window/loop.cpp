/*
 * Runs the program's one message loop, with a hidden message-only window that receives every timer
 * and deferred job. Timers enter a map by id so each WM_TIMER reaches its object. runSoon batches
 * jobs behind one posted message, and runAfter ties each job to a one-shot timer whose id comes
 * from the same counter as the timers, so the two never clash. Window classes are registered at
 * most once per name, and tooltips load the common controls first. Each message meets the added
 * filters before it is translated and dispatched.
 */
#include "window/loop.h"

#include "util/on_demand.h"
#include "window/edge.h"

#include <commctrl.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace win {

namespace {

// Live timers by id: each Timer adds itself when built and removes itself in its destructor.
std::map<UINT_PTR, Timer*>& timers() {
    static std::map<UINT_PTR, Timer*> t;
    return t;
}
bool loopRunning = false;
// Counts every entry over the process and is never reset.
int loopEntries = 0;
// The posted message that runs the batched runSoon jobs.
const UINT kRunSoon = WM_APP + 2;

std::vector<std::function<void()>>& soonJobs() {
    static std::vector<std::function<void()>> jobs;
    return jobs;
}

// Jobs waiting for their moment, by the id of the one-shot timer that brings it.
std::map<UINT_PTR, std::function<void()>>& laterJobs() {
    static std::map<UINT_PTR, std::function<void()>> jobs;
    return jobs;
}

std::vector<MessageFilter>& filters() {
    static std::vector<MessageFilter> f;
    return f;
}

}  // namespace

void registerClass(const wchar_t* name, WNDPROC proc, UINT style, HBRUSH background, int windowExtra) {
    static std::set<std::wstring> registered;
    // A name seen before returns at once, even if its first RegisterClassW failed. A later proc,
    // style or background for that name is ignored.
    if (!registered.insert(name).second) return;
    WNDCLASSW wc = {};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = windowExtra;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /*IDC_ARROW*/);
    wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClassW(&wc);
}

LRESULT CALLBACK loopProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

LRESULT CALLBACK loopProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == kRunSoon) {
        std::vector<std::function<void()>> jobs;
        // The swap takes the whole batch out first. A job that calls runSoon then starts a new
        // batch with its own posted message instead of growing this one.
        jobs.swap(soonJobs());
        // One failing job is reported; the others still run.
        for (auto& job : jobs) {
            try {
                job();
            } catch (...) {
                reportFault(hwnd);
            }
        }
        return 0;
    }
    if (msg == WM_TIMER && laterJobs().count(wp)) {
        // The timer is killed before the job runs, so it fires once. The job is moved out and
        // erased first, and a throw from it is left to the edge that entered this procedure.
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
        // A tick for an id with no timer, or a disabled one, is swallowed here.
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// A message-only window that receives every timer and queued job.
static HWND loopWindow() {
    // Built on first use by a static initializer, so every timer and job goes to this one window.
    static HWND hwnd = [] {
        registerClass(L"OrvelleTimers", &proc<loopProc>, 0);
        return CreateWindowExW(0, L"OrvelleTimers", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }();
    return hwnd;
}

static UINT_PTR nextTimerId() {
    // Starts at 101 and only grows. Timer ids and runAfter ids share it and never repeat.
    static UINT_PTR id = 100;
    return ++id;
}

// The timer is in the map before setEnabled, so its first tick finds it. enabled_ starts false, so
// enabling really calls SetTimer.
Timer::Timer(unsigned intervalMs, bool enabled) : interval_(intervalMs), id_(nextTimerId()) {
    timers()[id_] = this;
    setEnabled(enabled);
}

Timer::~Timer() {
    // Only an enabled timer has a system timer to kill.
    if (enabled_) KillTimer(loopWindow(), id_);
    timers().erase(id_);
}

void Timer::setEnabled(bool on) {
    // Repeating the current state does nothing, so enabling again does not restart the period.
    if (on == enabled_) return;
    enabled_ = on;
    if (on) SetTimer(loopWindow(), id_, interval_, nullptr);
    else KillTimer(loopWindow(), id_);
}

int runningTimers() {
    int n = 0;
    // Each enabled timer adds one.
    for (const auto& t : timers()) n += t.second->enabled();
    return n;
}

void runSoon(std::function<void()> job) {
    soonJobs().push_back(std::move(job));
    // Only the first job of a batch posts the message. Later ones ride on it until loopProc swaps
    // the batch out.
    if (soonJobs().size() == 1) PostMessageW(loopWindow(), kRunSoon, 0, 0);
}

void runAfter(unsigned ms, std::function<void()> job) {
    const UINT_PTR id = nextTimerId();
    // The job is stored before SetTimer, so the tick always finds it.
    laterJobs()[id] = std::move(job);
    SetTimer(loopWindow(), id, ms, nullptr);
}

void runAfter(unsigned ms, std::weak_ptr<const void> owner, std::function<void()> job) {
    // Only a weak pointer is held, so the job keeps nothing alive. An owner gone by the tick turns
    // the job into nothing.
    runAfter(ms, [owner = std::move(owner), job = std::move(job)] {
        if (!owner.expired()) job();
    });
}

bool messageLoopRunning() { return loopRunning; }
int messageLoopEntries() { return loopEntries; }

void addMessageFilter(MessageFilter filter) {
    // A filter added already is skipped, so each one sees a message once.
    for (MessageFilter f : filters())
        if (f == filter) return;
    filters().push_back(filter);
}

static bool filtered(MSG& msg) {
    for (MessageFilter f : filters())
        if (f(msg)) return true;
    return false;
}

void runMessageLoop() {
    // A nested call returns at once and leaves both counters unchanged.
    if (loopRunning) return;
    loopRunning = true;
    ++loopEntries;
    MSG msg;
    // GetMessageW gives 0 on WM_QUIT and -1 on error, and both end the loop.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Tab, mnemonics, Escape and arrows of the forms with controls work only through the dialog
        // keyboard handling, which must see their keys before anything else.
        if (filtered(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // Cleared on exit, so a later call may enter again as a new entry.
    loopRunning = false;
}

// Posts WM_QUIT with exit code 0, which ends the loop when it gets there.
void quitMessageLoop() { PostQuitMessage(0); }

void useCommonControls() {
    // The static initializer runs once, so the controls are initialized once per process.
    static const bool once = [] {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
        orvelle::initCommonControlsOnDemand(&icc);
        return true;
    }();
    (void)once;
}

HWND makeToolTip(DWORD style, HWND owner) {
    useCommonControls();
    return CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX | style, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// The 44-byte record every Windows version accepts.
static TOOLINFOW toolInfo(HWND owner, HWND tool) {
    TOOLINFOW ti = {};
    ti.cbSize = TTTOOLINFOW_V1_SIZE;
    // TTF_IDISHWND makes uId the tool's window handle. TTF_SUBCLASS lets the tooltip watch that
    // window's mouse messages itself.
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = owner;
    ti.uId = UINT_PTR(tool);
    ti.hinst = GetModuleHandleW(nullptr);
    return ti;
}

void addTool(HWND tip, HWND owner, HWND tool, const std::wstring& text, UINT extraFlags) {
    // With no tooltip window the call does nothing.
    if (!tip) return;
    TOOLINFOW ti = toolInfo(owner, tool);
    ti.uFlags |= extraFlags;
    // lpszText takes a non-const pointer, so the text is copied into a writable local for the
    // send.
    std::wstring copy = text;
    ti.lpszText = &copy[0];
    SendMessageW(tip, TTM_ADDTOOLW, 0, LPARAM(&ti));
}

void removeTool(HWND tip, HWND owner, HWND tool) {
    if (!tip) return;
    // The same owner and tool that added the entry identify it for deletion.
    TOOLINFOW ti = toolInfo(owner, tool);
    SendMessageW(tip, TTM_DELTOOLW, 0, LPARAM(&ti));
}

}  // namespace win
