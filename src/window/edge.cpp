#include "window/edge.h"

#include "util/errors.h"

#include <string>
#include <vector>

namespace win {

namespace {

int depth = 0;
bool reporting = false;  // a report box is open: its own loop may meet the same fault again

std::vector<std::function<void()>>& waiting() {
    static std::vector<std::function<void()>> jobs;
    return jobs;
}

MessageHook& hook() {
    static MessageHook h;
    return h;
}

const wchar_t kModuleProperty[] = L"Orvelle.Module";

// The module of the window itself, else of the top-level window it lies in (a control of a form).
const orvelle::ModuleOf& moduleOf(HWND hwnd) {
    for (HWND h : {hwnd, hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr})
        if (const HANDLE named = h ? GetPropW(h, kModuleProperty) : nullptr)
            return *static_cast<const orvelle::ModuleOf*>(named);
    return kWindowModule;
}

}  // namespace

void reportAs(HWND hwnd, const orvelle::ModuleOf* module) {
    if (!hwnd) return;
    if (module) SetPropW(hwnd, kModuleProperty, HANDLE(module));
    else RemovePropW(hwnd, kModuleProperty);
}

void reportFault(HWND hwnd) {
    int number = 0;
    std::string description;
    orvelle::describeCurrentException(number, description);
    if (reporting) return;  // reported already; a box per repetition would bury the user
    reporting = true;
    try {
        orvelle::reportError(moduleOf(hwnd)("WindowProc"), number, description);
    } catch (...) {
    }
    reporting = false;
}

namespace {

// What a message gets when its handler failed: nothing done, and no repetition of the failure.
LRESULT failedAnswer(HWND hwnd, UINT msg) {
    // A paint left unanswered stays due and would come straight back.
    if (msg == WM_PAINT) ValidateRect(hwnd, nullptr);
    return 0;
}

struct Depth {
    Depth() { ++depth; }
    ~Depth() { --depth; }
};

}  // namespace

void setMessageHook(MessageHook h) { hook() = std::move(h); }

int handlersRunning() { return depth; }

// Each job behind the edge of its own: one that fails leaves the others to run. A job's own windows
// call handlers too; what they ask for waits for the job to end, so jobs never nest.
static void runWaiting() {
    static bool draining = false;
    if (draining) return;
    draining = true;
    while (!waiting().empty()) {
        std::function<void()> job = std::move(waiting().front());
        waiting().erase(waiting().begin());
        try {
            job();
        } catch (...) {
            reportFault(nullptr);
        }
    }
    draining = false;
}

void afterHandlers(std::function<void()> job) {
    waiting().push_back(std::move(job));
    if (depth == 0) runWaiting();
}

LRESULT enter(Handler handler, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    {
        Depth running;
        try {
            if (hook()) hook()(hwnd, msg, wp, lp);
            result = handler(hwnd, msg, wp, lp);
        } catch (...) {
            reportFault(hwnd);
            result = failedAnswer(hwnd, msg);
        }
    }
    if (depth == 0 && !waiting().empty()) runWaiting();
    return result;
}

}  // namespace win
