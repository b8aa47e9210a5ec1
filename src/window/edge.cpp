#include "window/edge.h"

#include "util/errors.h"
#include "util/wide.h"

#include <string>

namespace win {

namespace {

int depth = 0;
bool reporting = false;  // a report box is open: its own loop may meet the same fault again

MessageHook& hook() {
    static MessageHook h;
    return h;
}

}  // namespace

// The window's class names the module in the report: it tells which window's handler failed.
void reportFault(HWND hwnd) {
    int number = 0;
    std::string description;
    orvelle::describeCurrentException(number, description);
    if (reporting) return;  // reported already; a box per repetition would bury the user
    wchar_t cls[64] = L"modWindow";  // work run after the handlers belongs to no window
    if (hwnd) GetClassNameW(hwnd, cls, 64);
    const std::string module = orvelle::toUtf8(cls);
    reporting = true;
    try {
        orvelle::reportError({"WindowProc", orvelle::ModuleKind::Form, module.c_str()}, number, description);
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

LRESULT enter(Handler handler, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Depth running;
    try {
        if (hook()) hook()(hwnd, msg, wp, lp);
        return handler(hwnd, msg, wp, lp);
    } catch (...) {
        reportFault(hwnd);
        return failedAnswer(hwnd, msg);
    }
}

}  // namespace win
