// The about panel's placement and fades, and the one-page help window.
#include "support.h"
#include "window/dpi.h"

#include "menu/commands.h"
#include "panels/cwAbout.h"
#include "panels/helpForm.h"

using namespace orvelle;
using namespace wintest;

namespace {

class AboutPanel : public WinTest {};

TEST_F(AboutPanel, OpensCentredAndFadesInToFullOpacity) {
    startWidget();
    g.screenWidthPixels = 1920;
    g.screenHeightPixels = 1080;
    aboutClickEvent();
    canvas::Form& about = aboutWindow();
    // The 350 x 675 panel centred on 1920 x 1080.
    EXPECT_FLOAT_EQ(about.left(), 785);
    EXPECT_FLOAT_EQ(about.top(), 202.5);
    RECT r = {};
    GetWindowRect(about.hwnd(), &r);
    EXPECT_EQ(r.left, 785);
    EXPECT_NEAR(r.top, 202.5, 0.5);  // half a pixel either way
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
    // No picture in the test program: the window keeps the help picture's size.
    EXPECT_FALSE(helpForm().hasPicture());
    RECT client = {};
    GetClientRect(help, &client);
    EXPECT_EQ(client.right, 681);
    EXPECT_EQ(client.bottom, 520);

    SendMessageW(help, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_FALSE(IsWindowVisible(help));

    mnuHelpSplash_Click();
    EXPECT_TRUE(IsWindowVisible(help));
    helpForm().picHelp_Click();
    EXPECT_FALSE(IsWindowVisible(help));
}

}  // namespace
