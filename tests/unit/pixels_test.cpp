/*
 * Checks the canvas pixel routines on premultiplied 32-bit pixmaps: rect union and intersection,
 * resample, blendOver, blendNearest and clearRect. Helpers build filled pixmaps, read a pixel by
 * coordinate and pull one byte channel out of a pixel. GuardedView places a 10 by 10 PixelView
 * inside a larger buffer with a five-pixel margin of a known pattern, so the clipping tests can
 * check both what was drawn in the view and that nothing outside it changed. Expected values are
 * either exact or computed with the same formula in doubles, within a small tolerance.
 */
#include "canvas/pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

using namespace canvas;

namespace {
// Channel numbers are byte positions in a pixel: B is bits 0 to 7 and A is bits 24 to 31.
enum { B, G, R, A };
int ch(uint32_t p, int c) { return int((p >> (8 * c)) & 0xFF); }

Pixmap filled(int w, int h, uint32_t p) {
    Pixmap m(w, h);
    for (uint32_t& q : m.pixels) q = p;
    return m;
}

// Row-major indexing; y is widened before the multiply.
uint32_t at(const Pixmap& m, int x, int y) { return m.pixels[size_t(y) * m.width + x]; }

// A view into the middle of a larger buffer: anything written beyond the view lands in the guard
// margin, where it shows, instead of in memory the sanitizer may not be watching.
struct GuardedView {
    static constexpr int kMargin = 5, kW = 10, kH = 10;
    static constexpr uint32_t kGuard = 0xA5A5A5A5;
    // The backing buffer is 20 by 20, and the view's top-left corner sits at (5, 5) within it.
    Pixmap backing{kW + 2 * kMargin, kH + 2 * kMargin};
    PixelView view{};
    explicit GuardedView(uint32_t inside) {
        for (int y = 0; y < backing.height; ++y)
            for (int x = 0; x < backing.width; ++x)
                backing.pixels[size_t(y) * backing.width + x] = inView(x, y) ? inside : kGuard;
        // The view's stride is the backing width of 20, not its own width of 10, so each view row
        // starts 20 pixels after the one before it.
        view = {&backing.pixels[size_t(kMargin) * backing.width + kMargin], kW, kH, backing.width};
    }
    // Takes backing coordinates; view coordinates are these minus kMargin.
    static bool inView(int bx, int by) {
        return bx >= kMargin && bx < kMargin + kW && by >= kMargin && by < kMargin + kH;
    }
    uint32_t pixel(int bx, int by) const { return at(backing, bx, by); }
};
}  // namespace

TEST(Rects, UniteAndIntersect) {
    // Rects are x, y, w, h. Unions are checked in both argument orders, and an empty common rect
    // only requires intersect to report empty, not to match coordinates. For example, (0,0,10,10)
    // and (5,5,10,10) unite to (0,0,15,15) and share (5,5,5,5), while a zero-width rect such as
    // (100,100,0,7) adds nothing to a union.
    const struct { Rect a, b, united, common; } cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {0, 0, 15, 15}, {5, 5, 5, 5}},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {0, 0, 10, 10}, {2, 3, 4, 5}},
        {{0, 0, 10, 10}, {10, 0, 5, 5}, {0, 0, 15, 10}, {}},   // touching edges share nothing
        {{-5, -5, 3, 3}, {4, 4, 2, 2}, {-5, -5, 11, 11}, {}},
        {{}, {4, 4, 2, 2}, {4, 4, 2, 2}, {}},                   // an empty rect adds nothing
        {{4, 4, 2, 2}, {100, 100, 0, 7}, {4, 4, 2, 2}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " " << c.a.w << "x" << c.a.h << " with "
                                        << c.b.x << "," << c.b.y << " " << c.b.w << "x" << c.b.h);
        for (const Rect& u : {unite(c.a, c.b), unite(c.b, c.a)}) {
            EXPECT_EQ(u.x, c.united.x);
            EXPECT_EQ(u.y, c.united.y);
            EXPECT_EQ(u.w, c.united.w);
            EXPECT_EQ(u.h, c.united.h);
        }
        const Rect i = intersect(c.a, c.b);
        if (c.common.empty()) {
            EXPECT_TRUE(i.empty());
        } else {
            EXPECT_EQ(i.x, c.common.x);
            EXPECT_EQ(i.y, c.common.y);
            EXPECT_EQ(i.w, c.common.w);
            EXPECT_EQ(i.h, c.common.h);
        }
    }
}

