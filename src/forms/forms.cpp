#include "forms/forms.h"

#include "util/wide.h"
#include "window/dpi.h"
#include "window/loop.h"

namespace forms {

namespace {

const wchar_t kClass[] = L"OrvelleForm";

}  // namespace

Form::Form(const std::string& caption, DWORD style, DWORD exStyle, OnFirstUse)
    : FormWindow(kClass, 0, HBRUSH(COLOR_BTNFACE + 1), orvelle::toWide(caption)),
      style_(style),
      exStyle_(exStyle),
      owner_(nullptr) {}

Form::Form(const std::string& caption, DWORD style, DWORD exStyle, HWND owner)
    : Form(caption, style, exStyle, OnFirstUse{}) {
    owner_ = owner;
    build();
}

win::WindowShape Form::shape() const {
    // An owner that is gone cannot own: the window is then built without one rather than not at all.
    return {exStyle_, style_, lastRect_, owner_ && IsWindow(owner_) ? owner_ : nullptr};
}

// Destroyed from outside: remember where it was, so the window built on next use comes back there.
void Form::windowDestroying() {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (IsIconic(hwnd()) && GetWindowPlacement(hwnd(), &placement)) lastRect_ = placement.rcNormalPosition;
    else GetWindowRect(hwnd(), &lastRect_);
}

RECT Form::windowRect() const {
    if (!hasWindow()) return lastRect_;
    RECT r = {};
    GetWindowRect(hwnd(), &r);
    return r;
}

int Form::twipsToPixels(int twips) const { return win::twipsToPixelsAt(twips, dpi()); }
int Form::pixelsToTwips(int pixels) const { return win::pixelsToTwipsAt(pixels, dpi()); }

int Form::left() const { return win::pixelsToTwips(windowRect().left); }
int Form::top() const { return win::pixelsToTwips(windowRect().top); }
int Form::width() const {
    RECT r = windowRect();
    return pixelsToTwips(r.right - r.left);
}
int Form::height() const {
    RECT r = windowRect();
    return pixelsToTwips(r.bottom - r.top);
}

void Form::setLeft(int twips) {
    SetWindowPos(hwnd(), nullptr, win::twipsToPixels(twips), windowRect().top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void Form::setTop(int twips) {
    SetWindowPos(hwnd(), nullptr, windowRect().left, win::twipsToPixels(twips), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void Form::setSize(int widthTwips, int heightTwips) {
    SetWindowPos(hwnd(), nullptr, 0, 0, twipsToPixels(widthTwips), twipsToPixels(heightTwips),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The frame is measured on the window itself: at a new DPI the system draws it anew, and only the
// window knows what it takes now. A second pass corrects the first where the window was too small to
// hold its frame (a new one, not yet given a size): its client area then measured none.
// Place and size go in one request: under a window manager that answers each request in its own time,
// a late answer to a first request (the size a new DPI suggested, say) can undo a second.
void Form::setClientPixels(SIZE client, const POINT* corner) {
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (corner ? 0 : SWP_NOMOVE);
    for (int pass = 0; pass < 2; ++pass) {
        RECT inner = {}, outer = {};
        GetClientRect(hwnd(), &inner);
        GetWindowRect(hwnd(), &outer);
        const bool placed = !corner || (outer.left == corner->x && outer.top == corner->y);
        if (placed && inner.right == client.cx && inner.bottom == client.cy) return;
        SetWindowPos(hwnd(), nullptr, corner ? corner->x : 0, corner ? corner->y : 0,
                     (outer.right - outer.left) + client.cx - inner.right,
                     (outer.bottom - outer.top) + client.cy - inner.bottom, flags);
    }
}

void Form::changeStyle(DWORD add, DWORD remove) {
    style_ = (style_ & ~remove) | add;
    if (!hasWindow()) return;
    const DWORD now = DWORD(GetWindowLongW(hwnd(), GWL_STYLE));
    SetWindowLongW(hwnd(), GWL_STYLE, LONG((now & ~remove) | add));
    // The frame is measured and drawn again; the window keeps its outer size and place.
    SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void Form::show() {
    HWND w = hwnd();
    ShowWindow(w, IsWindowVisible(w) ? SW_SHOWNA : SW_SHOW);
}
// A window that is gone is as hidden as it can be: hiding builds nothing.
void Form::hide() {
    if (hasWindow()) ShowWindow(hwnd(), SW_HIDE);
}
bool Form::visible() const { return hasWindow() && IsWindowVisible(hwnd()); }
int Form::windowState() const { return !hasWindow() ? 0 : IsIconic(hwnd()) ? 1 : IsZoomed(hwnd()) ? 2 : 0; }
void Form::setWindowState(int state) {
    ShowWindow(hwnd(), state == 1 ? SW_MINIMIZE : state == 2 ? SW_MAXIMIZE : SW_RESTORE);
}

}  // namespace forms
