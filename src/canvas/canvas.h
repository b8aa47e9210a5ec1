#pragma once
// Our drawing and widget library: per-pixel-alpha layered forms carrying widgets, a keyed image list,
// a drawing context, timers, the widget tooltip and the message loop.
#include "canvas/pixels.h"
#include "window/form_window.h"
#include "window/handles.h"
#include "window/loop.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

namespace canvas {

// How long after its first frame a form's waiting work runs. The frame goes to the screen when the loop
// next waits, and work begun right after competes with the display server for the processor: a
// launch's frame showed 17 ms later (median of 12 launches) with 10 ms here than with 60.
constexpr unsigned kFrameOnScreenMs = 60;

// ---- images -------------------------------------------------------------------------------------------
class ImageList {
public:
    // Decodes a PNG (or anything GDI+ reads) into premultiplied pixels. A file that cannot be read
    // simply leaves the key absent: drawing it then draws nothing. A larger copy of the same picture,
    // when one is named and can be read, is what drawing larger than the picture resamples from.
    bool add(const std::string& key, const std::string& path, const std::string& largerPath = "");
    // The same, decoded on a thread of its own while the caller goes on (a launch makes its windows
    // meanwhile); the list's next use waits for it. One at a time: a second waits for the first.
    void addInBackground(const std::string& key, const std::string& path);
    // Gives a picture in the list the larger copy it was added without (it is drawn larger now). False
    // when there is no such picture or the copy cannot be read; a copy it has already is kept.
    bool addLarger(const std::string& key, const std::string& largerPath);
    const Pixmap* get(const std::string& key) const;  // the picture at its own size
    // The image at a given size, resampled once and kept until another size is asked for.
    const Pixmap* scaled(const std::string& key, int width, int height);
    // While an image is in draft (its size changing step after step) it is not resampled: drawing scales
    // it quickly as it goes, from the picture this gives (none when the image is not in draft, or is
    // drawn at the size of that picture). The filtered resample waits until the draft ends, and the
    // picture then comes out as if never drafted.
    const Pixmap* draftSource(const std::string& key, int width, int height);
    void setDraft(const std::string& key, bool on);
    void clear();
    ImageList();
    ~ImageList();

private:
    struct Entry {
        Pixmap original, larger, sized, scratch;
        bool draft = false;
        // Larger than the picture, the larger copy (if any) is the source: it has the detail to show.
        const Pixmap& sourceFor(int width, int height) const {
            return larger.width > 0 && (width > original.width || height > original.height) ? larger : original;
        }
    };
    struct Decoding;
    static unsigned __stdcall decodeInBackground(void* decoding);
    // The picture decoding in the background, if any, put into the list (or left out, unreadable).
    void settle() const;
    mutable std::map<std::string, Entry> entries_;
    mutable std::unique_ptr<Decoding> decoding_;
};
ImageList& images();

// ---- fonts --------------------------------------------------------------------------------------------
struct Font {
    std::string face = "Tahoma";
    float size = 8;  // points
    bool bold = false;
    bool italic = false;
    COLORREF colour = RGB(232, 238, 255);  // light ink: widgets are drawn over the desktop and dark panels
};
// A face that exists on this machine: the one asked for, or a sensible installed substitute.
std::wstring resolveFontFace(const std::string& face);

// ---- drawing context ----------------------------------------------------------------------------------
// GDI+ text drawing onto pixels owned elsewhere; kept beside them, so text costs no set-up per frame.
class TextSurface {
public:
    explicit TextSurface(const PixelView& target);
    ~TextSurface();
    TextSurface(const TextSurface&) = delete;
    TextSurface& operator=(const TextSurface&) = delete;
    struct Impl;
    std::unique_ptr<Impl> impl;
};

class Context {
public:
    // Without a text surface the context makes its own when it first draws text.
    Context(const PixelView& target, ImageList& images, TextSurface* text = nullptr);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    void save();
    void restore();
    void translate(double dx, double dy);
    void scale(double sx, double sy);
    void setFont(const Font& f) { font_ = f; }
    void drawImage(const std::string& key, double x, double y, double w, double h, double alpha);
    void drawText(double x, double y, double w, double h, const std::string& text, bool singleLine, int hAlign,
                  double innerSpace, bool clipToRect, int vAlign, double alpha);
    Rect touched() const { return touched_; }

private:
    struct Transform {
        double tx = 0, ty = 0, sx = 1, sy = 1;
    };
    Rect deviceRect(double x, double y, double w, double h) const;
    void touch(const Rect& r);