TEST(Resample, UniformImageStaysUniformAtEverySize) {
    const struct { int w, h; } sizes[] = {{1, 1}, {3, 7}, {13, 10}, {39, 31}, {57, 44}, {120, 90}, {40, 1}, {1, 300}};
    // One opaque colour and one half-transparent colour, scaled up, down, to one-pixel strips and
    // to mixed ratios. Averaging identical pixels must give the same pixel back, so there is no
    // tolerance.
    for (uint32_t colour : {premultiply(200, 100, 50, 255), premultiply(200, 100, 50, 128)}) {
        const Pixmap src = filled(40, 30, colour);
        for (const auto& s : sizes) {
            SCOPED_TRACE(testing::Message() << std::hex << colour << std::dec << " to " << s.w << "x" << s.h);
            const Pixmap out = resample(src, s.w, s.h);
            ASSERT_EQ(out.width, s.w);
            ASSERT_EQ(out.height, s.h);
            ASSERT_EQ(out.pixels.size(), size_t(s.w) * s.h);
            for (uint32_t p : out.pixels) ASSERT_EQ(p, colour);
        }
    }
}

TEST(Resample, NothingToResampleGivesAnEmptyImage) {
    const Pixmap src = filled(4, 4, 0xFF000000);
    // A zero or negative target size, or an empty source, yields an image with zero area and no
    // pixels.
    for (const Pixmap& out : {resample(src, 0, 4), resample(src, 4, -1), resample(Pixmap(), 3, 3)}) {
        EXPECT_EQ(out.width * out.height, 0);
        EXPECT_TRUE(out.pixels.empty());
    }
}

// The planet art is shrunk a lot (800 to about 142 pixels): every source pixel must count, or fine
// detail turns into stripes and the colour shifts.
TEST(Resample, LargeReductionAveragesFineDetail) {
    const uint32_t red = premultiply(255, 0, 0, 255), blue = premultiply(0, 0, 255, 255);
    Pixmap src(800, 800);
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 800; ++x) src.pixels[size_t(y) * 800 + x] = ((x + y) % 2) ? red : blue;
    const Pixmap out = resample(src, 142, 142);
    double sumR = 0, sumB = 0;
    for (uint32_t p : out.pixels) {
        ASSERT_EQ(ch(p, A), 255);
        // One output pixel may stray by 8, because a non-whole footprint can cover unequal counts
        // of red and blue, but the mean over the image must stay within 1.5.
        ASSERT_NEAR(ch(p, R), 127.5, 8);
        ASSERT_NEAR(ch(p, B), 127.5, 8);
        sumR += ch(p, R), sumB += ch(p, B);
    }
    EXPECT_NEAR(sumR / out.pixels.size(), 127.5, 1.5);
    EXPECT_NEAR(sumB / out.pixels.size(), 127.5, 1.5);
}

// A transparent margin must stay fully transparent, or the layered window grows a faint halo.
TEST(Resample, TransparentBorderStaysTransparentWhenShrunk) {
    const uint32_t colour = premultiply(30, 160, 220, 255);
    Pixmap src(400, 400);
    for (int y = 100; y < 300; ++y)
        for (int x = 100; x < 300; ++x) src.pixels[size_t(y) * 400 + x] = colour;
    for (int size : {100, 142, 57}) {
        SCOPED_TRACE(size);
        const Pixmap out = resample(src, size, size);
        // The colour fills 100 to 299 of 400, a margin of a quarter of the side. The tested ring
        // is a fifth, which leaves the filter room near the block: at 142 the ring is 28 pixels
        // and the true margin is 35.5.
        const int ring = size / 5;  // the source margin is a quarter of the side
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (x < ring || y < ring || x >= size - ring || y >= size - ring) {
                    ASSERT_EQ(at(out, x, y), 0u) << x << "," << y;
                }
        // The centre lies deep inside the colour block, so it must be the exact opaque colour.
        EXPECT_EQ(at(out, size / 2, size / 2), colour);
    }
}

TEST(Resample, PremultipliedColourNeverExceedsAlpha) {
    std::mt19937 rng(12345);
    Pixmap src(37, 23);
    for (uint32_t& p : src.pixels) {
        // Roughly a quarter of the pixels are fully transparent and the rest get a random alpha.
        // premultiply keeps each colour at or below alpha on input, and rounding in the filter
        // must not push it over. The fixed seed makes any failure repeatable.
        const uint8_t a = rng() % 4 == 0 ? 0 : uint8_t(rng());
        p = premultiply(uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), a);
    }
    const struct { int w, h; } sizes[] = {{11, 7}, {80, 50}, {5, 40}, {37, 100}, {1, 1}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        const Pixmap out = resample(src, s.w, s.h);
        for (uint32_t p : out.pixels)
            for (int c : {B, G, R}) ASSERT_LE(ch(p, c), ch(p, A)) << std::hex << p;
    }
}

