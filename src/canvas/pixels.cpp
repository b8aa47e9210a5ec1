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

// Weights for one output index: first source index and 14-bit fixed-point weights summing to 1<<14.
struct Taps {
    std::vector<int> first, count;
    std::vector<int16_t> weights;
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
        int16_t* out = &t.weights[size_t(i) * t.maxTaps];
        int total = 0;
        for (int s = lo; s <= hi; ++s) total += out[s - lo] = int16_t(std::lround(w[s - lo] / sum * 16384));
        out[std::lround(centre) >= lo && std::lround(centre) <= hi ? std::lround(centre) - lo : 0] += 16384 - total;
        t.first[i] = lo;
        t.count[i] = hi - lo + 1;
    }
    return t;
}

inline uint32_t pack(const int32_t acc[4]) {
    uint32_t out = 0;
    int a = std::clamp((acc[3] + 8192) >> 14, 0, 255);
    for (int c = 0; c < 4; ++c) {
        int v = std::clamp((acc[c] + 8192) >> 14, 0, 255);
        if (c < 3) v = std::min(v, a);  // premultiplied colour never exceeds its alpha
        out |= uint32_t(v) << (8 * c);
    }
    return out;
}

}  // namespace

Pixmap resample(const Pixmap& src, int width, int height) {
    if (width <= 0 || height <= 0 || src.width <= 0 || src.height <= 0) return {};
    if (width == src.width && height == src.height) return src;
    const Taps tx = makeTaps(src.width, width), ty = makeTaps(src.height, height);
    Pixmap mid(width, src.height);
    for (int y = 0; y < src.height; ++y) {
        const uint32_t* in = &src.pixels[size_t(y) * src.width];
        uint32_t* out = &mid.pixels[size_t(y) * width];
        for (int x = 0; x < width; ++x) {
            int32_t acc[4] = {0, 0, 0, 0};
            const int16_t* w = &tx.weights[size_t(x) * tx.maxTaps];
            const uint32_t* p = in + tx.first[x];
            for (int k = 0; k < tx.count[x]; ++k)
                for (int c = 0; c < 4; ++c) acc[c] += int32_t((p[k] >> (8 * c)) & 0xFF) * w[k];
            out[x] = pack(acc);
        }
    }
    Pixmap dst(width, height);
    for (int y = 0; y < height; ++y) {
        const int16_t* w = &ty.weights[size_t(y) * ty.maxTaps];
        uint32_t* out = &dst.pixels[size_t(y) * width];
        for (int x = 0; x < width; ++x) {
            int32_t acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < ty.count[y]; ++k) {
                uint32_t p = mid.pixels[size_t(ty.first[y] + k) * width + x];
                for (int c = 0; c < 4; ++c) acc[c] += int32_t((p >> (8 * c)) & 0xFF) * w[k];
            }
            out[x] = pack(acc);
        }
    }
    return dst;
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

void blendOver(const PixelView& dst, const Pixmap& src, int x, int y, unsigned alpha) {
    if (alpha == 0) return;
    const Rect area = intersect({x, y, src.width, src.height}, {0, 0, dst.width, dst.height});
    if (area.empty()) return;
    for (int row = area.y; row < area.bottom(); ++row) {
        uint32_t* d = dst.row(row) + area.x;
        const uint32_t* s = &src.pixels[size_t(row - y) * src.width + (area.x - x)];
        for (int i = 0; i < area.w; ++i) {
            uint32_t sp = s[i];
            if (sp == 0) continue;
            if (alpha < 255) sp = scaleChannels(sp, alpha);
            const uint32_t inv = 255 - (sp >> 24);
            const uint32_t dp = d[i];
            d[i] = (inv == 0 || dp == 0) ? sp : sp + scaleChannels(dp, inv);
        }
    }
}

void clearRect(const PixelView& dst, const Rect& r) {
    const Rect area = intersect(r, {0, 0, dst.width, dst.height});
    for (int row = area.y; row < area.bottom(); ++row)
        std::memset(dst.row(row) + area.x, 0, size_t(area.w) * 4);
}

Rect opaqueBounds(const PixelView& v) {
    int minX = v.width, minY = v.height, maxX = -1, maxY = -1;
    for (int y = 0; y < v.height; ++y) {
        const uint32_t* r = v.row(y);
        for (int x = 0; x < v.width; ++x)
            if (r[x] >> 24) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    }
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

}  // namespace canvas