    PixelView target_;
    ImageList& images_;
    Transform t_;
    std::vector<Transform> saved_;
    Font font_;
    Rect touched_;
    TextSurface* text_;
    std::unique_ptr<TextSurface> ownText_;
};

// ---- widgets ------------------------------------------------------------------------------------------
class Form;

class Widget {
public:
    std::function<void(Context& cc, int xAbs, int yAbs, int dxAligned, int dyAligned)> onPaint;
    std::function<void(int button, int shift, float x, float y)> onMouseDown;
    std::function<void(int mouseKeys, int rotation, int lineOffset, float xAbs, float yAbs)> onMouseWheel;

    void refresh();  // repaint request; coalesced with every other request before the next frame
    void setToolTipText(const std::string& text);
    const std::string& toolTipText() const { return toolTip_; }
    Font font;
    std::vector<std::shared_ptr<Widget>>& widgets() { return children_; }

    // Geometry inside its form, set when added.
    std::string key;
    Rect rect;
    Form* form = nullptr;

private:
    std::string toolTip_;
    std::vector<std::shared_ptr<Widget>> children_;
};

// The library's shared tooltip: its font is the font of every widget tooltip.
Widget& sharedToolTip();
// Applies a changed shared tooltip font to every form's tooltip.
void refreshToolTips();

// ---- forms --------------------------------------------------------------------------------------------
// A form's window does not disappear behind the form's back. A close request (Alt+F4, the taskbar's
// Close, Escape where the form takes no keys) goes to `onClose`, or hides the form when nobody handles
// it. A window destroyed anyway is built again on next use, with its styles, place and picture; one
// that was on screen comes back at once, so a widget cannot be lost to a destruction the program did
// not ask for.
//
// A form keeps its physical size at every display scale: its size and its widgets' rectangles are
// given in 96-DPI pixels, and widgets paint in those units through a context scaled by its window's
// DPI (images are resampled from their source at the size they are drawn, text is set at the scaled
// size). Moved onto a monitor of another scale, the form draws itself at that monitor's. On the screen
// a form speaks the screen's pixels: its position, width(), height() and the pointer positions it
// reports, so dragging and stored positions need no conversion.
// The window is made at its first use (hwnd()), not with the form: a form that start-up only prepares,
// like the about panel, costs a launch no window.
class Form : public win::FormWindow {
public:
    // The scale (screen pixels per 96-DPI pixel) a form is drawn at on a monitor of `dpi`.
    using ScaleRule = std::function<double(int dpi, HMONITOR monitor)>;
    // Without a rule the form is drawn at DPI / 96; a form with a rule of its own is drawn smaller where
    // it would not fit the monitor at that scale, say.
    Form(const std::string& caption, int width, int height, ScaleRule rule = nullptr);
    ~Form() override;

    float left() const { return left_; }
    float top() const { return top_; }
    int width() const { return width_; }    // screen pixels
    int height() const { return height_; }
    double scale() const { return scale_; }  // screen pixels per 96-DPI pixel
    void move(float left, float top);
    void setLeft(float v) { move(v, top_); }
    void setTop(float v) { move(left_, v); }
    void show();
    void hide();
    bool visible() const;
    int windowState() const;  // 0 normal, 1 minimised, 2 maximised
    void setWindowState(int state);
    void setTaskbar(bool shown);

