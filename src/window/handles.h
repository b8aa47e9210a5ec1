#pragma once
// One owner for every GDI object, device context and block of global memory: the wrapper frees its
// handle when it goes, and nothing else does. Each counts itself in one live counter, so a test can
// see that a round trip leaves nothing held.
#include <utility>

#include <windows.h>

namespace win {

// Handles held by the wrappers below right now.
int liveHandles();

namespace detail {
void held(int change);
}

// A handle with one owner: moved, never copied; `Free` lets it go.
template <class H, class Free>
class Owned {
public:
    Owned() = default;
    explicit Owned(H h) { reset(h); }
    ~Owned() { reset(); }
    // Moving hands the one handle on: still one owner, still counted once.
    Owned(Owned&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Owned& operator=(Owned&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    H get() const { return h_; }
    explicit operator bool() const { return h_ != nullptr; }
    // Takes `h` (null frees what was held).
    void reset(H h = nullptr) {
        if (h == h_) return;
        if (h_) {
            Free()(h_);
            detail::held(-1);
        }
        h_ = h;
        if (h_) detail::held(+1);
    }
    // Hands the handle to a new owner outside the wrappers (a stream that frees its memory).
    H release() {
        H h = h_;
        if (h_) detail::held(-1);
        h_ = nullptr;
        return h;
    }

private:
    H h_ = nullptr;
};

struct DeleteGdiObject {
    void operator()(HGDIOBJ h) const { DeleteObject(h); }
};
struct DeleteMemoryDC {
    void operator()(HDC h) const { DeleteDC(h); }
};
struct FreeGlobal {
    void operator()(HGLOBAL h) const { GlobalFree(h); }
};
struct DestroyMenuHandle {
    void operator()(HMENU h) const { DestroyMenu(h); }
};
struct DestroyWindowHandle {
    void operator()(HWND h) const { DestroyWindow(h); }
};

using Pen = Owned<HPEN, DeleteGdiObject>;
using Brush = Owned<HBRUSH, DeleteGdiObject>;
using Font = Owned<HFONT, DeleteGdiObject>;
using Bitmap = Owned<HBITMAP, DeleteGdiObject>;
using Region = Owned<HRGN, DeleteGdiObject>;
using GlobalMemory = Owned<HGLOBAL, FreeGlobal>;
using Menu = Owned<HMENU, DestroyMenuHandle>;
using Window = Owned<HWND, DestroyWindowHandle>;

// A memory device context compatible with `like` (the screen when null).
class MemoryDC : public Owned<HDC, DeleteMemoryDC> {
public:
    explicit MemoryDC(HDC like = nullptr) : Owned(CreateCompatibleDC(like)) {}
};

// A window's device context (the screen's for a null window), released when it goes.
class WindowDC {
public:
    explicit WindowDC(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {
        if (dc_) detail::held(+1);
    }
    ~WindowDC() {
        if (!dc_) return;
        ReleaseDC(hwnd_, dc_);
        detail::held(-1);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC get() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

// Painting in answer to WM_PAINT: the update region is validated when it goes.
class PaintDC {
public:
    explicit PaintDC(HWND hwnd) : hwnd_(hwnd), dc_(BeginPaint(hwnd, &ps_)) {
        if (dc_) detail::held(+1);
    }
    ~PaintDC() {
        EndPaint(hwnd_, &ps_);
        if (dc_) detail::held(-1);
    }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    HDC get() const { return dc_; }

private:
    HWND hwnd_;
    PAINTSTRUCT ps_{};
    HDC dc_;
};

// An object selected into a context for as long as this lives; the one it replaced comes back after.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), old_(dc && object ? SelectObject(dc, object) : nullptr) {}
    ~Selection() {
        if (old_) SelectObject(dc_, old_);
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

}  // namespace win
