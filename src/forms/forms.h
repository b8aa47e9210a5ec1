#pragma once
// Our forms toolkit: top-level windows measured in twips that own menus, lend their window handle and
// device context, and hold timers. Forms are created on first use and unloaded explicitly.
// Twips are physical: a form's sizes convert to pixels at its window's own DPI, so a form moved onto a
// monitor of another scale keeps its sizes in twips. Its place converts at the system's DPI, the one
// measure of the whole desktop a stored position needs.
// A form's window never goes away behind the form's back: a close request (the close box, Alt+F4,
// the taskbar's Close) asks the form what it means, and a window destroyed anyway is built again,
// with the same caption, styles, owner and place, the next time the form is used.
#include "window/form_window.h"

#include <functional>
#include <string>

#include <windows.h>

namespace forms {

// The window is built with the form, or at its first use for a form made with `OnFirstUse`; hwnd()
// builds it again after a destruction from outside, and windowBuilt() then runs for forms that put
// things into it.
class Form : public win::FormWindow {
public:
    Form(const std::string& caption, DWORD style, DWORD exStyle, HWND owner = nullptr);
    // For a form that may never need its window: building one costs a start-up a few milliseconds.
    struct OnFirstUse {};
    Form(const std::string& caption, DWORD style, DWORD exStyle, OnFirstUse);

    // Twips to pixels of this window, and back: at its DPI.
    int twipsToPixels(int twips) const;
    int pixelsToTwips(int pixels) const;

    // Geometry in twips.
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setSize(int widthTwips, int heightTwips);
    // Sets the outer size so that the client area is this many pixels, whatever the frame takes; with
    // a corner, moves the window there in the same request.
    void setClientPixels(SIZE client, const POINT* corner = nullptr);

    // Adds and removes style bits of the window (a sizing border, say); a window built again keeps them.
    void changeStyle(DWORD add, DWORD remove);
    DWORD style() const { return style_; }

    void show();
    void hide();
    bool visible() const;
    int windowState() const;  // 0 normal, 1 minimised, 2 maximised
    void setWindowState(int state);

protected:
    // What a close request means for this form. By default the form hides and stays loaded. Runs
    // inside the window's own message handling: a form that wants to unload itself must do so later.
    void closeRequested() override { hide(); }
    // Destroyed from outside: where it was is kept for the window built next.
    void windowDestroying() override;
    RECT windowRect() const;
    int dpi_;

private:
    win::WindowShape shape() const override;

    DWORD style_, exStyle_;
    HWND owner_;
    RECT lastRect_ = {0, 0, 1, 1};  // where the window was when last seen
};

}  // namespace forms
