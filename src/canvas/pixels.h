#pragma once
// Premultiplied 32-bit pixels (B, G, R, A in memory) and the two operations the paint path needs:
// resampling an image to a new size once, and blending it with an alpha factor. Pure.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace canvas {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    int right() const { return x + w; }
    int bottom() const { return y + h; }
};
Rect unite(const Rect& a, const Rect& b);
Rect intersect(const Rect& a, const Rect& b);

struct Pixmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    Pixmap() = default;
    Pixmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}
};

// A view onto pixels owned elsewhere (a DIB section, a Pixmap).
struct PixelView {
    uint32_t* pixels;
    int width, height, stride;  // stride in pixels
    uint32_t* row(int y) const { return pixels + static_cast<ptrdiff_t>(y) * stride; }
};
inline PixelView viewOf(Pixmap& p) { return {p.pixels.data(), p.width, p.height, p.width}; }

uint32_t premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

// Separable tent filter whose support widens when shrinking, so large reductions average every
// source pixel instead of skipping most of them.
Pixmap resample(const Pixmap& src, int width, int height);
// The same into `dst`, with `scratch` for the intermediate pass; both keep their memory between calls.
void resampleInto(const Pixmap& src, int width, int height, Pixmap& dst, Pixmap& scratch);
// Source-over of `src` at (x, y) with an extra alpha factor 0..255, clipped to `dst`.
void blendOver(const PixelView& dst, const Pixmap& src, int x, int y, unsigned alpha);
// The same of `src` stretched over the rectangle `to`, each pixel the nearest source pixel: the quick
// scale for a picture in motion, drawn as it is scaled, so no scaled copy is written and read back.
// Many times cheaper than the filtered resample, and what it loses is not seen while the size keeps
// changing.
void blendNearest(const PixelView& dst, const Pixmap& src, const Rect& to, unsigned alpha);

void clearRect(const PixelView& dst, const Rect& r);

}  // namespace canvas
