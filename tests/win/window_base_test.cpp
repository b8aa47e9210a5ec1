// The window base: its one display scale (twips convert to pixels rounded to the nearest, both ways,
// where a whole twips-per-pixel factor used to truncate), and the one window beneath every form.
#include "support.h"

#include "forms/forms.h"
#include "window/dpi.h"
#include "window/form_window.h"
#include "window/handles.h"

#include <string>
#include <vector>

using namespace wintest;

namespace {

TEST(DisplayScale, TwipsConvertRoundedBothWaysAndFormsPlaceThemSo) {
    // The expected pixel counts assume 96 dots per inch, which is 15 twips per pixel.
    ASSERT_EQ(win::logicalDpi(), 96) << "the test prefix runs at 100 percent";
    struct Case {
        int twips, pixels;
    } cases[] = {{0, 0}, {15, 1}, {100, 7}, {97, 6}, {1440, 96}, {-100, -7}};
    for (const Case& c : cases) EXPECT_EQ(win::twipsToPixels(c.twips), c.pixels) << c.twips;
    // Going back, 7 pixels times 15 gives 105 twips.
    EXPECT_EQ(win::pixelsToTwips(7), 105);

    forms::Form form("scale", WS_POPUP, WS_EX_TOOLWINDOW);
    // 1500 twips is exactly 100 pixels. 1000 twips is 66.67 pixels, which rounds to 67, and 67
    // pixels read back as 1005 twips.
    form.setSize(1500, 1000);
    form.setLeft(100);  // 6.67 pixels: a truncating factor put it at 6
    form.setTop(97);    // 6.47 pixels
    RECT r = {};
    GetWindowRect(form.hwnd(), &r);
    EXPECT_EQ(r.left, 7);
    EXPECT_EQ(r.top, 6);
    EXPECT_EQ(r.right - r.left, 100);
    // The left edge reads back from the window's pixels, so the 100 twips that were set come back
    // as 7 × 15.
    EXPECT_EQ(form.left(), 105);
    EXPECT_EQ(form.height(), 1005) << "67 pixels";
}

// The rules' own rounding is the system's: unit tests of the scale arithmetic then hold for the program.
TEST(DisplayScale, TheRulesRoundAsTheSystemsMulDiv) {
    // The list includes a negative scale and a zero scale, where the second call divides by zero,
    // so the two must agree there as well.
    const int dpis[] = {96, 120, 144, 168, 192, 1440, -96, 0};
    for (int dpi : dpis)
        for (int v = -3000; v <= 3000; v += 7) {
            ASSERT_EQ(win::mulDiv(v, dpi, 1440), MulDiv(v, dpi, 1440)) << v << " " << dpi;
            ASSERT_EQ(win::mulDiv(v, 1440, dpi), MulDiv(v, 1440, dpi)) << v << " " << dpi;
            ASSERT_EQ(win::mulDiv(v, dpi, 96), MulDiv(v, dpi, 96)) << v << " " << dpi;
        }
    // Here the true quotient does not fit in an int, so the two must also agree on an overflowing
    // result.
    EXPECT_EQ(win::mulDiv(0x7fffffff, 2, 1), MulDiv(0x7fffffff, 2, 1));
}

// A form of neither toolkit, telling what its window's hooks and handler were told.
class Probe : public win::FormWindow {
public:
    // The log is held by reference and must outlive the probe.
    explicit Probe(std::vector<std::string>& log) : FormWindow(L"OrvelleProbe", 0, nullptr, L"probe"), log_(log) {}

private:
    win::WindowShape shape() const override { return {WS_EX_TOOLWINDOW, WS_POPUP, {10, 20, 110, 70}, nullptr}; }
    // Create and destroy messages are logged, and every message still goes on to the base handler.
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg == WM_CREATE) log_.push_back("create message");
        if (msg == WM_DESTROY) log_.push_back("destroy message");
        return FormWindow::handle(msg, wp, lp);
    }
    void closeRequested() override { log_.push_back("close"); }
    void windowDestroying() override { log_.push_back("destroying"); }
    // Records whether the form still holds the handle at the moment it is told the window is lost.
    void windowLost() override { log_.push_back(hasWindow() ? "lost, still held" : "lost"); }
    void windowBuilt() override { log_.push_back("built"); }

    std::vector<std::string>& log_;
};

TEST(FormWindow, BuiltOnUseKeptFromCloseRequestsAndBuiltAgainAfterADestructionFromOutside) {
    using Log = std::vector<std::string>;
    Log log;
    // The count is taken first, so a leaked or double-released handle shows up as a difference.
    const int before = win::liveHandles();
    HWND second = nullptr;
    {
        Probe probe(log);
        EXPECT_FALSE(probe.hasWindow()) << "no window before its first use";
        const HWND first = probe.hwnd();
        ASSERT_TRUE(IsWindow(first));
        RECT r = {};
        GetWindowRect(first, &r);
        EXPECT_EQ(r.left, 10);
        EXPECT_EQ(r.top, 20);
        EXPECT_EQ(r.right - r.left, 100);
        EXPECT_EQ(win::liveHandles(), before + 1);

        // A close request reaches only closeRequested.
        SendMessageW(first, WM_CLOSE, 0, 0);
        EXPECT_TRUE(IsWindow(first)) << "a close request destroys nothing";

        DestroyWindow(first);
        EXPECT_FALSE(probe.hasWindow());
        EXPECT_EQ(win::liveHandles(), before) << "a window gone from outside is let go, not held";
        second = probe.hwnd();
        EXPECT_TRUE(IsWindow(second));
        // Neither build logs "create message", so WM_CREATE never reaches handle while the window
        // is being made. Destruction from outside runs destroying, then the destroy message, then
        // lost with the handle already released.
        EXPECT_EQ(log, (Log{"built", "close", "destroying", "destroy message", "lost", "built"}))
            << "the messages of its making are not the form's";
        log.clear();
    }
    EXPECT_FALSE(IsWindow(second)) << "the owner destroys the window it holds";
    // Destruction by the owner calls none of the hooks.
    EXPECT_TRUE(log.empty()) << "the form's own destruction is no news to its handlers";
    EXPECT_EQ(win::liveHandles(), before);
}

}  // namespace
