#include "forms/controls.h"

#include "forms/label.h"
#include "util/error_text.h"
#include "util/wide.h"
#include "window/dpi.h"
#include "window/edge.h"
#include "window/keys.h"
#include "window/loop.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace forms {

using orvelle::AppError;
using orvelle::toUtf8;
using orvelle::toWide;

namespace {

// Every live control form, for the message loop's dialog keyboard handling. Known by the form, not
// by its window: a window destroyed from outside leaves no entry behind, and one built again needs none.
std::vector<ControlForm*>& liveForms() {
    static std::vector<ControlForm*> forms;
    return forms;
}

bool isLive(const ControlForm* form) {
    return std::find(liveForms().begin(), liveForms().end(), form) != liveForms().end();
}

const wchar_t kFrameClass[] = L"OrvelleFrame";
const wchar_t kImageClass[] = L"OrvelleImage";
// Design face of every control: the dialog face of the Windows versions this program runs on.
const char kDefaultFace[] = "Tahoma";

// The notification columns of the kind table: none, or any scroll notification that moves the position.
constexpr int kNever = -1;
constexpr int kMoved = -2;

// The toolkit's half of a kind's row.
struct NativeKind {
    const wchar_t* windowClass;
    DWORD style, exStyle;
    bool ownProcedure;
    UINT notifiedBy;
    int click, change, dblClick;
    int belowPixels;
};

const NativeKind& native(Kind kind) {
    // Built at first use: the label's class is registered when its name is first asked for.
    static const NativeKind rows[] = {
#define CONTROL_NATIVE_ROW(kind, name, holds, accessKey, formFont, fontColour, shade, scaling, windowClass, style, \
                           exStyle, ownProcedure, notifiedBy, click, change, dblClick, belowPixels)               \
    {windowClass, DWORD(style), DWORD(exStyle), ownProcedure, UINT(notifiedBy), click, change, dblClick, belowPixels},
        CONTROL_KINDS(CONTROL_NATIVE_ROW)
#undef CONTROL_NATIVE_ROW
    };
    static_assert(sizeof rows / sizeof rows[0] == kKindCount, "one toolkit row per kind");
    return rows[int(kind)];
}

// What a row's extra style asks of a kind's native control.
struct OptionStyle {
    Kind kind;
    unsigned option;
    DWORD with, without;
};
const OptionStyle kOptionStyles[] = {
    {Kind::TextBox, styleMultiLine, ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | ES_WANTRETURN, ES_AUTOHSCROLL},
    {Kind::TextBox, styleReadOnly, ES_READONLY, 0},
    // A label is aligned one way: to the right, centred, or (neither) to the left.
    {Kind::Label, styleRightAlign, SS_RIGHT, 0},
    {Kind::Label, styleCentre, SS_CENTER, 0},
};

// Where a wrapping text box may break its lines: at blanks, as the system's own rule does. Wine's own
// rule keeps a block of the heap as long as the text for every box it ever wrapped (it never frees the
// breaks it worked out), so the About text would cost its length again at every opening of the window.
int CALLBACK breakAtBlanks(LPWSTR text, int at, int length, int action) {
    const auto blank = [&](int i) { return text[i] == L' ' || text[i] == L'\t' || text[i] == L'\r' || text[i] == L'\n'; };
    switch (action) {
    case WB_ISDELIMITER: return at >= 0 && at < length && blank(at);
    case WB_LEFT:  // the start of the word before `at`
        for (int i = at - 1; i > 0; --i)
            if (blank(i - 1) && !blank(i)) return i;
        return 0;
    case WB_RIGHT:  // the start of the word after `at`
        for (int i = at; i < length; ++i)
            if (i > 0 && blank(i - 1) && !blank(i)) return i;
        return length;
    }
    return 0;
}

