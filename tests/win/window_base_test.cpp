// The window base's one display scale: twips convert to pixels rounded to the nearest, both ways,
// where a whole twips-per-pixel factor used to truncate.
#include "support.h"

#include "forms/forms.h"
#include "window/dpi.h"

using namespace wintest;

namespace {

TEST(DisplayScale, TwipsConvertRoundedBothWaysAndFormsPlaceThemSo) {
    ASSERT_EQ(win::logicalDpi(), 96) << "the test prefix runs at 100 percent";
    struct Case {
        int twips, pixels;
    } cases[] = {{0, 0}, {15, 1}, {100, 7}, {97, 6}, {1440, 96}, {-100, -7}};
    for (const Case& c : cases) EXPECT_EQ(win::twipsToPixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(win::pixelsToTwips(7), 105);

    forms::Form form("scale", WS_POPUP, WS_EX_TOOLWINDOW);
    form.setSize(1500, 1000);
    form.setLeft(100);  // 6.67 pixels: a truncating factor put it at 6
    form.setTop(97);    // 6.47 pixels
    RECT r = {};
    GetWindowRect(form.hwnd(), &r);
    EXPECT_EQ(r.left, 7);
    EXPECT_EQ(r.top, 6);
    EXPECT_EQ(r.right - r.left, 100);
    EXPECT_EQ(form.left(), 105);
    EXPECT_EQ(form.height(), 1005) << "67 pixels";
}

// The rules' own rounding is the system's: unit tests of the scale arithmetic then hold for the program.
TEST(DisplayScale, TheRulesRoundAsTheSystemsMulDiv) {
    const int dpis[] = {96, 120, 144, 168, 192, 1440, -96, 0};
    for (int dpi : dpis)
        for (int v = -3000; v <= 3000; v += 7) {
            ASSERT_EQ(win::mulDiv(v, dpi, 1440), MulDiv(v, dpi, 1440)) << v << " " << dpi;
            ASSERT_EQ(win::mulDiv(v, 1440, dpi), MulDiv(v, 1440, dpi)) << v << " " << dpi;
            ASSERT_EQ(win::mulDiv(v, dpi, 96), MulDiv(v, dpi, 96)) << v << " " << dpi;
        }
    EXPECT_EQ(win::mulDiv(0x7fffffff, 2, 1), MulDiv(0x7fffffff, 2, 1));
}

}  // namespace
