#include "canvas/canvas.h"

#include "util/wide.h"
#include "window/dpi.h"
#include "window/keys.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <commctrl.h>

namespace canvas {

namespace {

const UINT kRenderMessage = WM_APP + 1;
const wchar_t kFormClass[] = L"OrvelleCanvasForm";

int buttonMask(WPARAM wp) {
    return (wp & MK_LBUTTON ? 1 : 0) | (wp & MK_RBUTTON ? 2 : 0) | (wp & MK_MBUTTON ? 4 : 0);
}

std::vector<Form*>& liveForms() {
    static std::vector<Form*> forms;
    return forms;
}

}  // namespace

void Widget::refresh() {
    if (form) form->invalidate();
}

void Widget::setToolTipText(const std::string& text) {
    if (text == toolTip_) return;
    toolTip_ = text;
    if (form) form->updateToolTip();
}

// At the DPI's own scale a length converts through the one rounded rule of the display scale.
static int pixelsAt(int designLength, double scale, int dpi) {
    return scale == double(dpi) / win::kDesignDpi ? win::scaledPixelsAt(designLength, dpi)
                                                  : int(std::lround(designLength * scale));
}

static double scaleFor(const Form::ScaleRule& rule, int dpi, HMONITOR monitor) {
    return rule ? rule(dpi, monitor) : double(dpi) / win::kDesignDpi;
}

// Before its window exists a form is drawn for the system's DPI on the primary monitor, where its
// window is made.
Form::Form(const std::string& caption, int width, int height, ScaleRule rule)
    : FormWindow(kFormClass, CS_DBLCLKS, nullptr, orvelle::toWide(caption)), designWidth_(width),
      designHeight_(height), rule_(std::move(rule)),
      scale_(scaleFor(rule_, dpi(), MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY))), surfaceDpi_(dpi()) {
    makeSurface();
    liveForms().push_back(this);
}