// Where a control's window goes inside its container, in pixels: a drop-down list reaches below its box.
// Edges are rounded where they lie in the form, not in their container, so what lies inside a frame in
// twips lies inside it in pixels at every depth.
PixelRect pixelBox(const Control& c) {
    int x = 0, y = 0;  // the container's inside, in the form's twips
    for (const Control* k = c.container(); k; k = k->container()) {
        x += k->left();
        y += k->top();
    }
    const int dpi = c.form().dpi();
    const PixelRect origin = pixelRect({x, y, 0, 0}, dpi);
    PixelRect box = pixelRect({x + c.left(), y + c.top(), c.width(), c.height()}, dpi);
    box.left -= origin.left;
    box.top -= origin.top;
    box.height += native(c.kind()).belowPixels;
    return box;
}

// Whether a child window's rectangle in its parent is this one.
bool standsAt(HWND hwnd, const PixelRect& b) {
    RECT r = {};
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return r.left == b.left && r.top == b.top && r.right - r.left == b.width && r.bottom - r.top == b.height;
}

}  // namespace

void raiseMouse(MouseHandler handler, UINT msg, WPARAM wp, int x, int y, int dpi) {
    if (!handler) return;
    int button = 0;
    switch (msg) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK: button = 1; break;
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK: button = 2; break;
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK: button = 4; break;
    }
    handler(button, win::shiftMask(wp), float(win::pixelsToTwipsAt(x, dpi)), float(win::pixelsToTwipsAt(y, dpi)));
}

const char* kindName(Kind kind) { return kindRow(kind).name; }

bool preTranslateFormMessage(MSG& msg) {
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
    const std::vector<ControlForm*> forms = liveForms();  // a key may close a form
    for (ControlForm* live : forms) {
        // A form whose window went is skipped: asking for its window would build one.
        if (!isLive(live) || !live->hasWindow()) continue;
        ControlForm& form = *live;
        const HWND h = form.hwnd();
        if (msg.hwnd != h && !IsChild(h, msg.hwnd)) continue;
        const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
        const bool up = msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP;
        if (up && form.usedKey_ && form.usedKey_ == msg.wParam) {
            form.usedKey_ = 0;
            return true;
        }
        if (down && form.onKeyDown) {
            const auto handler = form.onKeyDown;  // the key may close the form
            if (handler(int(msg.wParam), win::shiftMask())) {
                if (isLive(&form)) form.usedKey_ = msg.wParam;
                return true;
            }
        }
        if (IsDialogMessageW(h, &msg)) return true;
    }
    return false;
}

// ---- Control -------------------------------------------------------------------------------------------

Control::Control(ControlForm& form, Kind kind, std::string name, int index, Control* container)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index), container_(container) {}

Control::~Control() {
    if (hwnd_ && IsWindow(hwnd_)) {
        // A native control keeps finding us while it is destroyed: our subclass must still reach the
        // control's own procedure. It raises no more events from here on.
        if (nativeProc_) onMouseDown = onMouseUp = onMouseMove = nullptr;
        else SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

std::string Control::key() const { return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")"; }

HWND Control::parentWindow() const { return container_ ? container_->hwnd_ : form_.hwnd(); }

void Control::create(unsigned style, const std::string& caption) {
    const NativeKind& k = native(kind_);
    style_ = style;
    visible_ = !(style & styleHidden);
    borderStyle_ = (style & styleNoBorder) ? 0 : 1;
    DWORD ws = WS_CHILD | WS_CLIPSIBLINGS | (visible_ ? WS_VISIBLE : 0) | k.style;
    for (const OptionStyle& o : kOptionStyles)
        if (o.kind == kind_) ws |= (style & o.option) ? o.with : o.without;
    const int id = form_.nextId_++;
    // Made where it goes: placing it after would cost every control a second trip.
    // A wrapping text box gets its word-break rule before any text: it wraps as soon as it has a width.
    const PixelRect b = pixelBox(*this);
    const bool wraps = kind_ == Kind::TextBox && (style & styleMultiLine);
    hwnd_ = CreateWindowExW(k.exStyle, k.windowClass, wraps ? L"" : toWide(caption).c_str(), ws, b.left, b.top,
                            b.width, b.height, parentWindow(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleW(nullptr), this);
    if (!hwnd_) throw AppError(orvelle::errOutOfMemory, "Out of memory");
    if (!k.ownProcedure) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, LONG_PTR(this));
        nativeProc_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&win::proc<&Control::nativeProc>)));
    }
    if (wraps) SendMessageW(hwnd_, EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(&breakAtBlanks));
    SendMessageW(hwnd_, WM_SETFONT, WPARAM(form_.fontFor(font_)), FALSE);
    if (wraps && !caption.empty()) SetWindowTextW(hwnd_, toWide(caption).c_str());
    if (holds() == Holds::position) setRange(min_, max_);
}

