// The two control windows of our own class: the frame, a real container that draws itself like a group
// box, and the image control, a decoded picture stretched to its size that keeps the mouse from press
// to release.
#include "forms/controls.h"

#include "util/wide.h"
#include "window/dpi.h"

#include <objidl.h>
#include <gdiplus.h>

namespace forms {

namespace {

// At WM_NCCREATE the Control pointer passed as the creation parameter is stored in the window's
// user data, and every later message reads it back from there.
Control* controlOf(HWND hwnd, UINT msg, LPARAM lp) {
    if (msg == WM_NCCREATE)
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
    return reinterpret_cast<Control*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

}  // namespace

LRESULT CALLBACK Control::frameProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Control* c = controlOf(hwnd, msg, lp);
    // A window that is not the control's current hwnd_ gets only default handling; windowLost sets
    // hwnd_ to null.
    if (!c || c->hwnd_ != hwnd) return DefWindowProcW(hwnd, msg, wp, lp);
    switch (msg) {
    // What the contained controls tell their parent belongs to the form.
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        // The frame is the parent of the controls it contains, so their notifications and colour
        // requests would otherwise stop here; the form answers them with its own brushes and
        // lookups.
        return SendMessageW(c->form_.hwnd(), msg, wp, lp);
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(hwnd, &r);
        // The fill uses the frame's own colour, else the nearest container's, else the form's.
        FillRect(HDC(wp), &r, c->form_.brushFor(c->effectiveBackColor()));
        return 1;
    }
    // Printing into a given context (a parent drawing its children, a themed background) is no
    // paint: the window's update region stays as it is.
    case WM_PRINTCLIENT:
        c->paintFrame(HDC(wp));
        return 0;
    case WM_PAINT: {
        win::PaintDC dc(hwnd);
        c->paintFrame(dc.get());
        return 0;
    }
    case WM_SETTEXT: {
        // The text is painted by paintFrame and not by the default procedure, so the window must
        // be redrawn to show a new caption.
        LRESULT r = DefWindowProcW(hwnd, msg, wp, lp);
        InvalidateRect(hwnd, nullptr, TRUE);
        return r;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // Coordinates are read as signed shorts, because client coordinates can be negative.
        raiseMouse(c->onMouseDown, msg, wp, short(LOWORD(lp)), short(HIWORD(lp)), c->form().dpi());
        return 0;
    case WM_MOUSEMOVE:
        raiseMouse(c->onMouseMove, msg, wp, short(LOWORD(lp)), short(HIWORD(lp)), c->form().dpi());
        return 0;
    case WM_GETOBJECT:
        // A zero answer means the accessibility layer did not handle the request, and the default
        // procedure gets it.
        if (const LRESULT r = answerGetObject(*c, wp, lp)) return r;
        break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

void Control::paintFrame(HDC dc) {
    if (borderStyle_ == 1) {
        RECT r;
        GetClientRect(hwnd_, &r);
        const std::wstring text = orvelle::toWide(caption());
        const win::Selection font(dc, form_.fontFor(font_));
        TEXTMETRICW tm = {};
        GetTextMetricsW(dc, &tm);
        // With a caption, the etched edge starts half a text height down so that its top line runs
        // through the caption.
        if (!text.empty()) r.top += tm.tmHeight / 2;
        DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
        if (!text.empty()) {
            SIZE size = {};
            GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
            // A gap in the top line is cleared behind the caption with a 2-pixel margin on each
            // side. With a 40-pixel caption, it fills x 8 to 52 and the text runs from 10 to 50.
            RECT label = {8, 0, 8 + size.cx + 4, tm.tmHeight};
            FillRect(dc, &label, form_.brushFor(effectiveBackColor()));
            SetBkMode(dc, TRANSPARENT);
            // A disabled frame uses the grey text colour, whatever foreColor_ holds.
            SetTextColor(dc, !enabled_ ? GetSysColor(COLOR_GRAYTEXT)
                             : foreColor_ != kDefaultColour ? COLORREF(foreColor_)
                                                            : GetSysColor(COLOR_BTNTEXT));
            TextOutW(dc, 10, 0, text.c_str(), int(text.size()));
        }
    }
    if (focusMark_) {
        RECT r;
        GetClientRect(hwnd_, &r);
        // The focus rectangle sits 2 pixels inside the client edge.
        InflateRect(&r, -2, -2);
        DrawFocusRect(dc, &r);
    }
}

void Control::setFocusMark(bool on) {
    // An unchanged setting causes no repaint.
    if (focusMark_ == on) return;
    focusMark_ = on;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

LRESULT CALLBACK Control::imageProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Control* c = controlOf(hwnd, msg, lp);
    if (!c || c->hwnd_ != hwnd) return DefWindowProcW(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_ERASEBKGND:
        // Erasing is skipped because paintImage covers the whole client area, either with the
        // picture or with the back colour.
        return 1;
    case WM_PRINTCLIENT:
        c->paintImage(HDC(wp));
        return 0;
    case WM_PAINT: {
        win::PaintDC dc(hwnd);
        c->paintImage(dc.get());
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // The form holds the mouse for this control until release: the press may hide the control.
        c->form_.capture(c);
        raiseMouse(c->onMouseDown, msg, wp, short(LOWORD(lp)), short(HIWORD(lp)), c->form().dpi());
        return 0;
    case WM_MOUSEMOVE:
        raiseMouse(c->onMouseMove, msg, wp, short(LOWORD(lp)), short(HIWORD(lp)), c->form().dpi());
        return 0;
    case WM_GETOBJECT:
        if (const LRESULT r = answerGetObject(*c, wp, lp)) return r;
        break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

void Control::paintImage(HDC dc) {
    RECT r;
    GetClientRect(hwnd_, &r);
    if (picture_) {
        const win::MemoryDC mem(dc);
        const win::Selection picture(mem.get(), picture_.get());
        // HALFTONE averages pixels when the picture is shrunk, and that mode needs the brush
        // origin reset after it is chosen.
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        // The whole picture is stretched to the client size, so its aspect ratio is not kept.
        StretchBlt(dc, 0, 0, r.right, r.bottom, mem.get(), 0, 0, pictureSize_.cx, pictureSize_.cy, SRCCOPY);
    } else {
        FillRect(dc, &r, form_.brushFor(effectiveBackColor()));
    }
}

bool Control::loadPicture(const std::string& path) {
    HBITMAP bitmap = nullptr;
    SIZE size = {0, 0};
    {
        // The decoded GDI+ bitmap lives only in this scope. If it fails to decode or convert, the
        // function returns early and picture_ and pictureSize_ stay as they were.
        Gdiplus::Bitmap decoded(orvelle::toWide(path).c_str());
        if (decoded.GetLastStatus() != Gdiplus::Ok) return false;
        size = {LONG(decoded.GetWidth()), LONG(decoded.GetHeight())};
        // Transparent pixels are composed onto opaque white in the resulting bitmap.
        if (decoded.GetHBITMAP(Gdiplus::Color(255, 255, 255), &bitmap) != Gdiplus::Ok) return false;
    }
    picture_.reset(bitmap);
    pictureSize_ = size;
    // The background is not erased, because the next paint covers all of it.
    InvalidateRect(hwnd_, nullptr, FALSE);
    return true;
}

}  // namespace forms