void Form::makeSurface() {
    text_.reset();  // drew onto the old surface
    dibSelected_.reset();
    dib_.reset();
    view_ = {};
    width_ = pixelsAt(designWidth_, scale_, surfaceDpi_);
    height_ = pixelsAt(designHeight_, scale_, surfaceDpi_);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width_;
    bi.bmiHeader.biHeight = -height_;  // top-down rows
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    dib_.reset(CreateDIBSection(memDC_.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (dib_) {
        dibSelected_ = std::make_unique<win::Selection>(memDC_.get(), dib_.get());
        view_ = {static_cast<uint32_t*>(bits), width_, height_, width_};
    }
}

bool Form::scaleSurface(HMONITOR monitor) {
    const double scale = scaleFor(rule_, dpi(), monitor);
    surfaceDpi_ = dpi();
    if (scale == scale_) return false;
    scale_ = scale;
    makeSurface();
    return true;
}

// The part of the surface on screen scales with the form and its corner goes where the system
// suggests; the tip's text takes the new DPI. Drawn at once, so no frame of the old size shows.
void Form::dpiChanged(int, const RECT& suggested) {
    const double was = scale_;
    const bool rescaled = scaleSurface(MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST));
    const double k = scale_ / was;
    const auto scaled = [k](int v) { return int(std::lround(v * k)); };
    shown_ = {scaled(shown_.x), scaled(shown_.y), std::max(1, scaled(shown_.w)), std::max(1, scaled(shown_.h))};
    left_ = float(suggested.left - shown_.x);
    top_ = float(suggested.top - shown_.y);
    updateToolTip();
    pending_ = true;
    renderNow();
    if (rescaled && onScaleChanged) onScaleChanged();
}

Form::~Form() {
    text_.reset();
    liveForms().erase(std::remove(liveForms().begin(), liveForms().end(), this), liveForms().end());
    for (auto& w : widgets_) w->form = nullptr;
    tip_.reset();
    destroyWindow();
    dibSelected_.reset();  // the DIB leaves the memory DC before either is freed
}

win::WindowShape Form::shape() const { return {exStyle_, WS_POPUP, {0, 0, 1, 1}, nullptr}; }

static bool isLive(const Form* form) {
    return std::find(liveForms().begin(), liveForms().end(), form) != liveForms().end();
}

// The window went without the form asking: bring back at once one the user could see.
void Form::windowLost() {
    // Whether the form was meant to be seen: DestroyWindow hides the window before it says so.
    if (!meantVisible_) return;
    Form* self = this;
    runSoon([self] {
        if (!isLive(self) || self->hasWindow()) return;
        ShowWindow(self->hwnd(), SW_SHOWNOACTIVATE);
    });
}

// A new window shows nothing and knows no tooltip: put the form's place, picture and tip back.
void Form::windowBuilt() {
    tip_.reset();
    pending_ = false;  // the render message went with the old window
    // A window made on a monitor of another scale than the surface was drawn for.
    if (dpi() != surfaceDpi_ && scaleSurface(MonitorFromWindow(hwnd(), MONITOR_DEFAULTTONEAREST)) && onScaleChanged)
        onScaleChanged();
    placeWindow();
    updateToolTip();
    invalidate();
    if (onRecreated) onRecreated();
}

void Form::placeWindow() {
    placing_ = true;
    SetWindowPos(hwnd(), nullptr, int(std::lround(left_)) + shown_.x, int(std::lround(top_)) + shown_.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    placing_ = false;
}

void Form::move(float left, float top) {
    left_ = left;
    top_ = top;
    placeWindow();
}

void Form::show() {
    // The first frame comes from the loop, after whatever else the caller sets up (size, opacity):
    // rendering here would flash a frame that is out of date at once.
    invalidate();
    // Showing activates, as a shown form does: the wheel goes to the active window.
    meantVisible_ = true;
    ShowWindow(hwnd(), SW_SHOW);
}

// A window that is gone is as hidden as it can be: hiding builds nothing.
void Form::hide() {
    meantVisible_ = false;
    if (hasWindow()) ShowWindow(hwnd(), SW_HIDE);
}
bool Form::visible() const { return hasWindow() && IsWindowVisible(hwnd()); }

int Form::windowState() const { return !hasWindow() ? 0 : IsIconic(hwnd()) ? 1 : IsZoomed(hwnd()) ? 2 : 0; }
void Form::setWindowState(int state) {
    ShowWindow(hwnd(), state == 1 ? SW_MINIMIZE : state == 2 ? SW_MAXIMIZE : SW_RESTORE);
}

void Form::setTaskbar(bool shown) {
    HWND window = hwnd();
    LONG_PTR ex = GetWindowLongPtrW(window, GWL_EXSTYLE);
    LONG_PTR want = shown ? (ex & ~WS_EX_TOOLWINDOW) | WS_EX_APPWINDOW : (ex & ~WS_EX_APPWINDOW) | WS_EX_TOOLWINDOW;
    if (want == ex) return;
    // The shell notices a changed taskbar style only when the window is shown again.
    const bool wasVisible = visible();
    if (wasVisible) ShowWindow(window, SW_HIDE);
    SetWindowLongPtrW(window, GWL_EXSTYLE, want);
    if (wasVisible) ShowWindow(window, SW_SHOWNOACTIVATE);
}

void Form::add(const std::shared_ptr<Widget>& w, const std::string& key, int left, int top, int width, int height) {
    w->key = key;
    w->rect = {left, top, width, height};
    w->form = this;
    widgets_.push_back(w);
    updateToolTip();
    invalidate();
}

void Form::invalidate() {
    // A form whose window was never made and is not to be seen has nothing on screen to bring up to
    // date: its window renders when it is made.
    if (pending_ || (!hasWindow() && !meantVisible_)) return;
    HWND window = hwnd();
    if (!window) return;
    pending_ = true;
    PostMessageW(window, kRenderMessage, 0, 0);
}

void Form::renderNow() {
    if (!pending_ || !view_.pixels) return;
    pending_ = false;
    clearRect(view_, shown_);
    Rect touched;
    for (auto& w : widgets_) {
        if (!w->onPaint) continue;
        if (!text_) text_ = std::make_unique<TextSurface>(view_);
        Context cc(view_, images(), text_.get());
        cc.scale(scale_, scale_);
        cc.translate(w->rect.x, w->rect.y);
        w->onPaint(cc, w->rect.x, w->rect.y, w->rect.w, w->rect.h);
        touched = unite(touched, cc.touched());
    }
    GdiFlush();
    present(touched.empty() ? Rect{0, 0, 1, 1} : touched);
}

void Form::present(const Rect& box) {
    POINT dst = {int(std::lround(left_)) + box.x, int(std::lround(top_)) + box.y};
    SIZE size = {box.w, box.h};
    POINT src = {box.x, box.y};
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    HWND window = hwnd();
    placing_ = true;
    if (!UpdateLayeredWindow(window, nullptr, &dst, &size, memDC_.get(), &src, 0, &blend, ULW_ALPHA)) {
        // Some systems refuse the first update after a style change: toggling the layered style helps.
        LONG_PTR ex = GetWindowLongPtrW(window, GWL_EXSTYLE);
        SetWindowLongPtrW(window, GWL_EXSTYLE, ex & ~WS_EX_LAYERED);
        SetWindowLongPtrW(window, GWL_EXSTYLE, ex);
        UpdateLayeredWindow(window, nullptr, &dst, &size, memDC_.get(), &src, 0, &blend, ULW_ALPHA);
    }
    placing_ = false;
    shown_ = box;
    if (++frames_ == 1 && !afterFirstFrame_.empty()) {
        // Wine puts a layered window's pixels on the screen only when the program next waits for
        // messages, and work queued behind the frame would come first. A timer's message comes only
        // after the loop has found nothing else to do, and so after that wait.
        runAfter(kFrameOnScreenMs, lifetime(), [jobs = std::exchange(afterFirstFrame_, {})] {
            for (const auto& job : jobs) job();
        });
    }
}

void Form::afterFirstFrame(std::function<void()> job) {
    if (frames_ > 0) runSoon(std::move(job));
    else afterFirstFrame_.push_back(std::move(job));
}

void Form::toLogical(float& x, float& y) const {
    // The message's own position: a burst of moves must each see where the pointer was, not where it is.
    const DWORD pos = GetMessagePos();
    x = float(short(LOWORD(pos))) - left_;
    y = float(short(HIWORD(pos))) - top_;
}

Widget* Form::widgetAt(float& x, float& y) {
    const float dx = float(x / scale_), dy = float(y / scale_);
    for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it) {
        const Rect& r = (*it)->rect;
        if (dx >= r.x && dy >= r.y && dx < r.right() && dy < r.bottom()) {
            x = dx - float(r.x);
            y = dy - float(r.y);
            return it->get();
        }
    }
    return nullptr;
}

void refreshToolTips() {
    for (Form* f : liveForms()) f->updateToolTip();
}

void Form::updateToolTip() {
    if (!hasWindow()) return;
    std::string text;
    for (auto& w : widgets_)
        if (!w->toolTipText().empty()) text = w->toolTipText();
    if (!tip_) {
        if (text.empty()) return;
        // A form not yet drawn makes its tip just after its first frame, which should not wait for the
        // common controls.
        if (frames_ == 0 && tipMayWait_) {
            if (!tipQueued_) {
                tipQueued_ = true;
                Form* self = this;
                afterFirstFrame([self] {
                    if (!isLive(self)) return;
                    self->tipMayWait_ = false;
                    self->updateToolTip();
                });
            }
            return;
        }
        // Unowned: under Wine a window that owns a popup can no longer be made topmost. The form
        // destroys the tip itself.
        tip_.reset(win::makeToolTip(0));
    }
    const Font& f = sharedToolTip().font;
    HFONT font = CreateFontW(-MulDiv(int(std::lround(f.size)), dpi(), 72), 0, 0, 0, f.bold ? FW_BOLD : FW_NORMAL,
                             f.italic, 0, 0, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0,
                             resolveFontFace(f.face).c_str());
    SendMessageW(tip_.get(), WM_SETFONT, WPARAM(font), TRUE);
    tipFont_.reset(font);
    win::removeTool(tip_.get(), hwnd(), hwnd());
    if (!text.empty()) win::addTool(tip_.get(), hwnd(), hwnd(), orvelle::toWide(text));
}

// A window destroyed from outside takes its taskbar and topmost choices with it: the next one gets them.
void Form::windowDestroying() { exStyle_ = DWORD(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE)); }