void Control::place() {
    const PixelRect b = pixelBox(*this);
    SetWindowPos(hwnd_, nullptr, b.left, b.top, b.width, b.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Control::move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    place();
}

void Control::setVisible(bool v) {
    visible_ = v;
    const HWND focus = GetFocus();
    const bool hadFocus = !v && focus && (focus == hwnd_ || IsChild(hwnd_, focus));
    ShowWindow(hwnd_, v ? SW_SHOWNA : SW_HIDE);
    // A control that had the focus gives it up once it is hidden (not before, or the form would hand
    // the focus straight back into it): the keyboard must not stay in a hidden page, where Tab and
    // the access keys would start from a control nobody sees.
    if (hadFocus) SetFocus(form_.hwnd());
}

void Control::setEnabled(bool v) {
    enabled_ = v;
    // Disabling the control that has the keyboard would leave the window with no focus at all: the keys
    // (Escape, Tab, mnemonics) would reach nothing. The focus moves on first, as in a dialog.
    HWND next = nullptr;
    if (!v && GetFocus() == hwnd_) next = GetNextDlgTabItem(form_.hwnd(), hwnd_, FALSE);
    EnableWindow(hwnd_, v ? TRUE : FALSE);
    if (next && next != hwnd_) SetFocus(next);
    else if (!v && !GetFocus() && GetActiveWindow() == form_.hwnd()) SetFocus(form_.hwnd());
    if (kind_ == Kind::Frame) InvalidateRect(hwnd_, nullptr, TRUE);
}

std::string Control::caption() const {
    const int n = GetWindowTextLengthW(hwnd_);
    std::wstring text(size_t(n) + 1, L'\0');
    GetWindowTextW(hwnd_, &text[0], n + 1);
    text.resize(size_t(n));
    return toUtf8(text);
}

void Control::setCaption(const std::string& text) {
    // An edit box reports the program's text as a change, as it reports the user's: ours raise none.
    const ByProgram quiet(*this);
    SetWindowTextW(hwnd_, toWide(text).c_str());
    if (kind_ == Kind::Frame) InvalidateRect(hwnd_, nullptr, TRUE);
}

void Control::setToolTipText(const std::string& text) {
    if (text == toolTip_) return;
    const bool had = !toolTip_.empty();
    toolTip_ = text;
    if (had) form_.removeTool(*this);
    if (!toolTip_.empty()) form_.addTool(*this);
}

void Control::setBackColor(int32_t colour) {
    backColor_ = colour;
    refresh();
}

int32_t Control::effectiveBackColor() const {
    for (const Control* c = this; c; c = c->container())
        if (c->backColor() != kDefaultColour) return c->backColor();
    return form_.backColor();
}

void Control::setForeColor(int32_t colour) {
    if (colour == foreColor_) return;
    foreColor_ = colour;
    refresh();
}

void Control::setFont(const FontSpec& font) {
    font_ = font;
    applyFont(!form_.batching());
}

void Control::applyFont(bool redraw) {
    // A list box or a combo box measures itself again for every font it is given, the same one too.
    const HFONT handle = form_.fontFor(font_);
    if (HFONT(SendMessageW(hwnd_, WM_GETFONT, 0, 0)) == handle) return;
    SendMessageW(hwnd_, WM_SETFONT, WPARAM(handle), redraw ? TRUE : FALSE);
}

int Control::value() const { return holds() == Holds::position ? sliderValue_ : checkValue_; }

void Control::setValue(int v) {
    const ByProgram quiet(*this);
    if (holds() == Holds::position) {
        sliderValue_ = std::min(std::max(v, min_), max_);
        SendMessageW(hwnd_, TBM_SETPOS, TRUE, sliderValue_);
        return;
    }
    if (holds() != Holds::check) throw AppError(orvelle::errInvalidCall, "Invalid procedure call or argument");
    if (v < 0 || v > 2) throw AppError(orvelle::errInvalidProperty, "Invalid property value");
    SendMessageW(hwnd_, BM_SETCHECK, v == 1 ? BST_CHECKED : v == 2 ? BST_INDETERMINATE : BST_UNCHECKED, 0);
    checkValue_ = v;
}

void Control::setRange(int minimum, int maximum) {
    min_ = minimum;
    max_ = maximum;
    if (holds() != Holds::position || !hwnd_) return;
    SendMessageW(hwnd_, TBM_SETRANGEMIN, FALSE, min_);
    SendMessageW(hwnd_, TBM_SETRANGEMAX, TRUE, max_);
    SendMessageW(hwnd_, TBM_SETTICFREQ, std::max(1, (max_ - min_) / 20), 0);
    SendMessageW(hwnd_, TBM_SETPAGESIZE, 0, std::max(1, (max_ - min_) / 10));
    sliderValue_ = std::min(std::max(sliderValue_, min_), max_);
    SendMessageW(hwnd_, TBM_SETPOS, TRUE, sliderValue_);
}

int Control::listIndex() const { return int(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0)); }

