/*
 * Draws images and text into a caller's pixel buffer under a scale-then-translate transform, and
 * keeps the union of the device pixels it changed so the caller can present only that box. Images
 * come from the ImageList and are blended with integer code. Text goes through a TextSurface, a
 * GDI+ bitmap laid over the same pixels. That surface is created on first use when none is passed
 * in. save() and restore() push and pop only the transform.
 */
#include "canvas/canvas.h"
#include "util/wide.h"
#include "window/dpi_rules.h"

#include <algorithm>
#include <cmath>

#include <gdiplus.h>

namespace canvas {

// GDI+ is only woken for text; images take the integer path.
struct TextSurface::Impl {
    // Declared before graphics, so it exists when graphics(&bitmap) is built. It draws straight
    // into the view's pixels, whose stride counts 32-bit pixels and so is multiplied by 4 to give
    // bytes.
    Gdiplus::Bitmap bitmap;
    Gdiplus::Graphics graphics;
    explicit Impl(const PixelView& v)
        : bitmap(v.width, v.height, v.stride * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(v.pixels)),
          graphics(&bitmap) {
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    }
};

TextSurface::TextSurface(const PixelView& target) : impl(std::make_unique<Impl>(target)) {}
TextSurface::~TextSurface() = default;

// Neither images nor text is owned; text may be null.
Context::Context(const PixelView& target, ImageList& images, TextSurface* text)
    : target_(target), images_(images), text_(text) {}
Context::~Context() = default;

void Context::save() { saved_.push_back(t_); }
// An unmatched restore leaves the transform as it is.
void Context::restore() {
    if (saved_.empty()) return;
    t_ = saved_.back();
    saved_.pop_back();
}
// Offsets are in the current scale: after scale(2, 2), translate(10, 0) moves the origin 20 device
// pixels.
void Context::translate(double dx, double dy) {
    t_.tx += dx * t_.sx;
    t_.ty += dy * t_.sy;
}
// Scaling leaves the origin where it is, so only later translations and coordinates are scaled.
void Context::scale(double sx, double sy) {
    t_.sx *= sx;
    t_.sy *= sy;
}

// Corner and size are rounded separately: with sx = 1.5, x = 1 and w = 1 give left 2 and width 2.
Rect Context::deviceRect(double x, double y, double w, double h) const {
    const int left = int(std::lround(t_.tx + x * t_.sx)), top = int(std::lround(t_.ty + y * t_.sy));
    return {left, top, int(std::lround(w * t_.sx)), int(std::lround(h * t_.sy))};
}

// Only the part inside the target counts, and unite ignores an empty rectangle.
void Context::touch(const Rect& r) { touched_ = unite(touched_, intersect(r, {0, 0, target_.width, target_.height})); }

void Context::drawImage(const std::string& key, double x, double y, double w, double h, double alpha) {
    const Rect r = deviceRect(x, y, w, h);
    // Clamped to 0..1 and then to 0..255: an alpha of 0.5 becomes lround(127.5) = 128.
    const unsigned a = unsigned(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    // A draft entry that needs resizing is stretched nearest-neighbour from its source, and no
    // resampled copy is made.
    if (const Pixmap* moving = images_.draftSource(key, r.w, r.h)) {
        touch(r);
        blendNearest(target_, *moving, r, a);
        return;
    }
    // Null for an unknown key or a size that is not positive, in which case nothing is drawn or
    // touched.
    const Pixmap* img = images_.scaled(key, r.w, r.h);
    if (!img) return;
    touch(r);
    blendOver(target_, *img, r.x, r.y, a);
}

void Context::drawText(double x, double y, double w, double h, const std::string& text, bool singleLine,
                       int hAlign, double innerSpace, bool clipToRect, int vAlign, double alpha) {
    // Text is laid out in the part of its rectangle that can be seen, so a line too long for the
    // window wraps inside it instead of running off its edge.
    const Rect r = intersect(deviceRect(x, y, w, h), {0, 0, target_.width, target_.height});
    const int a = int(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    // Empty text, a rectangle wholly off the target or full transparency draw nothing.
    if (text.empty() || r.empty() || a == 0) return;
    if (!text_) {
        ownText_ = std::make_unique<TextSurface>(target_);
        text_ = ownText_.get();
    }
    const std::wstring face = resolveFontFace(font_.face);
    // An empty face means no font at all was found, so no text is drawn.
    if (face.empty()) return;
    Gdiplus::FontFamily family(face.c_str());
    const int style = (font_.bold ? Gdiplus::FontStyleBold : 0) | (font_.italic ? Gdiplus::FontStyleItalic : 0);
    // Points are counted at 96 DPI and scaled with everything else the context draws: the surface's
    // own resolution (the screen's, on some systems) must not scale the text a second time.
    const double pixels = font_.size * win::kDesignDpi / 72.0 * std::fabs(t_.sy);
    // fabs keeps the size positive under a mirroring scale.
    Gdiplus::Font f(&family, Gdiplus::REAL(pixels), style, Gdiplus::UnitPixel);
    Gdiplus::StringFormat format;
    // Indexed by 0 near, 1 far, 2 centre; out-of-range values clamp, so -1 is near and 5 is
    // centre.
    static const Gdiplus::StringAlignment kAlign[] = {Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentFar,
                                                      Gdiplus::StringAlignmentCenter};
    format.SetAlignment(kAlign[std::clamp(hAlign, 0, 2)]);
    format.SetLineAlignment(kAlign[std::clamp(vAlign, 0, 2)]);
    format.SetFormatFlags((singleLine ? Gdiplus::StringFormatFlagsNoWrap : 0) |
                          (clipToRect ? 0 : Gdiplus::StringFormatFlagsNoClip) |
                          Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    Gdiplus::SolidBrush brush(Gdiplus::Color(BYTE(a), GetRValue(font_.colour), GetGValue(font_.colour),
                                             GetBValue(font_.colour)));
    const float pad = float(innerSpace);
    // The inset is in device pixels and is not scaled by the transform.
    Gdiplus::RectF box(float(r.x) + pad, float(r.y) + pad, float(r.w) - 2 * pad, float(r.h) - 2 * pad);
    const std::wstring wtext = orvelle::toWide(text);
    text_->impl->graphics.DrawString(wtext.c_str(), int(wtext.size()), &f, box, &format, &brush);
    // The whole visible rectangle is marked, not just the glyphs.
    touch(r);
}

}  // namespace canvas
