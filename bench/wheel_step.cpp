// Frame cost of a Ctrl+wheel step on the planet at its largest zoom, next to the bare cost of clearing
// and presenting the same 1200x1200 layered surface. Prints key=value lines for scripts/bench.sh:
// medians of per-frame milliseconds, measured with QueryPerformanceCounter.
//   wheel_step.exe IMAGE.png [FRAMES]
#include "bench_clock.h"
#include "canvas/canvas.h"
#include "widget/cwPlanet.h"

#include <algorithm>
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

// Median per-frame time of `frame`, after a few frames that warm caches and the X connection.
double timeFrames(int frames, const std::function<void(int)>& frame) {
    std::vector<double> ms;
    for (int i = -3; i < frames; ++i) {
        const double t = nowMs();
        frame(i);
        const double dt = nowMs() - t;
        if (i >= 0) ms.push_back(dt);
        pump();
    }
    return medianOf(ms);
}

// A layered window with its own 1200x1200 DIB: the bare clear-and-present.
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
        if (dib) old = SelectObject(dc, dib);
    }
    ~BareSurface() {
        if (old) SelectObject(dc, old);
        if (dib) DeleteObject(dib);
        if (dc) DeleteDC(dc);
        if (hwnd) DestroyWindow(hwnd);
    }
    void present(int side) {
        std::memset(bits, 0, size_t(kSurface) * kSurface * 4);
        GdiFlush();
        POINT dst = {0, 0}, src = {0, 0};
        SIZE size = {side, side};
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

    // One wheel step each frame, back and forth, so every frame is at a size not seen the frame before.
    const int before = form.framesPresented();
    const double alternating = timeFrames(frames, [&](int i) {
        planet.setZoom(i & 1 ? 1.18 : 1.2);
        form.renderNow();
    });
    // Each timed step must have painted: an unchanged zoom would have cost nothing.
    const int presented = form.framesPresented() - before - 3;
    // A repaint at an unchanged size: the scaled image comes from the cache.
    const double sameSize = timeFrames(frames, [&](int) {
        planet.Widget()->refresh();
        form.renderNow();
    });
    // Where the alternating frame goes: the resampling alone.
    const canvas::Pixmap* original = canvas::images().get("planet");
    const double resample = timeFrames(std::max(1, frames / 4), [&](int i) {
        const int side = i % 2 ? 684 : 673;
        canvas::Pixmap scaled = canvas::resample(*original, side, side);
        if (scaled.width != side) std::abort();
    });
    form.hide();
    pump();

    BareSurface bare;
    if (!bare.bits) {
        std::fprintf(stderr, "no DIB for the bare surface\n");
        return 1;
    }
    ShowWindow(bare.hwnd, SW_SHOWNOACTIVATE);
    bare.present(kSurface);
    pump();
    const double bareFull = timeFrames(frames, [&](int) { bare.present(kSurface); });
    // The same, presenting only the planet-sized corner the widget presents at zoom 1.2.
    const double bareArea = timeFrames(frames, [&](int) { bare.present(684); });

    std::printf("frames=%d\n", frames);
    std::printf("presented=%d\n", presented);
    std::printf("alternating_ms=%.3f\n", alternating);
    std::printf("same_size_ms=%.3f\n", sameSize);
    std::printf("resample_ms=%.3f\n", resample);
    std::printf("bare_full_ms=%.3f\n", bareFull);
    std::printf("bare_area_ms=%.3f\n", bareArea);
    std::fflush(stdout);
    return 0;
}
