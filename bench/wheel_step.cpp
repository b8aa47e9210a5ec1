// Frame cost of a Ctrl+wheel step on the planet at its largest zoom, next to the bare cost of
// presenting exactly the area that step presents: the same rectangle of a surface of the same size,
// through the same per-pixel-alpha UpdateLayeredWindow call, with no drawing at all, from a surface
// holding the very pixels the step presented (Wine cuts a layered window's shape out of its transparent
// pixels, so what a frame holds weighs on what presenting it costs). The step and the bare present are
// timed in turn, frame by frame, so load on the machine falls on both alike. The earlier baseline, the
// same present from a surface of uniform half-transparent grey, is timed in a pass of its own after
// them: timed between them it changed what the bare window showed before each present (a rectangle
// where the step's window had the disc of the other size), and the X server's work for it fell on the
// step after. Prints key=value lines for scripts/bench.sh: medians of per-frame milliseconds, measured
// with QueryPerformanceCounter.
//   wheel_step.exe IMAGE.png [FRAMES]
#include "bench_clock.h"
#include "canvas/canvas.h"
#include "widget/cwPlanet.h"
#include "widget/planet_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using bench::nowMs;
using bench::pump;
using bench::medianOf;

const int kSurface = 1200;  // the widget form's surface

double timed(const std::function<void()>& f) {
    const double t = nowMs();
    f();
    return nowMs() - t;
}

// Where the last frame went on screen: the window's rectangle is exactly what UpdateLayeredWindow was
// given, and its offset from the form's corner is the rectangle's place in the surface.
struct Presented {
    POINT dst;
    SIZE size;
    POINT src;
};
Presented presentedBy(const canvas::Form& form) {
    RECT r;
    GetWindowRect(form.hwnd(), &r);
    const POINT origin = {LONG(std::lround(form.left())), LONG(std::lround(form.top()))};
    return {{r.left, r.top}, {r.right - r.left, r.bottom - r.top}, {r.left - origin.x, r.top - origin.y}};
}

// A 32-bit top-down DIB the size of the form's surface, selected into a memory DC.
struct Surface {
    int width, height;
    HDC dc = nullptr;
    HBITMAP dib = nullptr;
    HGDIOBJ old = nullptr;
    uint32_t* bits = nullptr;

