#pragma once
// The safe edge: every window procedure of the program is entered through `enter`, so nothing thrown
// in a handler unwinds through the system's frames (with this toolchain that ends the process). What
// a handler throws is reported once, in the program's error box, and the message gets a sane answer.
#include "util/error_text.h"

#include <functional>

#include <windows.h>

namespace win {

using Handler = WNDPROC;

// Runs `handler` for one message behind the edge.
LRESULT enter(Handler handler, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// The window procedure to register or subclass with, for a handler of our own.
template <Handler H>
LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return enter(H, hwnd, msg, wp, lp);
}

// Reports what is being thrown, as the edge does; for a handler that runs several jobs and carries
// on after a failing one. Call it from a catch block.
void reportFault(HWND hwnd);

// The report names the module whose handler failed, as the program's own procedures name theirs: the
// form a window belongs to (the one it is, or the one it lies in), never a Windows class. A window of
// no form, and work run after the handlers, belong to the window base itself.
constexpr orvelle::ModuleOf kWindowModule{orvelle::ModuleKind::Module, "modWindow"};
// From now on `hwnd` and the windows inside it report as `module`, which outlives the window; null
// forgets it (before the window goes).
void reportAs(HWND hwnd, const orvelle::ModuleOf* module);

// How many handlers are running now, nested (a handler that runs a modal loop, a message box or a
// menu, counts while the loop's own messages are handled).
int handlersRunning();

// Runs `job` once no handler is running any more: at once when none runs now, else right after the
// outermost one returns (never inside a modal loop that a handler opened). For work that deletes
// objects whose handlers may be on the stack: quitting, reloading.
void afterHandlers(std::function<void()> job);

// Test seam: told of every message just before its handler runs, behind the edge (so a test can make
// a handler throw).
using MessageHook = std::function<void(HWND, UINT, WPARAM, LPARAM)>;
void setMessageHook(MessageHook hook);

}  // namespace win