void Control::setListIndex(int i) {
    if (i < -1 || i >= listCount()) throw AppError(orvelle::errInvalidProperty, "Invalid property value");
    if (i == listIndex()) return;
    const ByProgram quiet(*this);
    SendMessageW(hwnd_, CB_SETCURSEL, WPARAM(i), 0);
}

int Control::listCount() const { return int(SendMessageW(hwnd_, CB_GETCOUNT, 0, 0)); }

void Control::addItem(const std::string& item, int position) {
    if (position > listCount()) throw AppError(orvelle::errInvalidCall, "Invalid procedure call or argument");
    SendMessageW(hwnd_, CB_INSERTSTRING, WPARAM(position), LPARAM(toWide(item).c_str()));
}

std::string Control::listText(int i) const {
    const LRESULT n = SendMessageW(hwnd_, CB_GETLBTEXTLEN, WPARAM(i), 0);
    if (n == CB_ERR) throw AppError(orvelle::errInvalidCall, "Invalid procedure call or argument");
    std::wstring text(size_t(n) + 1, L'\0');
    SendMessageW(hwnd_, CB_GETLBTEXT, WPARAM(i), LPARAM(&text[0]));
    text.resize(size_t(n));
    return toUtf8(text);
}

void Control::clearList() { SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0); }

void Control::setBorderStyle(int s) {
    if (borderStyle_ == s) return;
    borderStyle_ = s;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void Control::setFocus() { SetFocus(hwnd_); }

void Control::refresh() {
    if (!form_.batching()) InvalidateRect(hwnd_, nullptr, TRUE);
    // A trackbar caches its background: only a redraw request repaints it in a new colour.
    if (holds() == Holds::position) SendMessageW(hwnd_, TBM_SETPOS, TRUE, sliderValue_);
}

LRESULT CALLBACK Control::nativeProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* c = reinterpret_cast<Control*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    const WNDPROC own = c->nativeProc_;
    if (msg == WM_CONTEXTMENU && lp != LPARAM(-1) && c->onMouseDown) return 0;  // the right button is ours
    if (msg == WM_GETOBJECT)
        if (const LRESULT r = answerGetObject(*c, wp, lp)) return r;
    const LRESULT r = CallWindowProcW(own, hwnd, msg, wp, lp);
    // A click's handler may have waited in a dialog while the form was unloaded: then the window, and
    // the control with it, is gone, and nothing of it may be read.
    if (!IsWindow(hwnd)) return r;
    const MouseHandler* handler = nullptr;
    switch (msg) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: handler = &c->onMouseDown; break;
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP: handler = &c->onMouseUp; break;
    case WM_MOUSEMOVE: handler = &c->onMouseMove; break;
    default: return r;
    }
    raiseMouse(*handler, msg, wp, short(LOWORD(lp)), short(HIWORD(lp)), c->form_.dpi());
    return r;
}

