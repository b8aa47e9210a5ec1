#include "canvas/pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace canvas {

Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

Rect intersect(const Rect& a, const Rect& b) {
    int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    int r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    if (r <= x || btm <= y) return {};
    return {x, y, r - x, btm - y};
}

uint32_t premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    auto mul = [a](unsigned c) { return (c * a + 127) / 255; };
    return (uint32_t(a) << 24) | (mul(r) << 16) | (mul(g) << 8) | mul(b);
}

namespace {

// Weights for one output index: first source index and 8-bit weights summing to 256. Eight bits let
// two channels share one 32-bit lane (255 * 256 fits in 16 bits), which halves the multiplies.
struct Taps {
    std::vector<int> first, count;
    std::vector<uint32_t> weights;
    int maxTaps = 0;
};

Taps makeTaps(int srcLen, int dstLen) {
    Taps t;
    const double scale = double(srcLen) / dstLen;
    const double support = std::max(1.0, scale);
    t.maxTaps = int(std::ceil(support)) * 2 + 1;
    t.first.resize(dstLen);
    t.count.resize(dstLen);
    t.weights.assign(size_t(dstLen) * t.maxTaps, 0);
    std::vector<double> w(t.maxTaps);
    for (int i = 0; i < dstLen; ++i) {
        const double centre = (i + 0.5) * scale - 0.5;
        int lo = std::max(0, int(std::floor(centre - support)) + 1);
        int hi = std::min(srcLen - 1, int(std::ceil(centre + support)) - 1);
        if (hi < lo) lo = hi = std::clamp(int(std::lround(centre)), 0, srcLen - 1);
        hi = std::min(hi, lo + t.maxTaps - 1);
        double sum = 0;
        for (int s = lo; s <= hi; ++s) sum += w[s - lo] = std::max(0.0, 1.0 - std::fabs(s - centre) / support);
        if (sum <= 0) {
            for (int s = lo; s <= hi; ++s) w[s - lo] = 1;
            sum = hi - lo + 1;
        }
        uint32_t* out = &t.weights[size_t(i) * t.maxTaps];
        int total = 0, heaviest = 0;
        for (int s = lo; s <= hi; ++s) {
            total += int(out[s - lo] = uint32_t(std::lround(w[s - lo] / sum * 256)));
            if (out[s - lo] > out[heaviest]) heaviest = s - lo;
        }
        out[heaviest] += 256 - total;  // exact sum keeps a uniform image uniform
        t.first[i] = lo;
        t.count[i] = hi - lo + 1;
    }
    return t;
}

// Sums of weighted pixels, red-blue and alpha-green lanes, rounded back to a pixel.
inline uint32_t packLanes(uint32_t rb, uint32_t ag) {
    return (((rb + 0x00800080) >> 8) & 0x00FF00FF) | ((ag + 0x00800080) & 0xFF00FF00);
}

}  // namespace

Pixmap resample(const Pixmap& src, int width, int height) {
    Pixmap out, scratch;
    resampleInto(src, width, height, out, scratch);
    return out;
}

// Reshapes a pixmap without giving back its memory: sizes change at every wheel step, and fresh
// allocations of this size cost more than the filtering under some systems.
static void reshape(Pixmap& p, int width, int height) {
    p.width = width;
    p.height = height;
    p.pixels.resize(size_t(width) * height);
}