void Form::closeRequested() {
    if (onClose) onClose();
    else hide();
}

LRESULT Form::handle(UINT msg, WPARAM wp, LPARAM lp) {
    float x = 0, y = 0;
    switch (msg) {
    case kRenderMessage:
        renderNow();
        return 0;
    case WM_WINDOWPOSCHANGED: {
        // Moved by someone else (a window manager keeping it on the screen, the system after a monitor
        // went): the form's position follows the window, so the pointer maps onto the widgets where
        // they are drawn and a saved position is where the widget really is.
        const WINDOWPOS& p = *reinterpret_cast<const WINDOWPOS*>(lp);
        if (!placing_ && !(p.flags & SWP_NOMOVE) && !IsIconic(hwnd())) {
            if (p.x != int(std::lround(left_)) + shown_.x) left_ = float(p.x - shown_.x);
            if (p.y != int(std::lround(top_)) + shown_.y) top_ = float(p.y - shown_.y);
        }
        break;
    }
    case WM_MOUSEMOVE:
        toLogical(x, y);
        if (onMouseMove) onMouseMove(buttonMask(wp), win::shiftMask(), x, y);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    // Only the left button has a double-click of its own; a quick second press of another button is a
    // press like the first, so a second right-click opens the menu again.
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
        toLogical(x, y);
        const int button =
            msg == WM_LBUTTONDOWN ? 1 : (msg == WM_RBUTTONDOWN || msg == WM_RBUTTONDBLCLK) ? 2 : 4;
        if (button == 1) SetCapture(hwnd());
        if (Widget* w = widgetAt(x, y))
            if (w->onMouseDown) w->onMouseDown(button, win::shiftMask(), x, y);
        return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        if (msg == WM_LBUTTONUP) ReleaseCapture();
        toLogical(x, y);
        const int button = msg == WM_LBUTTONUP ? 1 : msg == WM_RBUTTONUP ? 2 : 4;
        if (onMouseUp) onMouseUp(button, win::shiftMask(), x, y);
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        SetCapture(hwnd());
        if (onDblClick) onDblClick();
        return 0;
    case WM_MOUSEWHEEL: {
        // The wheel's position is in screen pixels in lParam.
        x = float(short(LOWORD(lp))) - left_;
        y = float(short(HIWORD(lp))) - top_;
        wheelRemainder_ += short(HIWORD(wp));
        const int lines = wheelRemainder_ / WHEEL_DELTA;
        wheelRemainder_ -= lines * WHEEL_DELTA;
        if (lines == 0) return 0;
        float inX = x, inY = y;
        if (Widget* w = widgetAt(inX, inY))
            // Turning the wheel towards the user counts as positive lines.
            if (w->onMouseWheel) w->onMouseWheel(int(LOWORD(wp)), 0, -lines, x, y);
        return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // A form that takes keys takes them all, Alt+F4 included; one that does not leaves the system
        // keys to Windows, so Alt+F4 is a close request for it.
        if (!onKeyDown) break;
        onKeyDown(int(wp), win::shiftMask());
        return 0;
    }
    return FormWindow::handle(msg, wp, lp);
}

}  // namespace canvas
