// The least a desktop picture can do: start GDI+, decode the planet PNG, present it once at a quarter
// of its size through a per-pixel-alpha layered window, then wait in a message loop on two idle timers
// with the program's periods. scripts/bench.sh sets planet.exe's launch time, idle CPU and memory
// against this program's.
#include <windows.h>

#include <gdiplus.h>

#include <cstring>
#include <string>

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

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return 1;

    // The image path is the whole command line.
    Gdiplus::Bitmap* image = Gdiplus::Bitmap::FromFile(widen(commandLine).c_str());
    if (!image || image->GetLastStatus() != Gdiplus::Ok) return 2;
    const int width = int(image->GetWidth()) / 4, height = int(image->GetHeight()) / 4;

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
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);

    SetTimer(hwnd, 1, 2500, nullptr);
    SetTimer(hwnd, 2, 6000, nullptr);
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
