#include "forms/forms.h"

#include "util/wide.h"
#include "window/dpi.h"
#include "window/edge.h"
#include "window/loop.h"

namespace forms {

namespace {

const wchar_t kClass[] = L"OrvelleForm";

}  // namespace

Form::Form(const std::string& caption, DWORD style, DWORD exStyle, HWND owner)
    : caption_(orvelle::toWide(caption)), style_(style), exStyle_(exStyle), owner_(owner) {
    win::registerClass(kClass, &win::proc<&Form::proc>, 0, HBRUSH(COLOR_BTNFACE + 1));
    create();
}

Form::~Form() {
    if (hwnd_) {
        // Unhooked first: the destruction that follows is the form's own, not one behind its back.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

void Form::create() const {
    const RECT& r = lastRect_;
    // An owner that is gone cannot own: the window is then built without one rather than not at all.
    HWND owner = owner_ && IsWindow(owner_) ? owner_ : nullptr;
    hwnd_ = CreateWindowExW(exStyle_, kClass, caption_.c_str(), style_, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, owner, nullptr, GetModuleHandleW(nullptr), const_cast<Form*>(this));
}

HWND Form::hwnd() const {
    if (!hwnd_) {
        create();
        if (hwnd_) const_cast<Form*>(this)->windowRecreated();
    }
    return hwnd_;
}

RECT Form::windowRect() const {
    if (!hwnd_) return lastRect_;
    RECT r = {};
    GetWindowRect(hwnd_, &r);
    return r;
}

int Form::left() const { return win::pixelsToTwips(windowRect().left); }
int Form::top() const { return win::pixelsToTwips(windowRect().top); }
int Form::width() const {
    RECT r = windowRect();
    return win::pixelsToTwips(r.right - r.left);
}
int Form::height() const {
    RECT r = windowRect();
    return win::pixelsToTwips(r.bottom - r.top);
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
    SetWindowPos(hwnd(), nullptr, 0, 0, win::twipsToPixels(widthTwips), win::twipsToPixels(heightTwips),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::changeStyle(DWORD add, DWORD remove) {
    style_ = (style_ & ~remove) | add;
    if (!hwnd_) return;
    const DWORD now = DWORD(GetWindowLongW(hwnd_, GWL_STYLE));
    SetWindowLongW(hwnd_, GWL_STYLE, LONG((now & ~remove) | add));
    // The frame is measured and drawn again; the window keeps its outer size and place.
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void Form::show() {
    HWND w = hwnd();
    ShowWindow(w, IsWindowVisible(w) ? SW_SHOWNA : SW_SHOW);
}
// A window that is gone is as hidden as it can be: hiding builds nothing.
void Form::hide() {
    if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}
bool Form::visible() const { return hwnd_ && IsWindowVisible(hwnd_); }
int Form::windowState() const { return !hwnd_ ? 0 : IsIconic(hwnd_) ? 1 : IsZoomed(hwnd_) ? 2 : 0; }
void Form::setWindowState(int state) {
    ShowWindow(hwnd(), state == 1 ? SW_MINIMIZE : state == 2 ? SW_MAXIMIZE : SW_RESTORE);
}

LRESULT Form::handle(UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcW(hwnd_, msg, wp, lp); }

LRESULT CALLBACK Form::proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE)
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!form || form->hwnd_ != hwnd) return DefWindowProcW(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_CLOSE:
        // Left to DefWindowProc, the request would destroy the window under the form.
        form->closeRequested();
        return 0;
    case WM_DESTROY: {
        // Destroyed from outside (the form's own destruction unhooks first): remember where it was,
        // so the window built on next use comes back there.
        WINDOWPLACEMENT placement = {};
        placement.length = sizeof placement;
        if (IsIconic(hwnd) && GetWindowPlacement(hwnd, &placement)) form->lastRect_ = placement.rcNormalPosition;
        else GetWindowRect(hwnd, &form->lastRect_);
        break;
    }
    case WM_NCDESTROY: {
        const LRESULT r = form->handle(msg, wp, lp);
        form->hwnd_ = nullptr;
        return r;
    }
    }
    return form->handle(msg, wp, lp);
}

}  // namespace forms