    Surface(int w, int h) : width(w), height(h) {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = width;
        bi.bmiHeader.biHeight = -height;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        dc = CreateCompatibleDC(nullptr);
        void* p = nullptr;
        dib = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
        if (!dib) return;
        bits = static_cast<uint32_t*>(p);
        old = SelectObject(dc, dib);
    }
    ~Surface() {
        if (old) SelectObject(dc, old);
        if (dib) DeleteObject(dib);
        if (dc) DeleteDC(dc);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

// A layered window presenting from surfaces of its own, no drawing at all: the least any frame of that
// area can cost.
struct BareWindow {
    HWND hwnd = nullptr;

    BareWindow() {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"OrvelleBareSurface";
        RegisterClassW(&wc);
        hwnd = CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, wc.lpszClassName, L"Orvelle bare surface",
                               WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, wc.hInstance, nullptr);
    }
    ~BareWindow() {
        if (hwnd) DestroyWindow(hwnd);
    }
    // The same rectangle of the surface, set beside the widget so the two windows never overlap.
    void present(const Surface& from, const Presented& p, int besideX) {
        POINT dst = {p.dst.x + besideX, p.dst.y};
        SIZE size = p.size;
        POINT src = p.src;
        BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        UpdateLayeredWindow(hwnd, nullptr, &dst, &size, from.dc, &src, 0, &blend, ULW_ALPHA);
    }
};

// Half-transparent grey, premultiplied, so the present has real alpha to carry.
void fillGrey(Surface& s) {
    std::fill(s.bits, s.bits + size_t(s.width) * s.height, 0x80404040u);
    GdiFlush();
}

// The planet as a drafted step draws it onto its cleared surface (at full opacity the drawn pixels are
// the scaled picture's own), in the rectangle that step presented.
void fillAsDrawn(Surface& s, const canvas::Pixmap& original, const Presented& p) {
    std::fill(s.bits, s.bits + size_t(s.width) * s.height, 0u);
    const canvas::PixelView view = {s.bits, s.width, s.height, s.width};
    canvas::blendNearest(view, original, {p.src.x, p.src.y, int(p.size.cx), int(p.size.cy)}, 255);
    GdiFlush();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: wheel_step IMAGE.png [FRAMES]\n");
        return 2;
    }
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 40;
    canvas::GdiplusSession gdiplus;
    if (!canvas::images().add("planet", argv[1])) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }

    // The widget as the program builds it.
    orvelle::cwPlanet planet;
    canvas::Form form("Orvelle wheel bench", kSurface, kSurface);
    form.add(planet.Widget(), "planet widget", 0, 0, 1000, 1000);
    planet.setOpacity(1.0);
    planet.setZoom(1.2);
    form.show();
    pump();

    // Surfaces the size of the form's, which grows with the display scale.
    BareWindow bare;
    Surface grey(form.width(), form.height()), asDrawn[2] = {{form.width(), form.height()}, {form.width(), form.height()}};
    if (!grey.bits || !asDrawn[0].bits || !asDrawn[1].bits) {
        std::fprintf(stderr, "no DIB for the bare surfaces\n");
        return 1;
    }
    fillGrey(grey);
    ShowWindow(bare.hwnd, SW_SHOWNOACTIVATE);
    const canvas::Pixmap& original = *canvas::images().get("planet");

    // One wheel step each frame, back and forth, so every frame is at a size not seen the frame before;
    // after each, the bare present of the very rectangle that frame presented.
    const double zooms[2] = {1.2, 1.18};
    std::vector<double> stepMs, bareStepMs, greyStepMs, sameMs, bareSameMs, greySameMs;
    Presented shown[2] = {};
    int besideX = 0;
    int painted = 0;
    // As the wheel steps: the picture is in draft while the wheel turns (scaled quickly), and drawn with
    // the filtered resample once it rests, which the last row below times on its own.
    canvas::images().setDraft(orvelle::kPlanetImage, true);
    for (int i = -3; i < frames; ++i) {
        const int k = (i + 3) % 2;
        const int before = form.framesPresented();
        const double step = timed([&] {
            planet.setZoom(zooms[k]);
            form.renderNow();
        });
        // Each timed step must have painted: an unchanged zoom would have cost nothing.
        if (i >= 0 && form.framesPresented() > before) ++painted;
        shown[k] = presentedBy(form);
        besideX = std::max(besideX, int(shown[k].size.cx + shown[k].src.x + 8));
        if (i < -1) fillAsDrawn(asDrawn[k], original, shown[k]);
        pump();
        const double base = timed([&] { bare.present(asDrawn[k], shown[k], besideX); });
        pump();
        if (i >= 0) {
            stepMs.push_back(step);
            bareStepMs.push_back(base);
        }
    }
    // The wheel at rest: the one filtered redraw at the size it stopped at.
    planet.setZoom(zooms[0]);
    form.renderNow();
    pump();
    const double rest = timed([&] {
        canvas::images().setDraft(orvelle::kPlanetImage, false);
        planet.Widget()->refresh();
        form.renderNow();
    });
    pump();
    // A repaint at an unchanged size (zoom 1.2): the scaled image comes from the cache.
    planet.setZoom(zooms[0]);
    form.renderNow();
    pump();
    const Presented same = presentedBy(form);
    for (int i = -3; i < frames; ++i) {
        const double repaint = timed([&] {
            planet.Widget()->refresh();
            form.renderNow();
        });
        pump();
        const double base = timed([&] { bare.present(asDrawn[0], same, besideX); });
        pump();
        if (i >= 0) {
            sameMs.push_back(repaint);
            bareSameMs.push_back(base);
        }
    }
    // The grey presents, alternating as the steps did, then at the unchanged size.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = -3; i < frames; ++i) {
            const double greyBase = timed([&] { bare.present(grey, pass == 0 ? shown[(i + 3) % 2] : same, besideX); });
            pump();
            if (i >= 0) (pass == 0 ? greyStepMs : greySameMs).push_back(greyBase);
        }
    // Where the alternating frame goes: the resampling alone, to the two sides the steps present.
    std::vector<double> resampleMs;
    for (int i = 0; i < std::max(1, frames / 4); ++i) {
        const int side = shown[i % 2].size.cx;
        resampleMs.push_back(timed([&] {
            canvas::Pixmap scaled = canvas::resample(original, side, side);
            if (scaled.width != side) std::abort();
        }));
    }
    form.hide();
    pump();

    std::printf("frames=%d\n", frames);
    std::printf("presented=%d\n", painted);
    std::printf("area_a=%ldx%ld\narea_b=%ldx%ld\n", shown[0].size.cx, shown[0].size.cy, shown[1].size.cx,
                shown[1].size.cy);
    std::printf("alternating_ms=%.3f\n", medianOf(stepMs));
    std::printf("bare_alternating_ms=%.3f\n", medianOf(bareStepMs));
    std::printf("grey_alternating_ms=%.3f\n", medianOf(greyStepMs));
    std::printf("same_size_ms=%.3f\n", medianOf(sameMs));
    std::printf("bare_same_ms=%.3f\n", medianOf(bareSameMs));
    std::printf("grey_same_ms=%.3f\n", medianOf(greySameMs));
    std::printf("resample_ms=%.3f\n", medianOf(resampleMs));
    std::printf("rest_redraw_ms=%.3f\n", rest);
    std::fflush(stdout);
    return 0;
}
