#include "panels/helpForm.h"

#include "util/errors.h"
#include "util/shell.h"
#include "window/dpi.h"

#include <memory>
#include <objidl.h>
#include <gdiplus.h>

namespace orvelle {

namespace {

std::unique_ptr<HelpForm>& instance() {
    static std::unique_ptr<HelpForm> form;
    return form;
}

// The picture travels inside the executable, so the help can never lose it.
HBITMAP loadHelpPicture(SIZE& size) {
    HRSRC res = FindResourceW(nullptr, L"HELPIMAGE", MAKEINTRESOURCEW(10) /*RT_RCDATA*/);
    if (!res) return nullptr;
    const DWORD bytes = SizeofResource(nullptr, res);
    const void* data = LockResource(LoadResource(nullptr, res));
    if (!data) return nullptr;
    win::GlobalMemory copy(GlobalAlloc(GMEM_MOVEABLE, bytes));
    void* to = copy ? GlobalLock(copy.get()) : nullptr;
    if (!to) return nullptr;
    memcpy(to, data, bytes);
    GlobalUnlock(copy.get());
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(copy.get(), TRUE, &stream))) return nullptr;
    copy.release();  // the stream frees the memory with its last reference
    HBITMAP bitmap = nullptr;
    {
        Gdiplus::Bitmap decoded(stream);
        if (decoded.GetLastStatus() == Gdiplus::Ok) {
            // The picture's pixels are laid out for 96 DPI. On a larger scale it is resampled once, here,
            // to the size it is shown at, so painting stays a plain copy.
            const int w = int(decoded.GetWidth()), h = int(decoded.GetHeight());
            size = {win::scaledPixels(w), win::scaledPixels(h)};
            if (size.cx == w && size.cy == h) {
                decoded.GetHBITMAP(Gdiplus::Color(255, 255, 255), &bitmap);
            } else {
                Gdiplus::Bitmap sized(size.cx, size.cy, PixelFormat24bppRGB);
                Gdiplus::Graphics graphics(&sized);
                graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
                graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
                Gdiplus::ImageAttributes edges;  // no dark seam from samples beyond the picture's edge
                edges.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
                graphics.DrawImage(&decoded, Gdiplus::Rect(0, 0, size.cx, size.cy), 0, 0, w, h, Gdiplus::UnitPixel,
                                   &edges);
                sized.GetHBITMAP(Gdiplus::Color(255, 255, 255), &bitmap);
            }
        }
    }
    stream->Release();
    return bitmap;
}

}  // namespace

HelpForm& helpForm() {
    if (!instance()) instance() = std::make_unique<HelpForm>();
    return *instance();
}
void unloadHelpForm() { instance().reset(); }

// A fixed window: a title bar to move it by, a button to minimise it, no sizing border, no maximising,
// and no claim to stay above the user's other programs.
constexpr DWORD kHelpStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

HelpForm::HelpForm() : forms::Form("Orvelle One-Page Help", kHelpStyle, 0) {
    picture_.reset(loadHelpPicture(size_));
    if (!picture_) size_ = {win::scaledPixels(size_.cx), win::scaledPixels(size_.cy)};
    RECT r = {0, 0, size_.cx, size_.cy};
    AdjustWindowRectEx(&r, kHelpStyle, FALSE, 0);
    setSize(win::pixelsToTwips(r.right - r.left), win::pixelsToTwips(r.bottom - r.top));
}

HelpForm::~HelpForm() = default;

void HelpForm::paint(HDC dc) {
    if (!picture_) return;
    const win::MemoryDC mem(dc);
    const win::Selection picture(mem.get(), picture_.get());
    BitBlt(dc, 0, 0, size_.cx, size_.cy, mem.get(), 0, 0, SRCCOPY);
}

void HelpForm::picHelp_Click() {
    guarded({"picHelp_Click", ModuleKind::Form, "helpForm"}, [&] {
        hide();
        playCue("ting.wav");
    });
}

LRESULT HelpForm::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PRINTCLIENT:
        paint(HDC(wp));
        return 0;
    case WM_PAINT: {
        win::PaintDC dc(hwnd());
        paint(dc.get());
        return 0;
    }
    case WM_LBUTTONUP:
        picHelp_Click();
        return 0;
    }
    return forms::Form::handle(msg, wp, lp);
}

}  // namespace orvelle
