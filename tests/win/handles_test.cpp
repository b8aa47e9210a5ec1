// Every handle has one owner that frees it: the wrappers, their live counter, and painting in answer
// to WM_PRINTCLIENT, which must not take the window's own paint.
#include "support.h"

#include "forms/controls.h"
#include "window/handles.h"

using namespace wintest;

namespace {

// Whether a handle still names something, asked of the system rather than of the wrapper.
bool gdiAlive(HGDIOBJ h) { return GetObjectType(h) != 0; }
bool globalAlive(HGLOBAL h) { return GlobalFlags(h) != GMEM_INVALID_HANDLE; }

// Builds the wrapper around a new handle; while it lives the handle is alive and counted, after it the
// handle is gone and the count is back.
template <class Wrapper, class Make, class Alive>
void expectFreed(const char* what, Make make, Alive alive) {
    SCOPED_TRACE(what);
    const int before = win::liveHandles();
    decltype(Wrapper().get()) h = nullptr;
    {
        Wrapper w(make());
        h = w.get();
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(alive(h));
        EXPECT_EQ(win::liveHandles(), before + 1);
    }
    EXPECT_FALSE(alive(h)) << "not freed";
    EXPECT_EQ(win::liveHandles(), before);
}

TEST(Handles, EachWrapperFreesItsHandleWhenItGoesAndCountsWhileItHoldsIt) {
    expectFreed<win::Pen>("pen", [] { return CreatePen(PS_SOLID, 1, 0); }, gdiAlive);
    expectFreed<win::Brush>("brush", [] { return CreateSolidBrush(0); }, gdiAlive);
    expectFreed<win::Font>("font", [] { return CreateFontW(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"Tahoma"); },
                           gdiAlive);
    expectFreed<win::Bitmap>("bitmap", [] { return CreateBitmap(4, 4, 1, 32, nullptr); }, gdiAlive);
    expectFreed<win::Region>("region", [] { return CreateRectRgn(0, 0, 5, 5); }, gdiAlive);
    expectFreed<win::GlobalMemory>("global memory", [] { return GlobalAlloc(GMEM_MOVEABLE, 64); }, globalAlive);
    // A memory context makes its own handle.
    const int before = win::liveHandles();
    HDC dc = nullptr;
    {
        win::MemoryDC memory;
        dc = memory.get();
        EXPECT_TRUE(gdiAlive(dc));
        EXPECT_EQ(win::liveHandles(), before + 1);
    }
    EXPECT_FALSE(gdiAlive(dc));
    EXPECT_EQ(win::liveHandles(), before);
}

TEST(Handles, MovingHandsTheHandleOnAndReleasingGivesItAway) {
    const int before = win::liveHandles();
    win::Brush a(CreateSolidBrush(RGB(1, 2, 3)));
    const HGDIOBJ h = a.get();
    win::Brush b(std::move(a));
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(b.get(), h);
    EXPECT_EQ(win::liveHandles(), before + 1) << "one handle, one owner";
    win::Brush c;
    c = std::move(b);
    EXPECT_TRUE(gdiAlive(h));
    const HBRUSH given = c.release();
    EXPECT_EQ(win::liveHandles(), before);
    EXPECT_TRUE(gdiAlive(given)) << "released, not freed";
    win::Brush newOwner(given);
}

TEST(Handles, ASelectionPutsBackWhatItReplacedAndContextsAreCounted) {
    const int before = win::liveHandles();
    {
        win::MemoryDC dc;
        win::WindowDC screen(nullptr);
        EXPECT_EQ(win::liveHandles(), before + 2);
        win::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), 8, 8));
        const HGDIOBJ original = GetCurrentObject(dc.get(), OBJ_BITMAP);
        {
            win::Selection selected(dc.get(), bitmap.get());
            EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BITMAP), bitmap.get());
        }
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BITMAP), original);
    }
    EXPECT_EQ(win::liveHandles(), before);
}

// Printing a window into another context draws it there and leaves its own paint still due; a real
// paint takes the update region.
TEST(Handles, PrintClientDrawsIntoTheGivenContextWithoutTakingThePaint) {
    forms::ControlForm form("print", WS_OVERLAPPEDWINDOW, 0);
    forms::Control& frame = form.add(forms::Kind::Frame, "fraPrint", -1, nullptr, 0, 0, 1500, 1500, "Caption");
    forms::Control& image = form.add(forms::Kind::Image, "imgPrint", -1, nullptr, 1600, 0, 1500, 1500, "");
    ASSERT_TRUE(image.loadPicture(zPath(std::string(ORVELLE_ROOT) + "/resources/images/about-icon-dark-600.jpg")));
    form.setSize(6000, 3000);
    form.show();
    pumpMessages();
    struct Target {
        const char* what;
        HWND hwnd;
    } targets[] = {{"frame", frame.hwnd()}, {"image", image.hwnd()}};
    for (const Target& t : targets) {
        SCOPED_TRACE(t.what);
        RECT r;
        GetClientRect(t.hwnd, &r);
        win::WindowDC screen(nullptr);
        win::MemoryDC dc(screen.get());
        win::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), r.right, r.bottom));
        win::Selection selected(dc.get(), bitmap.get());
        PatBlt(dc.get(), 0, 0, r.right, r.bottom, WHITENESS);
        InvalidateRect(t.hwnd, nullptr, FALSE);
        SendMessageW(t.hwnd, WM_PRINTCLIENT, WPARAM(dc.get()), PRF_CLIENT);
        EXPECT_TRUE(GetUpdateRect(t.hwnd, nullptr, FALSE)) << "the window's own paint is still due";
        int drawn = 0;
        for (int y = 0; y < r.bottom; y += 3)
            for (int x = 0; x < r.right; x += 3) drawn += GetPixel(dc.get(), x, y) != RGB(255, 255, 255);
        EXPECT_GT(drawn, 10) << "something was drawn into the given context";
        UpdateWindow(t.hwnd);
        EXPECT_FALSE(GetUpdateRect(t.hwnd, nullptr, FALSE)) << "a real paint takes it";
    }
}

}  // namespace
