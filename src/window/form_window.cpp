#include "window/form_window.h"

#include "window/dpi.h"
#include "window/edge.h"
#include "window/loop.h"

namespace win {

FormWindow::FormWindow(const wchar_t* className, UINT classStyle, HBRUSH background, std::wstring caption)
    : className_(className), caption_(std::move(caption)), module_(kWindowModule), dpi_(logicalDpi()) {
    registerClass(className, &proc<&FormWindow::route>, classStyle, background);
}

FormWindow::~FormWindow() { destroyWindow(); }

void FormWindow::build() const {
    const WindowShape s = shape();
    // The handle is the form's only once the window is made: the messages of its making go to the
    // system alone, and the form's handlers never meet a window it does not know yet.
    window_.reset(CreateWindowExW(s.exStyle, className_, caption_.c_str(), s.style, s.rect.left, s.rect.top,
                                  s.rect.right - s.rect.left, s.rect.bottom - s.rect.top, s.owner, nullptr,
                                  GetModuleHandleW(nullptr), const_cast<FormWindow*>(this)));
    reportAs(window_.get(), &module_);
    if (window_) dpi_ = windowDpi(window_.get());
}

HWND FormWindow::hwnd() const {
    if (!window_) {
        build();
        if (window_) const_cast<FormWindow*>(this)->windowBuilt();
    }
    return window_.get();
}

void FormWindow::unhook() const {
    if (window_) SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
}

// Unhooked first: the destruction that follows is the form's own, not one behind its back.
void FormWindow::destroyWindow() {
    unhook();
    reportAs(window_.get(), nullptr);
    window_.reset();
}

// Escape asks a window to close, as it asks a dialog: a window that takes keys of its own has had them
// before they get here.
LRESULT FormWindow::handle(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_KEYDOWN && wp == VK_ESCAPE) {
        closeRequested();
        return 0;
    }
    return DefWindowProcW(window_.get(), msg, wp, lp);
}

void FormWindow::dpiChanged(int, const RECT& r) {
    SetWindowPos(window_.get(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK FormWindow::route(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE)
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!form || form->window_.get() != hwnd) return DefWindowProcW(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_CLOSE:
        form->closeRequested();
        return 0;
    case kDpiChangedMessage: {
        // The same DPI across and down: the system's scale is one figure.
        if (!lp || LOWORD(wp) == 0) return 0;
        const int was = form->dpi_;
        form->dpi_ = LOWORD(wp);
        form->dpiChanged(was, *reinterpret_cast<const RECT*>(lp));
        return 0;
    }
    case WM_DESTROY:
        // Only a destruction from outside gets here: the form's own unhooks the window first.
        form->windowDestroying();
        break;
    case WM_NCDESTROY: {
        const LRESULT r = form->handle(msg, wp, lp);
        reportAs(hwnd, nullptr);
        // Gone already: the owner lets it go rather than destroy it again.
        form->window_.release();
        form->windowLost();
        return r;
    }
    }
    return form->handle(msg, wp, lp);
}

}  // namespace win