void resampleInto(const Pixmap& src, int width, int height, Pixmap& dst, Pixmap& mid) {
    if (width <= 0 || height <= 0 || src.width <= 0 || src.height <= 0) {
        reshape(dst, 0, 0);
        return;
    }
    if (width == src.width && height == src.height) {
        dst = src;
        return;
    }
    const Taps tx = makeTaps(src.width, width), ty = makeTaps(src.height, height);
    reshape(mid, width, src.height);
    for (int y = 0; y < src.height; ++y) {
        const uint32_t* in = &src.pixels[size_t(y) * src.width];
        uint32_t* out = &mid.pixels[size_t(y) * width];
        for (int x = 0; x < width; ++x) {
            const uint32_t* w = &tx.weights[size_t(x) * tx.maxTaps];
            const uint32_t* p = in + tx.first[x];
            uint32_t rb = 0, ag = 0;
            for (int k = 0; k < tx.count[x]; ++k) {
                rb += (p[k] & 0x00FF00FF) * w[k];
                ag += ((p[k] >> 8) & 0x00FF00FF) * w[k];
            }
            out[x] = packLanes(rb, ag);
        }
    }
    // Row by row, so every pass over the intermediate image reads memory in order.
    reshape(dst, width, height);
    std::vector<uint32_t> rb(static_cast<size_t>(width)), ag(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        std::fill(rb.begin(), rb.end(), 0u);
        std::fill(ag.begin(), ag.end(), 0u);
        const uint32_t* w = &ty.weights[size_t(y) * ty.maxTaps];
        for (int k = 0; k < ty.count[y]; ++k) {
            const uint32_t* row = &mid.pixels[size_t(ty.first[y] + k) * width];
            const uint32_t weight = w[k];
            if (weight == 0) continue;
            for (int x = 0; x < width; ++x) {
                rb[size_t(x)] += (row[x] & 0x00FF00FF) * weight;
                ag[size_t(x)] += ((row[x] >> 8) & 0x00FF00FF) * weight;
            }
        }
        uint32_t* out = &dst.pixels[size_t(y) * width];
        for (int x = 0; x < width; ++x) out[x] = packLanes(rb[size_t(x)], ag[size_t(x)]);
    }
}

// All four premultiplied channels times a/255 at once, two channels per 32-bit lane, rounded exactly
// (x * a + 128 + ((x * a + 128) >> 8)) >> 8, so opaque stays opaque.
static inline uint32_t scaleChannels(uint32_t p, uint32_t a) {
    uint32_t rb = (p & 0x00FF00FF) * a + 0x00800080;
    rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    uint32_t ag = ((p >> 8) & 0x00FF00FF) * a + 0x00800080;
    ag = (ag + ((ag >> 8) & 0x00FF00FF)) & 0xFF00FF00;
    return rb | ag;
}

// One source pixel over one destination pixel, with the extra alpha factor.
static inline void blendPixel(uint32_t& d, uint32_t sp, unsigned alpha) {
    if (sp == 0) return;
    if (alpha < 255) sp = scaleChannels(sp, alpha);
    const uint32_t inv = 255 - (sp >> 24);
    d = (inv == 0 || d == 0) ? sp : sp + scaleChannels(d, inv);
}

void blendOver(const PixelView& dst, const Pixmap& src, int x, int y, unsigned alpha) {
    if (alpha == 0) return;
    const Rect area = intersect({x, y, src.width, src.height}, {0, 0, dst.width, dst.height});
    if (area.empty()) return;
    for (int row = area.y; row < area.bottom(); ++row) {
        uint32_t* d = dst.row(row) + area.x;
        const uint32_t* s = &src.pixels[size_t(row - y) * src.width + (area.x - x)];
        for (int i = 0; i < area.w; ++i) blendPixel(d[i], s[i], alpha);
    }
}

// Source pixel `i` of `count` stretched over `length`: centre to centre in 16.16 fixed point, as the
// filtered resample maps its pixels.
static int nearestSource(int i, int count, int length) {
    const int64_t step = (int64_t(count) << 16) / length;
    return std::min(count - 1, int((step / 2 + i * step) >> 16));
}

void blendNearest(const PixelView& dst, const Pixmap& src, const Rect& to, unsigned alpha) {
    if (alpha == 0 || to.empty() || src.width <= 0 || src.height <= 0) return;
    const Rect area = intersect(to, {0, 0, dst.width, dst.height});
    if (area.empty()) return;
    std::vector<int> column(static_cast<size_t>(area.w));
    for (int i = 0; i < area.w; ++i) column[size_t(i)] = nearestSource(area.x - to.x + i, src.width, to.w);
    for (int row = area.y; row < area.bottom(); ++row) {
        const uint32_t* in = &src.pixels[size_t(nearestSource(row - to.y, src.height, to.h)) * src.width];
        uint32_t* d = dst.row(row) + area.x;
        for (int i = 0; i < area.w; ++i) blendPixel(d[i], in[column[size_t(i)]], alpha);
    }
}

void clearRect(const PixelView& dst, const Rect& r) {
    const Rect area = intersect(r, {0, 0, dst.width, dst.height});
    for (int row = area.y; row < area.bottom(); ++row)
        std::memset(dst.row(row) + area.x, 0, size_t(area.w) * 4);
}

}  // namespace canvas
