// Screen measurements, orientation placement, the resolution check and where the preferences open.
#include "support.h"

#include "forms/forms.h"
#include "menu/commands.h"
#include "placement/screen.h"
#include "widget/cwPlanet.h"
#include "widget/frmTimer.h"
#include "widget/orientation.h"

using namespace orvelle;
using namespace wintest;

namespace {

class Screen : public WinTest {};

// The test display is Xvfb's 1920 x 1080 at 96 DPI (scripts/wine-env.sh): 15 twips to the pixel.
TEST_F(Screen, MeasuresThePrimaryDisplay) {
    startWidget();
    determineScreenDimensions();
    EXPECT_EQ(g.screenWidthPixels, 1920);
    EXPECT_EQ(g.screenHeightPixels, 1080);
    EXPECT_EQ(g.screenTwipsPerPixelX, 15);
    EXPECT_EQ(g.screenTwipsPerPixelY, 15);
    EXPECT_EQ(g.screenWidthTwips, 28800);
    EXPECT_EQ(g.screenHeightTwips, 16200);
    EXPECT_EQ(g.oldScreenWidthPixels, 1920);
    EXPECT_EQ(g.oldScreenHeightPixels, 1080);
}

TEST_F(Screen, PlacesForTheOrientationAndHidesWhereAsked) {
    startWidget({{"widgetLandscape", "1"}, {"landscapeHoffset", "640"}, {"landscapeYoffset", "-5"},
                 {"aspectHidden", "2"}, {"opacity", "90"}});
    determineScreenDimensions();
    ASSERT_GT(g.screenWidthPixels, g.screenHeightPixels) << "the test display is landscape";
    const int framesBefore = widgetWindow().framesPresented();
    mainScreen();
    EXPECT_EQ(g.screenOrientation, "landscape");
    EXPECT_EQ(widgetWindow().left(), 640);
    EXPECT_EQ(widgetWindow().top(), 0);  // pulled back onto the screen
    EXPECT_EQ(planetWidget->opacity(), 0);
    pumpMessages();
    EXPECT_EQ(widgetWindow().framesPresented(), framesBefore) << "hiding by orientation waits for the next paint";
}

TEST_F(Screen, ResolutionCheckActsOnlyOnAChange) {
    startWidget();
    determineScreenDimensions();
    widgetWindow().move(-300, 40);  // off screen: only a placement would bring it back

    frmTimer().rotationTimer_Timer();
    EXPECT_EQ(widgetWindow().left(), -300) << "an unchanged resolution must not re-place the widget";

    g.oldScreenWidthPixels = 800;
    frmTimer().rotationTimer_Timer();
    EXPECT_EQ(widgetWindow().left(), 10);
    EXPECT_EQ(widgetWindow().top(), 40);
    EXPECT_EQ(g.oldScreenWidthPixels, g.screenWidthPixels);
}

// The check measures only when the screen can have changed; a change the system announces must reach it.
TEST_F(Screen, ResolutionCheckHearsADisplayChange) {
    startWidget();
    determineScreenDimensions();
    frmTimer().rotationTimer_Timer();
    const int32_t width = g.screenWidthPixels, height = g.screenHeightPixels;
    g.screenWidthPixels = 1;  // only a new measurement puts the real width back

    DWORD_PTR answer = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_DISPLAYCHANGE, 32, MAKELPARAM(width, height), SMTO_ABORTIFHUNG, 2000, &answer);
    frmTimer().rotationTimer_Timer();
    EXPECT_EQ(g.screenWidthPixels, width);
    EXPECT_EQ(g.screenHeightPixels, height);
}

// The preferences window is not built yet; any form can stand in for where it opens.
class PrefsStandIn : public forms::Form {
public:
    PrefsStandIn() : forms::Form("prefs", WS_OVERLAPPEDWINDOW, 0) { setSize(9000, 6000); }
};

TEST_F(Screen, PreferencesOpenBesideAWidgetAtTheRightEdge) {
    const struct {
        const char* formXPos;
        const char* formYPos;
        float widgetLeft;
        int expectLeft, expectTop;
    } cases[] = {
        {"0", "600", 1800, 17800, 600},  // would overlap the widget: 200 twips left of 27000, 9000 wide
        {"0", "600", 40, 0, 600},       // room beside it: stays at the left edge
        {"-450", "-30", 40, 0, 0},      // remembered off screen: clamped
        {"3000", "1500", 1800, 3000, 1500},
    };
    startWidget();
    determineScreenDimensions();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formXPos);
        writeKeys({{"formXPos", c.formXPos}, {"formYPos", c.formYPos}});
        widgetWindow().move(c.widgetLeft, 100);
        PrefsStandIn prefs;
        placeAndShowPrefs(prefs);
        EXPECT_NEAR(prefs.left(), c.expectLeft, 15);  // the window lands on whole pixels
        EXPECT_NEAR(prefs.top(), c.expectTop, 15);
        EXPECT_TRUE(prefs.visible());

        prefs.setLeft(4500);
        placeAndShowPrefs(prefs);  // already open: neither moved nor re-placed
        EXPECT_NEAR(prefs.left(), 4500, 15);
    }
}

TEST_F(Screen, PreferencesSavedOnALostMonitorOpenWhollyOnTheWorkArea) {
    const struct {
        const char* what;
        const char* formXPos;
        const char* formYPos;
    } cases[] = {
        {"far right", "99000", "600"},
        {"far below", "3000", "99000"},
        {"far up and left", "-99000", "-99000"},
    };
    startWidget();
    determineScreenDimensions();
    RECT work;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeKeys({{"formXPos", c.formXPos}, {"formYPos", c.formYPos}});
        widgetWindow().move(40, 100);
        PrefsStandIn prefs;
        placeAndShowPrefs(prefs);
        RECT r;
        ASSERT_TRUE(GetWindowRect(prefs.hwnd(), &r));
        EXPECT_GE(r.left, work.left);
        EXPECT_GE(r.top, work.top);
        EXPECT_LE(r.right, work.right);
        EXPECT_LE(r.bottom, work.bottom);
    }
}

}  // namespace
