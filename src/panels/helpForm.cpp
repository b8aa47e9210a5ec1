#include "panels/helpForm.h"

#include "util/errors.h"
#include "util/shell.h"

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
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!data || !copy) return nullptr;
    memcpy(GlobalLock(copy), data, bytes);
    GlobalUnlock(copy);
    IStream* stream = nullptr;
    HBITMAP bitmap = nullptr;
    if (SUCCEEDED(CreateStreamOnHGlobal(copy, TRUE, &stream))) {
        {
            Gdiplus::Bitmap decoded(stream);
            if (decoded.GetLastStatus() == Gdiplus::Ok) {
                size = {LONG(decoded.GetWidth()), LONG(decoded.GetHeight())};
                decoded.GetHBITMAP(Gdiplus::Color(255, 255, 255), &bitmap);
            }
        }
        stream->Release();
    } else {
        GlobalFree(copy);
    }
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
    picture_ = loadHelpPicture(size_);
    RECT r = {0, 0, size_.cx, size_.cy};
    AdjustWindowRectEx(&r, kHelpStyle, FALSE, 0);
    setSize((r.right - r.left) * forms::twipsPerPixelX(), (r.bottom - r.top) * forms::twipsPerPixelY());
}

HelpForm::~HelpForm() {
    if (picture_) DeleteObject(picture_);
}

void HelpForm::picHelp_Click() {
    guarded({"picHelp_Click", ModuleKind::Form, "helpForm"}, [&] {
        hide();
        playCue("ting.wav");
    });
}

LRESULT HelpForm::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd(), &ps);
        if (picture_) {
            HDC mem = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(mem, picture_);
            BitBlt(dc, 0, 0, size_.cx, size_.cy, mem, 0, 0, SRCCOPY);
            SelectObject(mem, old);
            DeleteDC(mem);
        }
        EndPaint(hwnd(), &ps);
        return 0;
    }
    case WM_LBUTTONUP:
        picHelp_Click();
        return 0;
    }
    return forms::Form::handle(msg, wp, lp);
}

}  // namespace orvelle
