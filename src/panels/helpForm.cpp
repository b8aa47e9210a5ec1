#include "panels/helpForm.h"

#include "util/dialogs.h"
#include "util/errors.h"
#include "util/files.h"
#include "util/shell.h"
#include "window/dpi.h"

#include <memory>
#include <objidl.h>
#include <gdiplus.h>

namespace orvelle {

namespace {

constexpr ModuleOf where{ModuleKind::Form, "helpForm"};

std::unique_ptr<HelpForm>& instance() {
    static std::unique_ptr<HelpForm> form;
    return form;
}

// A picture decoded from a stream, which must outlive it: GDI+ may read from it while the bitmap lives.
struct Decoded {
    IStream* stream = nullptr;
    std::unique_ptr<Gdiplus::Bitmap> bitmap;
    Decoded() = default;
    Decoded(const Decoded&) = delete;
    Decoded& operator=(const Decoded&) = delete;
    ~Decoded() {
        bitmap.reset();
        if (stream) stream->Release();
    }
};

// A picture held in memory, decoded; no bitmap when it is not a picture.
std::unique_ptr<Decoded> decoded(const PictureBytes& bytes) {
    if (!bytes.data || !bytes.size) return nullptr;
    win::GlobalMemory copy(GlobalAlloc(GMEM_MOVEABLE, bytes.size));
    void* to = copy ? GlobalLock(copy.get()) : nullptr;
    if (!to) return nullptr;
    memcpy(to, bytes.data, bytes.size);
    GlobalUnlock(copy.get());
    auto out = std::make_unique<Decoded>();
    if (FAILED(CreateStreamOnHGlobal(copy.get(), TRUE, &out->stream))) return nullptr;
    copy.release();  // the stream frees the memory with its last reference
    out->bitmap = std::make_unique<Gdiplus::Bitmap>(out->stream);
    if (out->bitmap->GetLastStatus() != Gdiplus::Ok) return nullptr;
    return out;
}

// The picture travels inside the executable, so the help can never lose it. Its double-size copy, read
// only above 100 percent, lies beside the program with the other pictures: carried inside, it would make
// every start load a quarter of a megabyte more.
PictureBytes resourceBytes(const wchar_t* name) {
    HRSRC res = FindResourceW(nullptr, name, MAKEINTRESOURCEW(10) /*RT_RCDATA*/);
    if (!res) return {};
    return {LockResource(LoadResource(nullptr, res)), SizeofResource(nullptr, res)};
}

}  // namespace

win::Bitmap helpPictureAt(SIZE shown, SIZE design, const PictureBytes& picture, const PictureBytes& larger) {
    // Shown larger than it was drawn, the picture comes from its double-size copy, which has the detail.
    std::unique_ptr<Decoded> from;
    if (shown.cx > design.cx || shown.cy > design.cy) from = decoded(larger);
    if (!from) from = decoded(picture);
    if (!from) return win::Bitmap();
    Gdiplus::Bitmap* source = from->bitmap.get();
    // Resampled once, here, to the size it is shown at, so painting stays a plain copy.
    HBITMAP bitmap = nullptr;
    const int w = int(source->GetWidth()), h = int(source->GetHeight());
    if (shown.cx == w && shown.cy == h) {
        source->GetHBITMAP(Gdiplus::Color(255, 255, 255), &bitmap);
        return win::Bitmap(bitmap);
    }
    Gdiplus::Bitmap sized(shown.cx, shown.cy, PixelFormat24bppRGB);
    Gdiplus::Graphics graphics(&sized);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
    Gdiplus::ImageAttributes edges;  // no dark seam from samples beyond the picture's edge
    edges.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    graphics.DrawImage(source, Gdiplus::Rect(0, 0, shown.cx, shown.cy), 0, 0, w, h, Gdiplus::UnitPixel,
                       &edges);
    sized.GetHBITMAP(Gdiplus::Color(255, 255, 255), &bitmap);
    return win::Bitmap(bitmap);
}


HelpForm& helpForm() {
    if (!instance()) instance() = std::make_unique<HelpForm>();
    return *instance();
}
void unloadHelpForm() { instance().reset(); }

// A fixed window: a title bar to move it by, a button to minimise it, no sizing border, no maximising,
// and no claim to stay above the user's other programs.
constexpr DWORD kHelpStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

HelpForm::HelpForm() : forms::Form("Orvelle One-Page Help", kHelpStyle, 0) {
    setModule(where);
    fitPicture();
}

HelpForm::~HelpForm() = default;

// The picture's pixels are laid out for 96 DPI and keep their physical size on a larger scale. The
// double-size copy is read only where the picture is shown larger than it was drawn.
void HelpForm::fitPicture(const POINT* corner) {
    const SIZE design = {681, 520};
    size_ = {win::scaledPixelsAt(design.cx, dpi()), win::scaledPixelsAt(design.cy, dpi())};
    const bool larger = size_.cx > design.cx;
    const std::string largerBytes =
        larger ? readFileBytes(programFolder() + "\\resources\\images\\help-2x.jpg").value_or("") : std::string();
    picture_ = helpPictureAt(size_, design, resourceBytes(L"HELPIMAGE"), {largerBytes.data(), largerBytes.size()});
    setClientPixels(size_, corner);
}

// The suggested corner, and the size the picture takes at the new DPI rather than the suggested one:
// taking that first would be a second request for a window manager to answer late.
void HelpForm::dpiChanged(int, const RECT& suggested) {
    const POINT corner = {suggested.left, suggested.top};
    fitPicture(&corner);
    InvalidateRect(hwnd(), nullptr, FALSE);
}

void HelpForm::paint(HDC dc) {
    if (!picture_) return;
    const win::MemoryDC mem(dc);
    const win::Selection picture(mem.get(), picture_.get());
    BitBlt(dc, 0, 0, size_.cx, size_.cy, mem.get(), 0, 0, SRCCOPY);
}

void HelpForm::picHelp_Click() {
    guarded(where("picHelp_Click"), [&] {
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

void openHelpFile(HWND owner) {
    const std::string chm = programFolder() + "\\help\\Help.chm";
    if (fFExists(chm)) {
        shellOpen({owner, "Open", chm, "", programFolder(), SW_SHOWNORMAL});
        return;
    }
    const std::string missing = "The help file Help.chm is missing from the help folder:\n" + chm;
    if (owner && IsWindowVisible(owner)) msgBox(owner, missing, MB_OK);
    else msgBox(missing, MB_OK);
}

}  // namespace orvelle
