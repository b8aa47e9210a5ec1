#include "forms/forms.h"

namespace forms {

namespace {

const wchar_t kClass[] = L"OrvelleForm";

int twipsPerPixel(int caps) {
    HDC dc = GetDC(nullptr);
    int dpi = dc ? GetDeviceCaps(dc, caps) : 96;
    if (dc) ReleaseDC(nullptr, dc);
    return dpi > 0 ? 1440 / dpi : 15;
}

}  // namespace

int twipsPerPixelX() { return twipsPerPixel(LOGPIXELSX); }
int twipsPerPixelY() { return twipsPerPixel(LOGPIXELSY); }

Form::Form(const std::string& caption, DWORD style, DWORD exStyle, HWND owner) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = &Form::proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hIcon = LoadIcon(wc.hInstance, MAKEINTRESOURCE(1));
        wc.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
        wc.lpszClassName = kClass;
        RegisterClassW(&wc);
        registered = true;
    }
    hwnd_ = CreateWindowExA(exStyle, "OrvelleForm", caption.c_str(), style, 0, 0, 1, 1, owner, nullptr,
                            GetModuleHandleW(nullptr), this);
}

Form::~Form() {
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

RECT Form::windowRect() const {
    RECT r = {};
    GetWindowRect(hwnd_, &r);
    return r;
}

int Form::left() const { return windowRect().left * twipsPerPixelX(); }
int Form::top() const { return windowRect().top * twipsPerPixelY(); }
int Form::width() const {
    RECT r = windowRect();
    return (r.right - r.left) * twipsPerPixelX();
}
int Form::height() const {
    RECT r = windowRect();
    return (r.bottom - r.top) * twipsPerPixelY();
}

void Form::setLeft(int twips) {
    SetWindowPos(hwnd_, nullptr, twips / twipsPerPixelX(), windowRect().top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void Form::setTop(int twips) {
    SetWindowPos(hwnd_, nullptr, windowRect().left, twips / twipsPerPixelY(), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void Form::setSize(int widthTwips, int heightTwips) {
    SetWindowPos(hwnd_, nullptr, 0, 0, widthTwips / twipsPerPixelX(), heightTwips / twipsPerPixelY(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::show() { ShowWindow(hwnd_, IsWindowVisible(hwnd_) ? SW_SHOWNA : SW_SHOW); }
void Form::hide() { ShowWindow(hwnd_, SW_HIDE); }
bool Form::visible() const { return IsWindowVisible(hwnd_) != FALSE; }
int Form::windowState() const { return IsIconic(hwnd_) ? 1 : IsZoomed(hwnd_) ? 2 : 0; }
void Form::setWindowState(int state) {
    ShowWindow(hwnd_, state == 1 ? SW_MINIMIZE : state == 2 ? SW_MAXIMIZE : SW_RESTORE);
}

LRESULT Form::handle(UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcW(hwnd_, msg, wp, lp); }

LRESULT CALLBACK Form::proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE)
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (form && form->hwnd_ == hwnd) return form->handle(msg, wp, lp);
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace forms