    void add(const std::shared_ptr<Widget>& w, const std::string& key, int left, int top, int width, int height);
    void invalidate();
    void renderNow();  // paints now if a repaint is pending
    // Runs `job` once the form's first frame is on the screen, kFrameOnScreenMs after it (soon, when it
    // already is): for work the first frame does not need, which would otherwise hold it back.
    void afterFirstFrame(std::function<void()> job);
    // Lives as long as the form: what is queued for the form waits on it (see runAfter) and goes with it.
    std::weak_ptr<const void> lifetime() const { return alive_; }
    void updateToolTip();

    std::function<void()> onDblClick;
    // What a close request means; runs inside the window's message handling.
    std::function<void()> onClose;
    // After the window was built again, for what the form's owner set on the old one (its stacking).
    std::function<void()> onRecreated;
    std::function<void(int button, int shift, float x, float y)> onMouseMove, onMouseUp;
    std::function<void(int keyCode, int shift)> onKeyDown;
    // After the form was drawn at a new scale (its window moved onto a monitor of another DPI).
    std::function<void()> onScaleChanged;

    // Figures for measurements: frames rendered and the area last presented.
    int framesPresented() const { return frames_; }

private:
    win::WindowShape shape() const override;
    LRESULT handle(UINT, WPARAM, LPARAM) override;
    void closeRequested() override;
    void windowDestroying() override;
    void windowBuilt() override;
    void windowLost() override;
    void dpiChanged(int was, const RECT& suggested) override;
    // The surface, and the scale it is drawn at, for the window's DPI on `monitor`. False when the
    // scale stays as it was.
    bool scaleSurface(HMONITOR monitor);
    void makeSurface();
    void present(const Rect& box);
    void placeWindow();
    // The widget under a point of the window, in screen pixels; `x` and `y` become 96-DPI pixels
    // inside that widget.
    Widget* widgetAt(float& x, float& y);
    void toLogical(float& x, float& y) const;

    DWORD exStyle_ = WS_EX_LAYERED | WS_EX_TOOLWINDOW;  // as last seen: keeps taskbar and topmost choices
    bool meantVisible_ = false;  // shown through show() and not hidden since
    win::Window tip_;  // unowned: it outlives a window destroyed from outside
    bool tipMayWait_ = true;  // before the first frame the tip is made just after it
    bool tipQueued_ = false;  // and is waiting for it
    std::vector<std::function<void()>> afterFirstFrame_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    win::Font tipFont_;
    win::Bitmap dib_;
    win::MemoryDC memDC_;
    std::unique_ptr<win::Selection> dibSelected_;  // the DIB in the memory DC, until either goes
    PixelView view_{};
    std::unique_ptr<TextSurface> text_;  // over the DIB: goes before it
    float left_ = 0, top_ = 0;
    const int designWidth_, designHeight_;
    ScaleRule rule_;
    double scale_;
    int surfaceDpi_;  // the DPI the scale was last chosen for
    int width_ = 0, height_ = 0;
    Rect shown_{0, 0, 1, 1};  // the part of the surface the window currently presents
    bool pending_ = false;
    bool placing_ = false;  // the form itself is moving its window: the move is no news to it
    int wheelRemainder_ = 0;
    int frames_ = 0;
    std::vector<std::shared_ptr<Widget>> widgets_;
};

// ---- timers and the loop: the window base's -----------------------------------------------------------
using win::messageLoopEntries;
using win::messageLoopRunning;
using win::quitMessageLoop;
using win::runAfter;
using win::runMessageLoop;
using win::runSoon;
using win::Timer;
using win::useCommonControls;

// Process-wide GDI+ session, started once before anything draws.
class GdiplusSession {
public:
    GdiplusSession();
    ~GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

private:
    ULONG_PTR token_ = 0;
};

}  // namespace canvas