Holds Control::holds() const { return kindRow(kind_).holds; }

std::function<void()>& Control::valueEvent() { return native(kind_).change == kNever ? onClick : onChange; }

void Control::notify(UINT message, int code) {
    const NativeKind& k = native(kind_);
    if (message != k.notifiedBy || byProgram_) return;
    // The user's change reaches the value we hold first: the handlers read it.
    bool moved = false;
    if (holds() == Holds::check && code == k.click) {
        checkValue_ = checkValue_ == 1 ? 0 : 1;
        SendMessageW(hwnd_, BM_SETCHECK, checkValue_ ? BST_CHECKED : BST_UNCHECKED, 0);
    } else if (holds() == Holds::position) {
        const int pos = int(SendMessageW(hwnd_, TBM_GETPOS, 0, 0));
        moved = pos != sliderValue_;
        sliderValue_ = pos;
    }
    if (code == k.change || (k.change == kMoved && moved)) raise(onChange);
    if (code == k.click) raise(onClick);
    if (code == k.dblClick) raise(onDblClick);
}

// ---- ControlForm ---------------------------------------------------------------------------------------

ControlForm::ControlForm(const std::string& caption, DWORD style, DWORD exStyle)
    : Form(caption, style | WS_CLIPCHILDREN, exStyle | WS_EX_CONTROLPARENT) {
    win::useCommonControls();
    win::registerClass(kFrameClass, &win::proc<&Control::frameProc>, CS_DBLCLKS);
    win::registerClass(kImageClass, &win::proc<&Control::imageProc>, CS_DBLCLKS);
    win::addMessageFilter(&preTranslateFormMessage);
    fitOutWindow();
    liveForms().push_back(this);
}

// What the form puts into a window of its own: the tooltip window, owned by it, and the default font.
void ControlForm::fitOutWindow() {
    tip_.reset(win::makeToolTip(0, hwnd()));
    if (tip_) SendMessageW(tip_.get(), TTM_SETMAXTIPWIDTH, 0, 400);
    SendMessageW(hwnd(), WM_SETFONT, WPARAM(fontFor(FontSpec{})), FALSE);
}

ControlForm::~ControlForm() {
    liveForms().erase(std::remove(liveForms().begin(), liveForms().end(), this), liveForms().end());
    unhook();  // no more messages reach a half-gone form
    // The tooltip before the controls it serves: a tool whose window is already gone is never freed.
    tip_.reset();
    // Children before their containers: the reverse of creation order.
    while (!controls_.empty()) controls_.pop_back();
}


Control& ControlForm::add(Kind kind, const std::string& name, int index, Control* container, int left, int top,
                          int width, int height, const std::string& caption, unsigned style) {
    if (container && container->kind() != Kind::Frame)
        throw AppError(orvelle::errInvalidCall, "Invalid procedure call or argument");
    auto control = std::make_unique<Control>(*this, kind, name, index, container);
    Control& c = *control;
    if (kindRow(kind).formFont) c.font_ = textFont_;
    c.left_ = left;
    c.top_ = top;
    c.width_ = width;
    c.height_ = height;
    c.create(style, caption);
    controls_.push_back(std::move(control));
    byKey_[c.key()] = &c;
    byHwnd_[c.hwnd_] = &c;
    return c;
}

