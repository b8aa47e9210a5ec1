// The about panel's placement and fades, and the one-page help window.
#include "display_scale.h"
#include "support.h"
#include "window/dpi.h"

#include "menu/commands.h"
#include "panels/cwAbout.h"
#include "panels/helpForm.h"
#include "window/handles.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace orvelle;
using namespace wintest;

namespace {

class AboutPanel : public WinTest {};

TEST_F(AboutPanel, OpensCentredAndFadesInToFullOpacity) {
    startWidget();
    g.screenWidthPixels = 1920;
    g.screenHeightPixels = 1080;
    ASSERT_TRUE(canvas::images().add("about", zPath(std::string(ORVELLE_ROOT) + "/resources/images/about.png")));
    aboutClickEvent();
    canvas::Form& about = aboutWindow();
    // The 350 x 675 panel, at the display's scale, centred on 1920 x 1080: at 100 percent (785, 202.5).
    const double scale = aboutScaleAt(win::logicalDpi());
    const double left = 960 - std::lround(350 * scale) / 2.0, top = 540 - std::lround(675 * scale) / 2.0;
    EXPECT_FLOAT_EQ(about.left(), left);
    EXPECT_FLOAT_EQ(about.top(), top);
    RECT r = {};
    GetWindowRect(about.hwnd(), &r);
    EXPECT_NEAR(r.left, left, 0.5);
    EXPECT_NEAR(r.top, top, 0.5);  // half a pixel either way
    EXPECT_TRUE(IsWindowVisible(about.hwnd()));
    EXPECT_TRUE(aboutWidget->show());
    ASSERT_TRUE(aboutWidget->fadingIn());
    EXPECT_EQ(aboutWidget->opacity(), 0);

    // Twenty 0.05 steps overshoot 1 by a rounding error: the fade must land on 1 exactly and stop.
    for (int i = 1; i < 20; ++i) aboutWidget->tmrFadeIn_Timer();
    EXPECT_LT(aboutWidget->opacity(), 1);
    EXPECT_TRUE(aboutWidget->fadingIn());
    aboutWidget->tmrFadeIn_Timer();
    EXPECT_EQ(aboutWidget->opacity(), 1.0);
    EXPECT_FALSE(aboutWidget->fadingIn());
    // The picture (350 x 670) is drawn at the display's scale: the window presents just that much.
    aboutWidget->Widget()->refresh();
    pumpMessages();
    expectAboutAt(win::logicalDpi());
}

// The whole panel lies on the work area at any scale: at 200 percent its 1350 pixels would not fit a
// 1080-line screen, so it is drawn smaller there, in proportion, as tall as the work area.
TEST_F(AboutPanel, LiesOnTheWorkAreaAtAnyScale) {
    startWidget();
    g.screenWidthPixels = 1920;
    g.screenHeightPixels = 1080;
    ASSERT_TRUE(canvas::images().add("about", zPath(std::string(ORVELLE_ROOT) + "/resources/images/about.png")));
    aboutClickEvent();
    for (int i = 0; i < 20; ++i) aboutWidget->tmrFadeIn_Timer();
    aboutWidget->Widget()->refresh();
    pumpMessages();
    const RECT work = workAreaOfPrimary();
    canvas::Form& about = aboutWindow();
    expectAboutAt(win::logicalDpi());
    RECT r = {};
    GetWindowRect(about.hwnd(), &r);
    EXPECT_GE(r.top, work.top);
    EXPECT_LE(r.bottom, work.bottom);
    EXPECT_GE(r.left, work.left);
    EXPECT_LE(r.right, work.right);
}

TEST_F(AboutPanel, ClickFadesOutAndHidesAtZero) {
    startWidget();
    g.screenWidthPixels = 1920;
    g.screenHeightPixels = 1080;
    aboutClickEvent();
    for (int i = 0; i < 20; ++i) aboutWidget->tmrFadeIn_Timer();
    ASSERT_EQ(aboutWidget->opacity(), 1.0);
    EXPECT_FALSE(aboutWidget->fadingOut());

    aboutWidget->Widget()->onMouseDown(1, 0, 0, 0);
    ASSERT_TRUE(aboutWidget->fadingOut());
    for (int i = 1; i < 20; ++i) aboutWidget->tmrFadeOut_Timer();
    EXPECT_TRUE(IsWindowVisible(aboutWindow().hwnd()));
    EXPECT_GT(aboutWidget->opacity(), 0);
    aboutWidget->tmrFadeOut_Timer();
    EXPECT_FALSE(IsWindowVisible(aboutWindow().hwnd()));
    EXPECT_EQ(aboutWidget->opacity(), 0);
    EXPECT_FALSE(aboutWidget->fadingOut());
}

TEST_F(AboutPanel, FadeTimersRunOnTheirOwn) {
    startWidget();
    g.screenWidthPixels = 1920;
    g.screenHeightPixels = 1080;
    aboutClickEvent();
    // Twenty 20 ms ticks: allow the timers ample time on a busy machine.
    for (int i = 0; i < 300 && aboutWidget->fadingIn(); ++i) {
        pumpMessages();
        Sleep(10);
    }
    EXPECT_EQ(aboutWidget->opacity(), 1.0);
    aboutWidget->Widget()->onMouseDown(1, 0, 0, 0);
    for (int i = 0; i < 300 && aboutWidget->fadingOut(); ++i) {
        pumpMessages();
        Sleep(10);
    }
    EXPECT_FALSE(IsWindowVisible(aboutWindow().hwnd()));
}

class HelpWindow : public WinTest {};

TEST_F(HelpWindow, OpensCentredOnTheScreenAndAClickHidesIt) {
    startWidget();
    // A screen of its own size, so the centring cannot pass by the real screen's chance.
    g.screenWidthTwips = win::pixelsToTwips(1600);
    g.screenHeightTwips = win::pixelsToTwips(900);
    mnuHelpSplash_Click();
    HWND help = helpForm().hwnd();
    ASSERT_TRUE(IsWindow(help));
    EXPECT_TRUE(IsWindowVisible(help));
    RECT r = {};
    GetWindowRect(help, &r);
    EXPECT_NEAR((r.left + r.right) / 2.0, 800, 1.0) << r.left << "," << r.right;
    EXPECT_NEAR((r.top + r.bottom) / 2.0, 450, 1.0) << r.top << "," << r.bottom;
    // No picture in the test program: the window keeps the help picture's size, at the display's scale.
    EXPECT_FALSE(helpForm().hasPicture());
    expectHelpAt(win::logicalDpi());

    SendMessageW(help, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_FALSE(IsWindowVisible(help));

    mnuHelpSplash_Click();
    EXPECT_TRUE(IsWindowVisible(help));
    helpForm().picHelp_Click();
    EXPECT_FALSE(IsWindowVisible(help));
}

// The help picture shown larger than it was drawn comes from its double-size copy (as it is at 200
// percent, resampled down from it at 150); at its own size, from itself; without a readable copy, the 1x
// picture is stretched.
class HelpPicture : public WinTest {};

TEST_F(HelpPicture, ShownLargerComesFromTheDoubleSizeCopy) {
    const auto bytesOf = [](const char* name) {
        return readFile(zPath(std::string(ORVELLE_ROOT) + "/resources/images/" + name));
    };
    const std::string one = bytesOf("help.jpg"), two = bytesOf("help-2x.jpg");
    ASSERT_FALSE(one.empty());
    ASSERT_FALSE(two.empty());
    const PictureBytes picture{one.data(), one.size()}, larger{two.data(), two.size()}, junk{"junk", 4};
    // The pixels of a picture made at `shown`, top-down 32-bit rows.
    const auto pixels = [](win::Bitmap owned, SIZE shown) {
        std::vector<uint32_t> px(size_t(shown.cx) * shown.cy);
        BITMAPINFO bi = {};
        bi.bmiHeader = {sizeof bi.bmiHeader, shown.cx, -shown.cy, 1, 32, BI_RGB};
        const win::WindowDC screen(nullptr);
        EXPECT_TRUE(owned && GetDIBits(screen.get(), owned.get(), 0, shown.cy, px.data(), &bi, DIB_RGB_COLORS));
        return px;
    };
    const SIZE design{681, 520}, twice{1362, 1040}, half{1021, 780};
    const auto twiceAsItIs = pixels(helpPictureAt(twice, twice, larger, {}), twice);
    EXPECT_EQ(pixels(helpPictureAt(twice, design, picture, larger), twice), twiceAsItIs);
    EXPECT_EQ(pixels(helpPictureAt(half, design, picture, larger), half),
              pixels(helpPictureAt(half, design, larger, {}), half));
    EXPECT_EQ(pixels(helpPictureAt(design, design, picture, larger), design),
              pixels(helpPictureAt(design, design, picture, {}), design));
    const auto stretched = pixels(helpPictureAt(twice, design, picture, {}), twice);
    EXPECT_NE(stretched, twiceAsItIs);
    EXPECT_EQ(pixels(helpPictureAt(twice, design, picture, junk), twice), stretched);
    EXPECT_EQ(helpPictureAt(design, design, junk, junk).get(), nullptr);
}

}  // namespace
