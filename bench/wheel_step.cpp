// Frame cost of a Ctrl+wheel step on the planet at its largest zoom, next to the bare cost of
// presenting exactly the area that step presents: the same rectangle of a surface of the same size,
// through the same per-pixel-alpha UpdateLayeredWindow call, with no drawing at all. The two are timed
// in turn, frame by frame, so load on the machine falls on both alike. Prints key=value lines for
// scripts/bench.sh: medians of per-frame milliseconds, measured with QueryPerformanceCounter.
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

// A layered window with a DIB the size of the form's surface, filled once with premultiplied pixels:
// presenting from it is the least any frame of that area can cost.
struct BareSurface {
    HWND hwnd = nullptr;
    HDC dc = nullptr;
    HBITMAP dib = nullptr;
    HGDIOBJ old = nullptr;
    void* bits = nullptr;

    BareSurface() {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"OrvelleBareSurface";
        RegisterClassW(&wc);
        hwnd = CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, wc.lpszClassName, L"Orvelle bare surface",
                               WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, wc.hInstance, nullptr);
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = kSurface;
        bi.bmiHeader.biHeight = -kSurface;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        dc = CreateCompatibleDC(nullptr);
        dib = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!dib) return;
        old = SelectObject(dc, dib);
        // Half-transparent grey, premultiplied, so the present has real alpha to carry.
        auto* px = static_cast<uint32_t*>(bits);
        std::fill(px, px + size_t(kSurface) * kSurface, 0x80404040u);
        GdiFlush();
    }
    ~BareSurface() {
        if (old) SelectObject(dc, old);
        if (dib) DeleteObject(dib);
        if (dc) DeleteDC(dc);
        if (hwnd) DestroyWindow(hwnd);
    }
    // The same rectangle of the surface, set beside the widget so the two windows never overlap.
    void present(const Presented& p, int besideX) {
        POINT dst = {p.dst.x + besideX, p.dst.y};
        SIZE size = p.size;
        POINT src = p.src;
        BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        UpdateLayeredWindow(hwnd, nullptr, &dst, &size, dc, &src, 0, &blend, ULW_ALPHA);
    }
};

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

    BareSurface bare;
    if (!bare.bits) {
        std::fprintf(stderr, "no DIB for the bare surface\n");
        return 1;
    }
    ShowWindow(bare.hwnd, SW_SHOWNOACTIVATE);

    // One wheel step each frame, back and forth, so every frame is at a size not seen the frame before;
    // after each, the bare present of the very rectangle that frame presented.
    const double zooms[2] = {1.2, 1.18};
    std::vector<double> stepMs, bareStepMs, sameMs, bareSameMs;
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
        pump();
        const double base = timed([&] { bare.present(shown[k], besideX); });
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
        const double base = timed([&] { bare.present(same, besideX); });
        pump();
        if (i >= 0) {
            sameMs.push_back(repaint);
            bareSameMs.push_back(base);
        }
    }
    // Where the alternating frame goes: the resampling alone, to the two sides the steps present.
    const canvas::Pixmap* original = canvas::images().get("planet");
    std::vector<double> resampleMs;
    for (int i = 0; i < std::max(1, frames / 4); ++i) {
        const int side = shown[i % 2].size.cx;
        resampleMs.push_back(timed([&] {
            canvas::Pixmap scaled = canvas::resample(*original, side, side);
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
    std::printf("same_size_ms=%.3f\n", medianOf(sameMs));
    std::printf("bare_same_ms=%.3f\n", medianOf(bareSameMs));
    std::printf("resample_ms=%.3f\n", medianOf(resampleMs));
    std::printf("rest_redraw_ms=%.3f\n", rest);
    std::fflush(stdout);
    return 0;
}
