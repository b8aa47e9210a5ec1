#pragma once
// The window beneath a form of either toolkit: its class, its making, its procedure behind the safe
// edge, and the one owner that destroys it. A form outlives its window: a close request asks the form
// what it means, and a window destroyed anyway (by the system, another program, a test) is noted and
// built again, with what the form holds now, the next time the form needs it.
#include <string>

#include <windows.h>

#include "util/error_text.h"
#include "window/handles.h"

namespace win {

// What a window is built with. Asked each time one is built, so a window built again gets the form's
// styles, place and owner as they are then.
struct WindowShape {
    DWORD exStyle;
    DWORD style;
    RECT rect;  // outer, in screen pixels
    HWND owner;
};

class FormWindow {
public:
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // The window; built first when there is none (on first use, or after a destruction from outside),
    // and then windowBuilt() runs.
    HWND hwnd() const;
    // Whether the window exists now: asking builds nothing.
    bool hasWindow() const { return bool(window_); }
    // The DPI the window is laid out for: its monitor's, as the system gave it when the window was
    // made and with each move onto a monitor of another scale since (WM_DPICHANGED); the system's
    // before the window is first made.
    int dpi() const { return dpi_; }

    // The module a fault in the window, or in a control inside it, is reported as: the form's own, as
    // its procedures name it. Until a form names one, the window base's.
    void setModule(const orvelle::ModuleOf& module) { module_ = module; }

protected:
    // Registers the class once per process; builds no window: a form that is only prepared costs
    // nothing on screen.
    FormWindow(const wchar_t* className, UINT classStyle, HBRUSH background, std::wstring caption);
    virtual ~FormWindow();

    // Builds the window now, without windowBuilt(): for a form whose window is part of its making.
    void build() const;
    // From here on no message reaches the form's handlers, and the window is destroyed: for a form
    // whose own teardown must not be seen by its handlers. The destructor does it when nobody did.
    void unhook() const;
    void destroyWindow();

    virtual WindowShape shape() const = 0;
    // Every message of the window, once it is the form's (the messages of its making are not).
    virtual LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);
    // The title bar's X, Alt+F4, the taskbar's Close, Escape. Left to the system, the request would destroy
    // the window under the form; so it goes here and no further.
    virtual void closeRequested() = 0;
    // The window is being destroyed from outside and is still whole: keep what a new one must get.
    virtual void windowDestroying() {}
    // The window destroyed from outside is gone; hasWindow() is false already.
    virtual void windowLost() {}
    // hwnd() has just built the window: put into it what the form keeps there.
    virtual void windowBuilt() {}
    // The window is now on a monitor of another scale (dragged there, or the monitor's scale changed):
    // dpi() is the new DPI already, `was` the old one. `suggested` is the outer rectangle the system
    // proposes, in screen pixels: the old one scaled, placed so that a window being dragged stays
    // under the pointer. By default the window takes it; a form lays itself out again at the new DPI.
    virtual void dpiChanged(int was, const RECT& suggested);

private:
    static LRESULT CALLBACK route(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

    const wchar_t* className_;
    std::wstring caption_;
    orvelle::ModuleOf module_;
    mutable Window window_;
    mutable int dpi_;
};

}  // namespace win