TEST(BlendOver, FullAlphaCopiesOntoAnEmptyDestination) {
    Pixmap src(2, 2);
    src.pixels = {premultiply(10, 20, 30, 255), premultiply(255, 255, 255, 128), 0, premultiply(1, 200, 3, 7)};
    Pixmap dst(4, 4);
    // Draws src at (1, 1) with factor 255 over all-zero pixels. With nothing underneath, every
    // source pixel lands unchanged, including the transparent 0 and the alpha-7 pixel.
    blendOver(viewOf(dst), src, 1, 1, 255);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool covered = x >= 1 && x < 3 && y >= 1 && y < 3;
            EXPECT_EQ(at(dst, x, y), covered ? at(src, x - 1, y - 1) : 0u) << x << "," << y;
        }
}

TEST(BlendOver, AlphaFactorScalesAndMixesOverWhatIsThere) {
    const uint32_t blue = premultiply(0, 0, 255, 255), grey = premultiply(100, 100, 100, 255);
    const struct { uint32_t src, dst; unsigned alpha; } cases[] = {
        {premultiply(200, 100, 50, 255), 0, 128},  // half of an opaque pixel
        {premultiply(255, 255, 255, 255), 0, 128},
        {premultiply(255, 0, 0, 128), blue, 255},  // half-transparent over opaque
        {premultiply(255, 0, 0, 255), blue, 128},
        {premultiply(255, 255, 0, 64), grey, 200},
        {premultiply(255, 0, 0, 255), blue, 255},
        {premultiply(0, 255, 0, 255), premultiply(255, 0, 0, 100), 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.src << " over " << c.dst << std::dec << " at " << c.alpha);
        Pixmap dst = filled(1, 1, c.dst);
        blendOver(viewOf(dst), filled(1, 1, c.src), 0, 0, c.alpha);
        // Premultiplied over: the source is scaled by k = alpha / 255, and what is there keeps 1 -
        // srcAlpha * k / 255. For opaque red over blue at 128, k is about 0.502 and keep about
        // 0.498, giving red near 128 and blue near 127. The tolerance of 1 covers integer
        // rounding.
        const double k = c.alpha / 255.0, keep = 1 - ch(c.src, A) * k / 255;
        for (int channel : {B, G, R, A})
            EXPECT_NEAR(ch(dst.pixels[0], channel), ch(c.src, channel) * k + ch(c.dst, channel) * keep, 1.0)
                << "channel " << channel;
    }
}

TEST(BlendOver, WhatIsOpaqueStaysOpaque) {
    // Faint drawing over an opaque pixel must not let the desktop show through it.
    for (uint32_t srcAlpha : {1u, 2u, 3u, 60u, 254u})
        for (unsigned factor : {1u, 128u, 255u}) {
            Pixmap dst = filled(1, 1, premultiply(10, 200, 30, 255));
            blendOver(viewOf(dst), filled(1, 1, premultiply(255, 255, 255, uint8_t(srcAlpha))), 0, 0, factor);
            // Over an opaque pixel the two terms add up to exactly 255 in real arithmetic, but
            // rounding each term separately could give 254; alpha must stay 255.
            EXPECT_EQ(ch(dst.pixels[0], A), 255) << "source alpha " << srcAlpha << " factor " << factor;
        }
}

TEST(BlendOver, ClipsToTheDestination) {
    const uint32_t ink = premultiply(17, 34, 51, 255);
    const Pixmap src = filled(6, 6, ink);
    // Positions inside the view, partly off each side and corner, just touching an edge (at (10,
    // 0) or (-6, 0) a 6-wide square shares nothing with the 10-wide view) and far away.
    const struct { int x, y; } places[] = {
        {2, 2}, {-3, -3}, {7, 7}, {-3, 7}, {7, -3}, {-1, 4}, {4, 9}, {10, 0}, {0, 10}, {-6, 0}, {0, -6}, {-1000, 3}, {3, 1000},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(testing::Message() << "at " << p.x << "," << p.y);
        GuardedView g(0);
        blendOver(g.view, src, p.x, p.y, 255);
        for (int by = 0; by < g.backing.height; ++by)
            for (int bx = 0; bx < g.backing.width; ++bx) {
                const int vx = bx - GuardedView::kMargin, vy = by - GuardedView::kMargin;
                const bool covered = vx >= p.x && vx < p.x + 6 && vy >= p.y && vy < p.y + 6;
                // Outside the view the guard pattern must be untouched; inside it, the covered 6
                // by 6 square is ink and the rest stays 0.
                const uint32_t want = !GuardedView::inView(bx, by) ? GuardedView::kGuard : covered ? ink : 0u;
                ASSERT_EQ(g.pixel(bx, by), want) << "view pixel " << vx << "," << vy;
            }
    }
    GuardedView g(0x80402010);
    // Factor 0 must leave the prefilled view pixel unchanged.
    blendOver(g.view, src, 0, 0, 0);
    EXPECT_EQ(g.view.row(0)[0], 0x80402010u);
}

