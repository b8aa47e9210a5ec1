// A window moved onto a monitor of another scale: Windows 10 tells it with WM_DPICHANGED, which carries
// the new DPI and a suggested rectangle, and the window lays itself out again for that DPI. Wine gives
// every monitor one DPI and never sends the message, so the test sends it as Windows would.
#include "display_scale.h"
#include "support.h"

#include "menu/commands.h"
#include "panels/cwAbout.h"
#include "prefs/resize_rules.h"
#include "prefs/theme_rules.h"
#include "window/dpi.h"
#include "window/edge.h"

#include <cmath>
#include <string>
#include <vector>

using namespace orvelle;
using namespace wintest;

namespace {

class DisplayScaleChange : public WinTest {
protected:
    BesideProgram beside;
};

// What Windows sends a window moved from a monitor of `from` DPI onto one of `to`: its rectangle
// scaled, at the corner where it is. Returns that rectangle; `sizings`, when given, counts the
// requests that sized the window while it handled the message.
RECT moveOntoScale(HWND window, int from, int to, int* sizings = nullptr) {
    RECT r = {};
    GetWindowRect(window, &r);
    RECT suggested = {r.left, r.top, r.left + MulDiv(r.right - r.left, to, from),
                      r.top + MulDiv(r.bottom - r.top, to, from)};
    if (sizings) {
        *sizings = 0;
        win::setMessageHook([=](HWND w, UINT msg, WPARAM, LPARAM lp) {
            if (w == window && msg == WM_WINDOWPOSCHANGING && !(reinterpret_cast<const WINDOWPOS*>(lp)->flags & SWP_NOSIZE))
                ++*sizings;
        });
    }
    SendMessageW(window, win::kDpiChangedMessage, MAKEWPARAM(to, to), LPARAM(&suggested));
    win::setMessageHook(nullptr);
    pumpMessages();
    return suggested;
}

void expectCornerAt(HWND window, const RECT& suggested) {
    RECT r = {};
    GetWindowRect(window, &r);
    EXPECT_NEAR(r.left, suggested.left, 1);
    EXPECT_NEAR(r.top, suggested.top, 1);
}

// From 100 to 150 to 200 percent and back, every window of the program is what it is when the program
// starts at that scale: the preferences (every control, font and tab picture, and the About page, the
// tallest, on the work area or scrolling), the help, the about panel, the planet and its tooltip's
// text; each at the corner the system suggested.
TEST_F(DisplayScaleChange, EveryWindowIsLaidOutForTheMonitorItMovedTo) {
    // The light General tab's picture of every size set.
    std::vector<std::string> sets;
    for (const TabPictureSet& s : kTabPictureSets) sets.push_back("general-icon-light-" + std::to_string(s.tag) + ".jpg");
    const std::string images = std::string(ORVELLE_ROOT) + "/resources/images/";
    beside.pictures(images, sets);
    ASSERT_TRUE(canvas::images().add("planet", zPath(images + "orvelle.png")));
    ASSERT_TRUE(canvas::images().add("about", zPath(images + "about.png")));
    startWidget({{"gaugeSize", "50"}, {"enableTooltips", "1"}, {"skinTheme", "light"}, {"lastSelectedTab", "about"}});
    canvas::Form& planetWindow = widgetWindow();
    planetWindow.move(100, 50);
    aboutClickEvent();
    for (int i = 0; i < 20; ++i) aboutWidget->tmrFadeIn_Timer();
    aboutWindow().move(0, 0);
    mnuHelpSplash_Click();
    HelpForm& help = helpForm();
    help.setLeft(0);
    help.setTop(0);
    PlanetPrefs& prefs = loadedPrefs();
    prefs.show();
    prefs.setLeft(0);
    prefs.setTop(0);
    pumpMessages();
    const int tipPoints = int(std::lround(canvas::sharedToolTip().font.size));
    ASSERT_FALSE(hintFor(planetWindow.hwnd()).text.empty());

    const RECT work = workAreaOfPrimary();
    int from = win::logicalDpi();
    for (const int to : {144, 192, 96}) {
        SCOPED_TRACE("moved onto " + std::to_string(to) + " DPI");

        const RECT prefsAt = moveOntoScale(prefs.hwnd(), from, to);
        EXPECT_EQ(prefs.dpi(), to);
        expectPrefsAt(prefs, to);
        expectCornerAt(prefs.hwnd(), prefsAt);
        RECT r = {};
        GetWindowRect(prefs.hwnd(), &r);
        EXPECT_NEAR(r.right - r.left, win::twipsToPixelsAt(kPrefsLockedWidth, to), 1);
        expectPageInReach(prefs, work);
        SendMessageW(prefs.hwnd(), WM_VSCROLL, SB_TOP, 0);

        // Sized once: a window manager that answers a first request late would undo a second.
        int helpSizings = 0;
        const RECT helpAt = moveOntoScale(help.hwnd(), from, to, &helpSizings);
        EXPECT_EQ(helpSizings, 1);
        expectHelpAt(to);
        expectCornerAt(help.hwnd(), helpAt);

        const RECT aboutAt = moveOntoScale(aboutWindow().hwnd(), from, to);
        expectAboutAt(to);
        expectCornerAt(aboutWindow().hwnd(), aboutAt);

        // The planet at zoom 0.5: its 570-pixel picture drawn 285 pixels wide at 100 percent.
        const RECT planetAt = moveOntoScale(planetWindow.hwnd(), from, to);
        GetWindowRect(planetWindow.hwnd(), &r);
        EXPECT_NEAR(r.right - r.left, 285 * to / 96.0, 1);
        EXPECT_NEAR(r.bottom - r.top, 285 * to / 96.0, 1);
        expectCornerAt(planetWindow.hwnd(), planetAt);
        EXPECT_EQ(hintFor(planetWindow.hwnd()).font().lfHeight, -MulDiv(tipPoints, to, 72));
        from = to;
    }
}

}  // namespace