void ControlForm::build(const ControlRow* rows, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const ControlRow& r = rows[i];
        Control* container = nullptr;
        if (r.container && *r.container) {
            auto it = byKey_.find(r.container);
            if (it == byKey_.end()) throw AppError(orvelle::errObjectNotSet, "Object variable not set");
            container = it->second;
        }
        add(r.kind, r.name, r.index, container, r.left, r.top, r.width, r.height, r.caption ? r.caption : "",
            r.style);
    }
}

Control* ControlForm::find(const std::string& name, int index) const {
    auto it = byKey_.find(index < 0 ? name : name + "(" + std::to_string(index) + ")");
    return it == byKey_.end() ? nullptr : it->second;
}

Control& ControlForm::at(const std::string& name, int index) const {
    Control* c = find(name, index);
    if (!c) throw AppError(orvelle::errObjectNotSet, "Object variable or With block variable not set");
    return *c;
}

void ControlForm::forEach(Kind kind, const std::function<void(Control&)>& f) const {
    for (const auto& c : controls_)
        if (c->kind() == kind) f(*c);
}

Control* ControlForm::byWindow(HWND h) const {
    auto it = byHwnd_.find(h);
    return it == byHwnd_.end() ? nullptr : it->second;
}

int ControlForm::scaleWidth() const {
    RECT r = {};
    GetClientRect(hwnd(), &r);
    return pixelsToTwips(r.right - r.left);
}

int ControlForm::scaleHeight() const {
    RECT r = {};
    GetClientRect(hwnd(), &r);
    return pixelsToTwips(r.bottom - r.top);
}

void ControlForm::setClientHeight(int twips) {
    RECT client = {};
    GetClientRect(hwnd(), &client);
    setClientPixels({client.right, twipsToPixels(twips)});
}

void ControlForm::dpiChanged(int was, const RECT& suggested) {
    const Batch batch(*this);
    // The fonts of the old DPI go once no control holds them any more.
    auto oldFonts = std::move(fonts_);
    fonts_.clear();
    SendMessageW(hwnd(), WM_SETFONT, WPARAM(fontFor(FontSpec{})), FALSE);
    std::vector<ControlPlacement> all;
    all.reserve(controls_.size());
    for (const auto& c : controls_)
        all.push_back({c.get(), c->left_, c->top_, c->width_, true, c->height_, true, c->font_.size});
    placeControls(all);
    Form::dpiChanged(was, suggested);
}

