// Version 6 of the common controls keeps a small block of the heap for every static control told its
// font, and under Wine never frees it: a preferences window of some seventy labels, built at every
// opening and every reload, left about 2.5 KB a time. Our labels hold their font in the window itself.
#include "forms/label.h"

#include "window/edge.h"
#include "window/handles.h"
#include "window/loop.h"

#include <string>

namespace forms {

namespace {

const wchar_t kLabelClass[] = L"OrvelleLabel";
constexpr int kFontSlot = 0;  // window extra bytes: the font the label was told, never ours to free

void notifyParent(HWND hwnd, WORD code) {
    if (!(GetWindowLongW(hwnd, GWL_STYLE) & SS_NOTIFY)) return;
    const HWND parent = GetParent(hwnd);
    if (parent) SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code), LPARAM(hwnd));
}

void paintLabel(HWND hwnd, HDC dc) {
    RECT r;
    GetClientRect(hwnd, &r);
    // The parent chooses the colours, as it does for the system's static controls.
    HWND parent = GetParent(hwnd);
    if (!parent) parent = hwnd;
    auto brush = HBRUSH(SendMessageW(parent, WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(hwnd)));
    if (!brush) brush = HBRUSH(DefWindowProcW(parent, WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(hwnd)));
    FillRect(dc, &r, brush);
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    const LONG align = style & SS_TYPEMASK;
    UINT format = DT_WORDBREAK | DT_EXPANDTABS | (align == SS_RIGHT ? DT_RIGHT : align == SS_CENTER ? DT_CENTER : DT_LEFT);
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    if (SendMessageW(hwnd, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) format |= DT_HIDEPREFIX;
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    const int n = GetWindowTextLengthW(hwnd);
    std::wstring text(size_t(n) + 1, L'\0');
    GetWindowTextW(hwnd, &text[0], n + 1);
    const win::Selection font(dc, HGDIOBJ(GetWindowLongPtrW(hwnd, kFontSlot)));
    DrawTextW(dc, text.c_str(), n, &r, format);
}

LRESULT CALLBACK labelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_SETFONT:
        SetWindowLongPtrW(hwnd, kFontSlot, LONG_PTR(wp));
        if (LOWORD(lp)) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return GetWindowLongPtrW(hwnd, kFontSlot);
    case WM_SETTEXT:
    case WM_UPDATEUISTATE: {
        const LRESULT r = DefWindowProcW(hwnd, msg, wp, lp);
        InvalidateRect(hwnd, nullptr, TRUE);
        return r;
    }
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the painting fills the background itself
    case WM_PRINTCLIENT:
        paintLabel(hwnd, HDC(wp));
        return 0;
    case WM_PAINT: {
        win::PaintDC dc(hwnd);
        paintLabel(hwnd, dc.get());
        return 0;
    }
    // A label is passed over by Tab; an access key in its text moves to the control after it.
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_NCHITTEST:
        if (!(GetWindowLongW(hwnd, GWL_STYLE) & SS_NOTIFY)) return HTTRANSPARENT;
        break;
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
        notifyParent(hwnd, STN_CLICKED);
        break;
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDBLCLK:
        notifyParent(hwnd, STN_DBLCLK);
        break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

const wchar_t* labelClass() {
    win::registerClass(kLabelClass, &win::proc<labelProc>, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, nullptr,
                       sizeof(LONG_PTR));
    return kLabelClass;
}

}  // namespace forms
