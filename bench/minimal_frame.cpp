// The least a desktop picture can do: start GDI+, decode the planet PNG, present it once at a quarter
// of its size through a per-pixel-alpha layered window, then wait in a message loop on idle timers
// with the periods of the program's timers that run while it idles (screen check 2.5 s, outside
// request 6 s; the preferences' place is kept only while they are on screen). scripts/bench.sh sets
// planet.exe's launch time, idle CPU and memory against this program's.
// With ORVELLE_BENCH_STEPS set in the environment it prints, once its frame is up, how long each step
// of its start took (named as bench/launch_steps.exe names the program's like steps) and ends.
#include "bench_clock.h"

#include <gdiplus.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

const wchar_t kCaption[] = L"Orvelle minimal frame";

LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_TIMER:
        return 0;  // the timers exist to cost what waking up costs, nothing more
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

std::wstring widen(const char* s) {
    const int n = MultiByteToWideChar(CP_ACP, 0, s, -1, nullptr, 0);
    std::wstring w(n > 0 ? n - 1 : 0, L'\0');
    if (n > 1) MultiByteToWideChar(CP_ACP, 0, s, -1, &w[0], n);
    return w;
}

// The clock around each step costs a counter read; the figures are printed only when asked for.
std::vector<std::pair<const char*, double>> steps;
double stepStart = 0;
void stepDone(const char* name) {
    const double now = bench::nowMs();
    steps.emplace_back(name, now - stepStart);
    stepStart = now;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    const double loaded = bench::sinceCreation();
    const double start = bench::nowMs();
    stepStart = start;
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return 1;
    stepDone("GDI+ start-up");

    // The image path is the whole command line.
    Gdiplus::Bitmap* image = Gdiplus::Bitmap::FromFile(widen(commandLine).c_str());
    if (!image || image->GetLastStatus() != Gdiplus::Ok) return 2;
    const int width = int(image->GetWidth()) / 4, height = int(image->GetHeight()) / 4;
    stepDone("3 images the first frame needs");

    WNDCLASSW wc = {};
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = L"OrvelleMinimalFrame";
    RegisterClassW(&wc);
    // The same styles as the widget's own window.
    HWND hwnd = CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, wc.lpszClassName, kCaption, WS_POPUP, 0, 0, width,
                                height, nullptr, nullptr, instance, nullptr);
    if (!hwnd) return 3;
    stepDone("7 widget and about windows");

    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC memDC = CreateCompatibleDC(nullptr);
    HBITMAP dib = CreateDIBSection(memDC, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dib) return 4;
    HGDIOBJ old = SelectObject(memDC, dib);
    std::memset(bits, 0, size_t(width) * height * 4);
    {
        // Premultiplied pixels straight into the DIB, which is what UpdateLayeredWindow wants.
        Gdiplus::Bitmap target(width, height, width * 4, PixelFormat32bppPARGB, static_cast<BYTE*>(bits));
        Gdiplus::Graphics g(&target);
        g.DrawImage(image, 0, 0, width, height);
    }
    GdiFlush();

    POINT dst = {0, 0}, src = {0, 0};
    SIZE size = {width, height};
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    UpdateLayeredWindow(hwnd, nullptr, &dst, &size, memDC, &src, 0, &blend, ULW_ALPHA);
    stepDone("loop: first frame rendered and presented");
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    stepDone("8 place and show");
    const double firstFrame = bench::nowMs() - start;

    SetTimer(hwnd, 1, 2500, nullptr);
    SetTimer(hwnd, 2, 6000, nullptr);
    stepDone("15 timers");
    if (GetEnvironmentVariableW(L"ORVELLE_BENCH_STEPS", nullptr, 0) > 0) {
        std::printf("process creation to WinMain (loader, DLLs, runtime)=%.1f\n", loaded);
        std::printf("WinMain to first frame=%.1f\n", firstFrame);
        for (const auto& s : steps) std::printf("%s=%.1f\n", s.first, s.second);
        std::fflush(stdout);
        return 0;
    }
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }

    SelectObject(memDC, old);
    DeleteObject(dib);
    DeleteDC(memDC);
    delete image;
    Gdiplus::GdiplusShutdown(token);
    return 0;
}