ControlForm::Batch::~Batch() {
    if (--form_.batchDepth_ == 0)
        RedrawWindow(form_.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ControlForm::setBackColor(int32_t colour) {
    backColor_ = colour;
    InvalidateRect(hwnd(), nullptr, TRUE);
}

HFONT ControlForm::fontFor(const FontSpec& wanted) {
    const std::string face = wanted.face.empty() ? kDefaultFace : wanted.face;
    const double points = wanted.size > 0 ? wanted.size : 8;
    // A character height in whole pixels: a drag through many fractional sizes makes few fonts.
    const int height = -std::max(1, int(std::lround(points * dpi() / 72.0)));
    const auto key = std::make_tuple(face, height, wanted.bold, wanted.italic);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    HFONT font = CreateFontW(height, 0, 0, 0, wanted.bold ? FW_BOLD : FW_NORMAL, wanted.italic, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, toWide(face).c_str());
    fonts_[key].reset(font);
    return font;
}

HDC ControlForm::measuringDC() {
    if (!measuring_.get()) measuring_.reset(CreateCompatibleDC(nullptr));
    return measuring_.get();
}

FontUnits ControlForm::fontUnits(const FontSpec& font) {
    const HDC dc = measuringDC();
    const win::Selection chosen(dc, fontFor(font));
    static const wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE size = {};
    GetTextExtentPoint32W(dc, kLetters, 52, &size);
    TEXTMETRICW tm = {};
    GetTextMetricsW(dc, &tm);
    return {size.cx / 52.0, double(tm.tmHeight)};
}

SIZE Control::captionSize(int width) const {
    const std::wstring text = toWide(caption());
    const HDC dc = form_.measuringDC();
    const win::Selection font(dc, form_.fontFor(font_));
    const int dpi = form_.dpi();
    // A check box's box and the gap before its text; a push button's edges around its text.
    SIZE extra = {0, 0};
    if (kind_ == Kind::CheckBox) extra.cx = MulDiv(13 + 6, dpi, 96);
    if (kind_ == Kind::Button) extra = {MulDiv(10, dpi, 96), MulDiv(6, dpi, 96)};
    const bool wraps = width > 0 && (kind_ == Kind::Label || kind_ == Kind::CheckBox);
    UINT format = DT_CALCRECT | DT_EXPANDTABS | (wraps ? DT_WORDBREAK : DT_SINGLELINE);
    if (kind_ == Kind::Frame) format |= DT_NOPREFIX;
    RECT r = {0, 0, std::max(1, int(width - extra.cx)), 0};
    if (text.empty()) {
        TEXTMETRICW tm = {};
        GetTextMetricsW(dc, &tm);
        r.bottom = tm.tmHeight;
        r.right = 0;
    } else {
        DrawTextW(dc, text.c_str(), int(text.size()), &r, format);
    }
    return {r.right - r.left + extra.cx, r.bottom - r.top + extra.cy};
}

void ControlForm::placeControls(const std::vector<ControlPlacement>& placements) {
    // Fonts first and silently: the single repaint at the end shows them.
    for (const ControlPlacement& p : placements) {
        Control* c = p.control;
        if (!c || !p.setFont) continue;
        c->font_.size = p.fontSize;
        c->applyFont(false);
    }
    // A deferred batch may only hold windows of one parent: one batch per container.
    struct Move {
        HWND hwnd;
        PixelRect box;
    };
    std::vector<std::pair<HWND, std::vector<Move>>> groups;
    for (const ControlPlacement& p : placements) {
        Control* c = p.control;
        if (!c) continue;
        c->left_ = p.left;
        c->top_ = p.top;
        c->width_ = std::max(0, p.width);
        if (p.setHeight) c->height_ = std::max(0, p.height);
        // One that stays where it is costs nothing (a window just made stands where it goes already).
        const PixelRect box = pixelBox(*c);
        if (standsAt(c->hwnd_, box)) continue;
        const HWND parent = c->parentWindow();
        auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& e) { return e.first == parent; });
        if (g == groups.end()) {
            groups.push_back({parent, {}});
            g = groups.end() - 1;
        }
        g->second.push_back({c->hwnd_, box});
    }
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOREDRAW;
    for (const auto& group : groups) {
        HDWP batch = BeginDeferWindowPos(int(group.second.size()));
        for (const Move& m : group.second) {
            if (!batch) break;
            batch = DeferWindowPos(batch, m.hwnd, nullptr, m.box.left, m.box.top, m.box.width, m.box.height, flags);
        }
        // A batch the system could not hold: the group moves one by one instead.
        if (!batch || !EndDeferWindowPos(batch))
            for (const Move& m : group.second)
                SetWindowPos(m.hwnd, nullptr, m.box.left, m.box.top, m.box.width, m.box.height, flags);
    }
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

HBRUSH ControlForm::brushFor(int32_t colour) {
    if (colour == kDefaultColour) return GetSysColorBrush(COLOR_BTNFACE);  // the system's, not ours to free
    auto it = brushes_.find(colour);
    if (it != brushes_.end()) return it->second.get();
    HBRUSH brush = CreateSolidBrush(COLORREF(colour));
    brushes_[colour].reset(brush);
    return brush;
}

void ControlForm::capture(Control* c) {
    captured_ = c;
    SetCapture(hwnd());
}

void ControlForm::addTool(Control& c) {
    win::addTool(tip_.get(), hwnd(), c.hwnd_, toWide(c.toolTip_));
}

void ControlForm::removeTool(Control& c) {
    win::removeTool(tip_.get(), hwnd(), c.hwnd_);
}

LRESULT ControlForm::colour(HDC dc, HWND h, bool edit) {
    Control* c = byWindow(h);
    if (!c) return 0;
    if (edit && c->backColor() == kDefaultColour && c->foreColor() == kDefaultColour) return 0;
    const int32_t back = edit ? c->backColor() : c->effectiveBackColor();
    if (c->foreColor() != kDefaultColour) SetTextColor(dc, COLORREF(c->foreColor()));
    if (back == kDefaultColour) {
        SetBkColor(dc, GetSysColor(edit ? COLOR_WINDOW : COLOR_BTNFACE));
        return LRESULT(edit ? GetSysColorBrush(COLOR_WINDOW) : GetSysColorBrush(COLOR_BTNFACE));
    }
    SetBkColor(dc, COLORREF(back));
    return LRESULT(brushFor(back));
}

LRESULT ControlForm::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_COMMAND:
        if (lp == 0) {
            // Escape through the dialog keyboard handling.
            if (LOWORD(wp) == IDCANCEL && onClose) onClose();
            return 0;
        }
        if (Control* c = byWindow(HWND(lp))) c->notify(msg, HIWORD(wp));
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (Control* c = byWindow(HWND(lp))) c->notify(msg, LOWORD(wp));
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
        Control* c = byWindow(HWND(lp));
        // A read-only text box asks as a static; it keeps the look of a text box.
        const bool edit = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX || (c && c->kind() == Kind::TextBox);
        if (c && c->kind() == Kind::TextBox && msg == WM_CTLCOLORSTATIC && c->backColor() == kDefaultColour) {
            if (c->foreColor() == kDefaultColour) break;
            // Coloured text on the system's read-only background.
            SetTextColor(HDC(wp), COLORREF(c->foreColor()));
            SetBkColor(HDC(wp), GetSysColor(COLOR_BTNFACE));
            return LRESULT(GetSysColorBrush(COLOR_BTNFACE));
        }
        if (LRESULT r = colour(HDC(wp), HWND(lp), edit)) return r;
        break;
    }
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(hwnd(), &r);
        FillRect(HDC(wp), &r, brushFor(backColor_));
        return 1;
    }
    case WM_ACTIVATE:
        // The keyboard comes back to the control that had it, as in a dialog.
        if (LOWORD(wp) == WA_INACTIVE) {
            HWND f = GetFocus();
            if (f && IsChild(hwnd(), f)) lastFocus_ = f;
        } else if (lastFocus_ && IsWindow(lastFocus_) && IsWindowVisible(lastFocus_)) {
            SetFocus(lastFocus_);
            return 0;
        }
        break;
    case WM_SETFOCUS: {
        // The form itself takes no keys: the focus goes on to the control that had it, else the first one.
        HWND next = lastFocus_;
        if (!next || !IsWindow(next) || !IsWindowVisible(next) || !IsWindowEnabled(next))
            next = firstFocus();
        if (next && next != hwnd() && IsWindowVisible(next)) SetFocus(next);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        raiseMouse(onMouseDown, msg, wp, short(LOWORD(lp)), short(HIWORD(lp)), dpi());
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (Control* c = captured_) {
            captured_ = nullptr;
            ReleaseCapture();
            POINT p = {short(LOWORD(lp)), short(HIWORD(lp))};
            MapWindowPoints(hwnd(), c->hwnd_, &p, 1);
            raiseMouse(c->onMouseUp, msg, wp, p.x, p.y, dpi());
        }
        return 0;
    case WM_CAPTURECHANGED:
        if (HWND(lp) != hwnd()) captured_ = nullptr;
        return 0;
    case WM_MOUSEMOVE:
        if (!captured_) raiseMouse(onMouseMove, msg, wp, short(LOWORD(lp)), short(HIWORD(lp)), dpi());
        return 0;
    }
    return Form::handle(msg, wp, lp);
}

}  // namespace forms