// The quick scale drawn straight onto the destination: at the picture's own size it is the plain blend,
// each pixel comes from the source pixel under its centre, and a clipped drawing is the same drawing
// cut, not one scaled to the part that shows.
TEST(BlendNearest, ScalesAsItDrawsAndClipsWithoutShifting) {
    Pixmap src(5, 3);
    for (size_t i = 0; i < src.pixels.size(); ++i) src.pixels[i] = premultiply(uint8_t(40 * i), 7, 9, uint8_t(i % 2 ? 255 : 90));
    src.pixels[7] = 0;  // a transparent pixel leaves what is there
    const uint32_t under = premultiply(30, 60, 90, 255);
    for (unsigned alpha : {255u, 128u}) {
        // At the source's own size, the quick draw must match blendOver pixel for pixel at both
        // full and half alpha.
        Pixmap plain = filled(9, 9, under), quick = filled(9, 9, under);
        blendOver(viewOf(plain), src, 2, 3, alpha);
        blendNearest(viewOf(quick), src, {2, 3, 5, 3}, alpha);
        EXPECT_EQ(quick.pixels, plain.pixels) << "alpha " << alpha;
    }
    // Twice the size: every source pixel covers two by two; smaller: the pixels under the centres.
    const struct { int w, h; std::vector<int> cols, rows; } sizes[] = {
        {10, 6, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}, {0, 0, 1, 1, 2, 2}},
        {3, 2, {0, 2, 4}, {0, 2}},
    };
    for (const auto& c : sizes) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Pixmap whole(c.w, c.h);
        blendNearest(viewOf(whole), src, {0, 0, c.w, c.h}, 255);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) EXPECT_EQ(at(whole, x, y), at(src, c.cols[size_t(x)], c.rows[size_t(y)])) << x << "," << y;
        for (const auto& p : {std::pair<int, int>{-3, -1}, {4, 3}, {-20, 0}, {9, 9}}) {
            SCOPED_TRACE(testing::Message() << "at " << p.first << "," << p.second);
            GuardedView g(0);
            // The clipped drawing keeps the mapping of the unclipped one, so each visible pixel
            // must equal whole at its offset wx, wy, not a rescaling of the visible part.
            blendNearest(g.view, src, {p.first, p.second, c.w, c.h}, 255);
            for (int by = 0; by < g.backing.height; ++by)
                for (int bx = 0; bx < g.backing.width; ++bx) {
                    const int vx = bx - GuardedView::kMargin, vy = by - GuardedView::kMargin;
                    const int wx = vx - p.first, wy = vy - p.second;
                    const bool covered = wx >= 0 && wx < c.w && wy >= 0 && wy < c.h;
                    const uint32_t want = !GuardedView::inView(bx, by) ? GuardedView::kGuard : covered ? at(whole, wx, wy) : 0u;
                    ASSERT_EQ(g.pixel(bx, by), want) << "view pixel " << vx << "," << vy;
                }
        }
    }
}

TEST(ClearRect, ClearsOnlyTheClippedArea) {
    const uint32_t paint = 0xFF336699;
    // Rects inside the view, across its corners, past each edge, zero-width and wholly outside.
    // The check below treats right() and bottom() as exclusive ends.
    const struct { Rect r; } cases[] = {{{2, 3, 4, 2}}, {{-2, -2, 5, 4}}, {{8, 8, 10, 10}}, {{-5, 0, 100, 1}},
                                        {{10, 0, 3, 3}}, {{0, 0, 0, 5}}, {{-20, -20, 5, 5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r.x << "," << c.r.y << " " << c.r.w << "x" << c.r.h);
        GuardedView g(paint);
        clearRect(g.view, c.r);
        for (int by = 0; by < g.backing.height; ++by)
            for (int bx = 0; bx < g.backing.width; ++bx) {
                const int vx = bx - GuardedView::kMargin, vy = by - GuardedView::kMargin;
                const bool cleared = vx >= c.r.x && vx < c.r.right() && vy >= c.r.y && vy < c.r.bottom();
                const uint32_t want = !GuardedView::inView(bx, by) ? GuardedView::kGuard : cleared ? 0u : paint;
                ASSERT_EQ(g.pixel(bx, by), want) << "view pixel " << vx << "," << vy;
            }
    }
}
