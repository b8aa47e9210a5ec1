// The preferences window's presentation on real controls: plain tooltips and hover balloons, the
// window's own menu, the dark and light shades and the automatic choice, corner resizing, the font
// dialog and the window's font, and the About page's text, link and scroll-bar cover.
#include "display_scale.h"
#include "support.h"
#include "window/dpi.h"

#include "menu/commands.h"
#include "panels/cwAbout.h"
#include "panels/offered_pages.h"
#include "panels/tooltips.h"
#include "prefs/font_rules.h"
#include "prefs/planetPrefs.h"
#include "prefs/prefs_binding.h"
#include "prefs/prefs_fonts.h"
#include "prefs/prefs_tooltips_table.h"
#include "prefs/about_text.h"
#include "prefs/resize_rules.h"
#include "prefs/theme_rules.h"
#include "placement/screen.h"
#include "util/files.h"
#include "util/wide.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <set>

namespace {

using namespace orvelle;
using forms::Control;
using forms::Kind;
using wintest::Keys;

constexpr int32_t kDark = 0x00C7D0D4;   // 212, 208, 199
constexpr int32_t kLight = 0x00F0F0F0;  // 240, 240, 240

using wintest::ModalJob;
using wintest::threadWindowOfClass;

class Presentation : public wintest::WinTest {
protected:
    PlanetPrefs& open(const Keys& keys = {}) {
        startWidget(keys);
        g.screenOrientation = "landscape";
        PlanetPrefs& p = loadedPrefs();
        wintest::pumpMessages();
        return p;
    }
    PlanetPrefs& openShown(const Keys& keys = {}) {
        PlanetPrefs& p = open(keys);
        p.show();
        wintest::pumpMessages();
        return p;
    }
    // Files beside the test program, as the installed program has them; removed afterwards.
    void makeFolder(const std::string& path) { beside_.folder(path); }
    void makeFile(const std::string& path, const std::string& content) { beside_.file(path, content); }
    void copyTabPictures(const std::vector<std::string>& names) {
        beside_.pictures(std::string(ORVELLE_ROOT) + "/resources/images/", names);
    }
    static void mouseMove(const Control& c) {
        SendMessageW(c.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    }
    // A right-click on a window; true when a popup menu opened (it is closed again at once).
    static bool rightClickOpensMenu(HWND h) {
        bool seen = false;
        ModalJob::after(100, [&] {
            seen = threadWindowOfClass(L"#32768") != nullptr;
            EndMenu();
            return seen;
        });
        SendMessageW(h, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4, 4));
        SendMessageW(h, WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
        ModalJob::drain();
        return seen;
    }
    static int toolCount(const PlanetPrefs& p) {
        return int(SendMessageW(p.toolTipWindow(), TTM_GETTOOLCOUNT, 0, 0));
    }

private:
    wintest::BesideProgram beside_;
};

// ---- tooltips and hover help ---------------------------------------------------------------------------

TEST_F(Presentation, TooltipsFollowTheSettingAndTheLinkKeepsItsOwn) {
    const struct {
        const char* setting;
        bool on;
    } cases[] = {{"1", true}, {"0", false}, {"true", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        PlanetPrefs& p = open({{"enableTooltips", c.setting}});
        for (size_t i = 0; i < kPrefsTooltipCount; ++i) {
            const PrefsTooltip& t = kPrefsTooltips[i];
            EXPECT_EQ(p.ctl(t.control).toolTipText(), c.on ? t.text : "") << prefsControlName(t.control);
        }
        for (const Preference& pref : kPreferences)
            if (*pref.tooltip)
                EXPECT_EQ(p.ctl(pref.control).toolTipText(), c.on ? pref.tooltip : "") << prefsControlName(pref.control);
        EXPECT_EQ(p.at("lblGitHub").toolTipText(), "Double Click to visit github");
        EXPECT_FALSE(p.at("lblConfigTab", 8).toolTipText().empty());
        EXPECT_TRUE(p.at("imgAboutClicked").toolTipText().empty());
        // The native tooltip window carries exactly the controls that have a text.
        int withText = 0;
        for (const auto& ctl : p.controls()) withText += ctl->toolTipText().empty() ? 0 : 1;
        EXPECT_EQ(toolCount(p), withText);
        p.btnCancel_Click();
        wintest::pumpMessages();
    }
}

TEST_F(Presentation, SaveAppliesTheTooltipChoiceAtOnceAndPutsTheTableTextsBack) {
    // A locked widget puts its sampled position into two boxes' tooltips at load.
    PlanetPrefs& p = open({{"enableTooltips", "1"}, {"preventDragging", "1"}, {"maximiseFormX", "12"}});
    EXPECT_EQ(p.at("txtLandscapeHoffset").toolTipText(), "Last Sampled Form X Horizontal Position : 12px");
    Control& box = p.at("chkEnableTooltips");
    wintest::userSets(box, 0);
    // Ticking alone changes nothing until Save.
    EXPECT_FALSE(p.at("btnSave").toolTipText().empty());
    p.btnSave_Click();
    EXPECT_EQ(wintest::fileValue("enableTooltips"), "0");
    EXPECT_TRUE(p.at("btnSave").toolTipText().empty());
    EXPECT_EQ(p.at("lblGitHub").toolTipText(), "Double Click to visit github");
    wintest::userSets(box, 1);
    p.btnSave_Click();
    EXPECT_EQ(p.at("btnSave").toolTipText(), "Save the changes you have made to the preferences");
    EXPECT_EQ(p.at("txtLandscapeHoffset").toolTipText(),
              "Field to hold the horizontal offset for the widget position in landscape mode.");
}

TEST_F(Presentation, HoverHelpFollowsEachFramesOwnGateAndLeavesWithTheWindow) {
    const struct {
        PrefsControl control;
        const char* tooltips;
        const char* balloons;
        bool shown;
    } cases[] = {
        {PrefsControl::fraGeneral, "0", "1", true},        {PrefsControl::fraGeneral, "1", "0", false},
        {PrefsControl::fraConfigInner, "1", "0", true},    {PrefsControl::fraConfigInner, "0", "1", false},
        {PrefsControl::fraPosition, "1", "0", true},       {PrefsControl::fraPositionInner, "1", "0", false},
        {PrefsControl::fraPositionInner, "0", "1", true},  {PrefsControl::fraAbout, "1", "0", true},
        {PrefsControl::chkEnableResizing, "1", "0", true}, {PrefsControl::txtPrefsFontCurrentSize, "0", "1", true},
        {PrefsControl::fraDefaultEditor, "1", "1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(prefsControlName(c.control)) + " tooltips " + c.tooltips + " balloons " + c.balloons);
        PlanetPrefs& p = openShown({{"enableTooltips", c.tooltips}, {"enableBalloonTooltips", c.balloons}});
        mouseMove(p.ctl(c.control));
        // The balloon there is, if it is this frame's: the display's pointer may rest over another frame
        // of the window (the larger window of a higher scale covers the middle of the screen), whose
        // own help may then show.
        HWND balloon = currentToolTip();
        if (balloon) {
            TOOLINFOW tool = {};
            tool.cbSize = TTTOOLINFOW_V1_SIZE;
            SendMessageW(balloon, TTM_ENUMTOOLSW, 0, LPARAM(&tool));
            if (HWND(tool.uId) != p.ctl(c.control).hwnd()) balloon = nullptr;
        }
        EXPECT_EQ(balloon != nullptr, c.shown);
        if (balloon) {
            EXPECT_TRUE(GetWindowLongW(balloon, GWL_STYLE) & TTS_BALLOON);
            // The balloon belongs to the control and carries its page's text, wrapped into lines.
            static wchar_t buf[2048];
            buf[0] = 0;
            TOOLINFOW ti = {};
            ti.cbSize = TTTOOLINFOW_V1_SIZE;
            ti.hwnd = p.ctl(c.control).hwnd();
            ti.uId = UINT_PTR(ti.hwnd);
            ti.lpszText = buf;
            SendMessageW(balloon, TTM_GETTEXTW, 0, LPARAM(&ti));
            std::string shown, expected = findPrefsHoverHelp(c.control)->text;
            for (char ch : toUtf8(buf))
                if (!isspace(static_cast<unsigned char>(ch))) shown += ch;
            expected.erase(std::remove_if(expected.begin(), expected.end(),
                                          [](char ch) { return isspace(static_cast<unsigned char>(ch)); }),
                           expected.end());
            EXPECT_EQ(shown, expected);
            EXPECT_NE(std::wstring(buf).find(L'\n'), std::wstring::npos);
        }
        // Closing the window takes the balloon with it at once.
        p.btnCancel_Click();
        EXPECT_EQ(currentToolTip(), nullptr);
        if (balloon) EXPECT_FALSE(IsWindow(balloon));
        wintest::pumpMessages();
    }
}

TEST_F(Presentation, UntickingBalloonTooltipsTakesTheBalloonOnScreenAway) {
    PlanetPrefs& p = openShown({{"enableTooltips", "1"}, {"enableBalloonTooltips", "1"}});
    mouseMove(p.at("fraGeneral"));
    const HWND balloon = currentToolTip();
    ASSERT_NE(balloon, nullptr);
    SendMessageW(p.at("chkEnableBalloonTooltips").hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(g.settings.enableBalloonTooltips, "0");
    EXPECT_EQ(currentToolTip(), nullptr);
    EXPECT_FALSE(IsWindow(balloon));
}

// ---- the window's menu ---------------------------------------------------------------------------------

TEST_F(Presentation, TheMenuHoldsItsItemsAndTheThemeSubmenu) {
    PlanetPrefs& p = open({{"skinTheme", "dark"}});
    const std::vector<wintest::MenuEntry> top = wintest::readMenu(p.prefsMnuPopmenu().handle());
    ASSERT_EQ(top.size(), 7u);
    const char* captions[] = {"About Orvelle Cairo widget", "", "Donate a coffee with KoFi", "Contact Support", "",
                              "Theme Colours", "Close Preferences"};
    for (size_t i = 0; i < top.size(); ++i) {
        EXPECT_EQ(top[i].separator, std::string(captions[i]).empty()) << i;
        if (!top[i].separator) EXPECT_EQ(top[i].text, captions[i]);
    }
    ASSERT_NE(top[5].submenu, nullptr);
    const std::vector<wintest::MenuEntry> theme = wintest::readMenu(top[5].submenu);
    ASSERT_EQ(theme.size(), 3u);
    EXPECT_EQ(theme[0].text, "Light Theme Enable");
    EXPECT_EQ(theme[1].text, "High Contrast Theme Enable");
    EXPECT_EQ(theme[2].text, "Auto Theme Selection");
    // The saved dark shade is checked; the captions stay as designed at load.
    EXPECT_FALSE(theme[0].checked);
    EXPECT_TRUE(theme[1].checked);
    EXPECT_FALSE(theme[2].checked);
}

TEST_F(Presentation, RightClicksOpenTheMenuWhereTheWindowSaysSo) {
    PlanetPrefs& p = openShown();
    const struct {
        const char* control;
        bool menu;
    } cases[] = {
        {"fraGeneralInner", true}, {"fraAbout", true}, {"fraPositionInner", true}, {"fraPosition", false},
        {"txtAboutText", true},    {"lblGitHub", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(rightClickOpensMenu(p.at(c.control).hwnd()), c.menu);
    }
    EXPECT_TRUE(rightClickOpensMenu(p.hwnd()));
    // The About text comes back usable, and a left click there opens nothing.
    EXPECT_TRUE(IsWindowEnabled(p.at("txtAboutText").hwnd()));
    bool seen = false;
    ModalJob::after(100, [&] {
        seen = threadWindowOfClass(L"#32768") != nullptr;
        EndMenu();
        return seen;
    });
    SendMessageW(p.at("txtAboutText").hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageW(p.at("txtAboutText").hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    ModalJob::drain();
    EXPECT_FALSE(seen);
    EXPECT_TRUE(IsWindowEnabled(p.at("txtAboutText").hwnd()));
}

// The window's buttons and menu items that the right-click menu has too run the same commands as the
// menu's: the same question, the same page, the same about panel.
TEST_F(Presentation, ItemsSharedWithTheRightClickMenuRunItsCommands) {
    PlanetPrefs& p = openShown();
    boxAnswer = IDYES;
    const struct {
        const char* what;
        std::function<void()> act;
        OutsidePage menuItem;
    } cases[] = {
        {"btnDonate", [&] { p.at("btnDonate").onClick(); }, OutsidePage::mnuCoffee},
        {"btnFacebook", [&] { p.at("btnFacebook").onClick(); }, OutsidePage::mnuFacebook},
        {"btnUpdate", [&] { p.at("btnUpdate").onClick(); }, OutsidePage::mnuLatest},
        {"menu mnuCoffee", [&] { p.runPrefsMenuItem(PrefsMenuItem::mnuCoffee); }, OutsidePage::mnuCoffee},
        {"menu mnuSupport", [&] { p.runPrefsMenuItem(PrefsMenuItem::mnuSupport); }, OutsidePage::mnuSupport},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        shells.clear();
        c.act();
        const OutsidePageRow& page = outsidePage(c.menuItem);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, page.question);
        ASSERT_EQ(shells.size(), 1u);
        EXPECT_EQ(shells[0].file, page.address);
    }

    ASSERT_NE(aboutWidget, nullptr);
    ASSERT_FALSE(aboutWidget->show());
    p.runPrefsMenuItem(PrefsMenuItem::mnuAbout);
    EXPECT_TRUE(aboutWidget->show());
    EXPECT_TRUE(IsWindowVisible(aboutWindow().hwnd()));
}

TEST_F(Presentation, MenuItemsRunTheirCommandsAndCloseDoesNotAsk) {
    PlanetPrefs& p = openShown();
    boxAnswer = IDNO;
    p.runPrefsMenuItem(PrefsMenuItem::mnuCoffee);
    p.runPrefsMenuItem(PrefsMenuItem::mnuSupport);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(shells.empty());
    boxAnswer = IDYES;
    p.runPrefsMenuItem(PrefsMenuItem::mnuSupport);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_NE(shells[0].file.find("issues"), std::string::npos) << shells[0].file;

    boxes.clear();
    wintest::userSets(p.at("chkEnableSounds"), 1);  // an unsaved edit
    ASSERT_TRUE(IsWindowEnabled(p.at("btnSave").hwnd()));
    p.runPrefsMenuItem(PrefsMenuItem::mnuClosePreferences);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(wintest::prefsClosed());
    EXPECT_FALSE(prefsWindowVisible());
    wintest::pumpMessages();
}

// ---- themes --------------------------------------------------------------------------------------------

// The shade the window shows: the form's own colour and that of every kind the shade reaches.
void expectShade(const PlanetPrefs& p, int32_t shade) {
    EXPECT_EQ(p.backColor(), shade);
    for (const auto& c : p.controls()) {
        SCOPED_TRACE(c->key());
        const bool takes = forms::kindRow(c->kind()).shade || c->kind() == Kind::Slider ||
                           c->name() == "txtAboutText";
        EXPECT_EQ(c->backColor(), takes ? shade : forms::kDefaultColour);
    }
}

// Whether every pixel of a screen rectangle shows this 0xRRGGBB colour once the window has painted (the
// screen may lag the window by a moment).
bool screenShows(const RECT& r, uint32_t rgb) {
    for (int i = 0; i < 50; ++i) {
        wintest::pumpMessages();
        bool all = true;
        for (uint32_t px : wintest::captureScreen(r)) all = all && px == rgb;
        if (all) return true;
        Sleep(20);
    }
    return false;
}

TEST_F(Presentation, ChoosingAShadeRecoloursTheListedKindsAndSavesIt) {
    PlanetPrefs& p = openShown({{"skinTheme", "light"}, {"lastSelectedTab", "general"}});
    expectShade(p, kLight);
    p.mnuDark_Click();
    expectShade(p, kDark);
    EXPECT_EQ(wintest::fileValue("skinTheme"), "dark");
    EXPECT_TRUE(p.prefsMnuPopmenu().checked(PrefsMenuItem::mnuDark));
    EXPECT_FALSE(p.prefsMnuPopmenu().checked(PrefsMenuItem::mnuLight));
    EXPECT_EQ(p.prefsMnuPopmenu().caption(PrefsMenuItem::mnuDark), "Dark Theme Enabled");
    EXPECT_EQ(p.prefsMnuPopmenu().caption(PrefsMenuItem::mnuLight), "Light Theme Enable");

    // On screen: an empty spot of the General page in the window's shade.
    RECT page = {};
    GetWindowRect(p.at("fraGeneralInner").hwnd(), &page);
    const RECT spot = {page.right - 12, page.bottom - 12, page.right - 8, page.bottom - 8};
    EXPECT_TRUE(screenShows(spot, 0xD4D0C7u));

    p.mnuLight_Click();
    expectShade(p, kLight);
    EXPECT_EQ(wintest::fileValue("skinTheme"), "light");
    EXPECT_TRUE(p.prefsMnuPopmenu().checked(PrefsMenuItem::mnuLight));
    EXPECT_TRUE(screenShows(spot, 0xF0F0F0u));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Presentation, AutomaticModeShowsItsMessagesAndSavesTheShadeOnScreen) {
    PlanetPrefs& p = open({{"skinTheme", "dark"}});
    p.mnuAuto_Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, themeMessage::kAutoOn);
    EXPECT_EQ(boxes[0].style, unsigned(MB_OK));
    EXPECT_TRUE(p.themeTimer().enabled());
    EXPECT_TRUE(p.prefsMnuPopmenu().checked(PrefsMenuItem::mnuAuto));
    EXPECT_EQ(p.prefsMnuPopmenu().caption(PrefsMenuItem::mnuAuto), "Auto Theme Enabled - Click to Disable");
    // Whatever this system's colours decide, the file holds the shade on screen and the check marks agree.
    const bool dark = p.backColor() == kDark;
    EXPECT_TRUE(dark || p.backColor() == kLight);
    EXPECT_EQ(wintest::fileValue("skinTheme"), dark ? "dark" : "light");
    EXPECT_EQ(p.prefsMnuPopmenu().checked(PrefsMenuItem::mnuDark), dark);
    EXPECT_EQ(p.prefsMnuPopmenu().caption(PrefsMenuItem::mnuDark), dark ? "Dark Theme Enabled" : "Dark Theme Enable");

    // A tick decides again; the file is written again with the same shade.
    WritePrivateProfileStringA(g.section.c_str(), "skinTheme", "somethingelse", g.settingsFile.c_str());
    p.themeTimer_Timer();
    if (IsThemeActive()) EXPECT_EQ(wintest::fileValue("skinTheme"), dark ? "dark" : "light");

    p.mnuAuto_Click();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, themeMessage::kAutoOff);
    EXPECT_FALSE(p.themeTimer().enabled());
    EXPECT_FALSE(p.prefsMnuPopmenu().checked(PrefsMenuItem::mnuAuto));

    // Dark while automatic mode is on ends it without a word.
    p.mnuAuto_Click();
    ASSERT_EQ(boxes.size(), 3u);
    p.mnuDark_Click();
    EXPECT_EQ(boxes.size(), 3u);
    EXPECT_FALSE(p.themeTimer().enabled());
    EXPECT_EQ(p.prefsMnuPopmenu().caption(PrefsMenuItem::mnuAuto), "Auto Theme Disabled - Click to Enable");
    expectShade(p, kDark);
}

TEST_F(Presentation, AtLoadTheStoredShadeIsKeptAsReadAndAnEmptyOneGoesAutomatic) {
    {
        PlanetPrefs& p = open({{"skinTheme", "Dark"}});
        expectShade(p, kLight);
        EXPECT_EQ(wintest::fileValue("skinTheme"), "Dark");
        EXPECT_FALSE(p.themeTimer().enabled());
        p.btnCancel_Click();
        wintest::pumpMessages();
    }
    // Nothing stored where the classic look can appear: automatic mode, no shade until the first tick.
    g.settings.skinTheme = "";
    g.classicThemeCapable = true;
    PlanetPrefs& p = loadedPrefs();
    EXPECT_TRUE(p.themeTimer().enabled());
    EXPECT_EQ(p.prefsMnuPopmenu().caption(PrefsMenuItem::mnuAuto), "Auto Theme Enabled - Click to Disable");
    EXPECT_EQ(p.backColor(), forms::kDefaultColour);
    p.btnCancel_Click();
    wintest::pumpMessages();
    // Where it cannot: the decision under visual styles, saved.
    g.settings.skinTheme = "";
    g.classicThemeCapable = false;
    PlanetPrefs& q = loadedPrefs();
    EXPECT_FALSE(q.themeTimer().enabled());
    const bool dark = GetSysColor(COLOR_BTNFACE) == kClassicButtonFace;
    expectShade(q, dark ? kDark : kLight);
    EXPECT_EQ(wintest::fileValue("skinTheme"), dark ? "dark" : "light");
}

TEST_F(Presentation, TabPicturesComeFromTheShadesFilesAndMissingOnesLeaveThePicture) {
    PlanetPrefs& p = open({{"skinTheme", "light"}});
    // No resources folder beside the test program: a theme change keeps every picture as it was.
    std::vector<bool> had;
    for (const auto& c : p.controls()) had.push_back(c->hasPicture());
    p.mnuDark_Click();
    for (size_t i = 0; i < had.size(); ++i) EXPECT_EQ(p.controls()[i]->hasPicture(), had[i]);

    copyTabPictures({"general-icon-dark-600.jpg", "general-icon-dark-600-clicked.jpg", "about-icon-light-600.jpg"});
    p.mnuDark_Click();
    EXPECT_TRUE(p.at("imgGeneral").hasPicture());
    EXPECT_TRUE(p.at("imgGeneralClicked").hasPicture());
    EXPECT_FALSE(p.at("imgAbout").hasPicture());
    p.mnuLight_Click();
    EXPECT_TRUE(p.at("imgAbout").hasPicture());
    EXPECT_TRUE(p.at("imgGeneral").hasPicture());  // its light file is missing: the dark picture stays
}

// ---- corner resizing -----------------------------------------------------------------------------------

struct Geometry {
    int left, top, width, height;
    bool operator==(const Geometry& o) const {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
};
std::vector<Geometry> geometryOf(const PlanetPrefs& p) {
    std::vector<Geometry> out;
    for (const auto& c : p.controls()) out.push_back({c->left(), c->top(), c->width(), c->height()});
    return out;
}

// Sets the outer height as a drag of the bottom edge would; the window answers with its width.
void dragHeightTo(PlanetPrefs& p, int heightTwips) {
    p.setSize(p.width(), heightTwips);
    wintest::pumpMessages();
}

TEST_F(Presentation, CornerResizingScalesEverythingFromOneRecordWithoutDrift) {
    PlanetPrefs& p = openShown({{"lastSelectedTab", "about"}});
    Control& box = p.at("chkEnableResizing");
    ASSERT_TRUE(box.visible());
    EXPECT_EQ(box.caption(), "Enable Corner Resize");
    wintest::userSets(box, 1);
    ASSERT_TRUE(p.prefsResizingEnabled());
    EXPECT_EQ(box.caption(), "Disable Corner Resizing");
    EXPECT_TRUE(p.at("txtPrefsFontCurrentSize").visible());
    EXPECT_TRUE(p.at("lblCurrentFontsTab").visible());
    for (const char* page : {"fraGeneral", "fraConfig", "fraPosition", "fraFonts", "fraWindow", "fraDevelopment"}) {
        EXPECT_EQ(p.at(page).height(), p.at("fraAbout").height()) << page;
        EXPECT_EQ(p.at(page).width(), p.at("fraAbout").width()) << page;
    }
    const ProportionalLayout& record = p.prefsControlPositions();
    ASSERT_TRUE(record.recorded());
    ASSERT_EQ(record.size(), p.controls().size());
    const std::vector<Geometry> designed = geometryOf(p);
    const int startHeight = p.height();

    const int heights[] = {startHeight * 3 / 2, startHeight * 5 / 4, startHeight * 2, startHeight * 11 / 10};
    std::vector<std::vector<Geometry>> firstVisit;
    for (int h : heights) {
        SCOPED_TRACE(h);
        dragHeightTo(p, h);
        // The height decides and the width follows, to the pixel.
        EXPECT_NEAR(p.width(), proportionalWidthForHeight(p.height()), win::pixelsToTwips(1));
        const std::vector<Geometry> now = geometryOf(p);
        for (size_t i = 0; i < now.size(); ++i) {
            const Control& c = *p.controls()[i];
            if (c.kind() == Kind::ComboBox) EXPECT_EQ(now[i].height, designed[i].height) << c.key();
            if (c.kind() == Kind::Image) EXPECT_EQ(now[i].height, now[i].width) << c.key();
        }
        // A label's font and the size the Fonts page shows follow the height.
        const float y = record.factorY(float(p.scaleHeight()));
        EXPECT_NEAR(p.at("lblAbout").font().size, 8 * y, 1e-3);
        EXPECT_EQ(p.at("txtPrefsFontCurrentSize").text(), fontSizeText(8 * y));
        firstVisit.push_back(now);
    }
    const size_t fonts = p.fontCount();
    // Many more drags through the same sizes: nothing moves anywhere new, and no font is made again.
    for (int round = 0; round < 15; ++round)
        for (size_t k = 0; k < std::size(heights); ++k) {
            dragHeightTo(p, heights[k]);
            if (round == 14) EXPECT_TRUE(geometryOf(p) == firstVisit[k]) << heights[k];
        }
    EXPECT_EQ(p.fontCount(), fonts);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Presentation, TheDragKeepsTheProportionOnlyInResizingMode) {
    PlanetPrefs& p = openShown({{"lastSelectedTab", "about"}});
    RECT r = {100, 100, 700, 1000};
    SendMessageW(p.hwnd(), WM_SIZING, WMSZ_BOTTOMRIGHT, LPARAM(&r));
    EXPECT_EQ(r.right, 700);  // fixed mode: not ours to shape
    EXPECT_FALSE(GetWindowLongW(p.hwnd(), GWL_STYLE) & WS_THICKFRAME);
    // Fixed mode: any size snaps back to the locked width and the page's height.
    const int pageHeight = p.height();
    p.setSize(12000, 5000);
    wintest::pumpMessages();
    EXPECT_EQ(p.width(), 9090);
    EXPECT_EQ(p.height(), pageHeight);

    wintest::userSets(p.at("chkEnableResizing"), 1);
    EXPECT_TRUE(GetWindowLongW(p.hwnd(), GWL_STYLE) & WS_THICKFRAME);
    r = {100, 100, 700, 1000};
    SendMessageW(p.hwnd(), WM_SIZING, WMSZ_BOTTOMRIGHT, LPARAM(&r));
    EXPECT_EQ(r.bottom, 1000);
    EXPECT_NEAR(r.right - r.left, win::twipsToPixels(proportionalWidthForHeight(win::pixelsToTwips(900))), 1);
    EXPECT_EQ(r.left, 100);
    r = {100, 100, 700, 1000};
    SendMessageW(p.hwnd(), WM_SIZING, WMSZ_BOTTOMLEFT, LPARAM(&r));
    EXPECT_EQ(r.right, 700);  // the left edge follows the pointer
}

// At every display scale the window is its 100-percent self scaled by DPI / 96: each control's place and
// size (twips at the screen's DPI), each font (points at the screen's DPI), the window centred on the
// screen, and the tab pictures of the set nearest to the pixels they are shown at (40 at 100 percent).
TEST_F(Presentation, TheWindowFollowsTheDisplayScale) {
    std::vector<std::string> sets;
    for (const TabPictureSet& s : kTabPictureSets) sets.push_back("general-icon-light-" + std::to_string(s.tag) + ".jpg");
    copyTabPictures(sets);
    startWidget({{"skinTheme", "light"}, {"lastSelectedTab", "general"}});
    determineScreenDimensions();
    PlanetPrefs& p = loadedPrefs();
    p.show();
    wintest::pumpMessages();
    wintest::expectPrefsAt(p, win::logicalDpi());

    RECT w = {};
    GetWindowRect(p.hwnd(), &w);
    EXPECT_NEAR((w.left + w.right) / 2.0, GetSystemMetrics(SM_CXSCREEN) / 2.0, 1);
    EXPECT_NEAR((w.top + w.bottom) / 2.0, GetSystemMetrics(SM_CYSCREEN) / 2.0, 1);
}

// Every page is in reach at every scale: a window taller than the work area (the About page at 150
// percent on a 1080-line screen) is cut to it and scrolls; its command buttons can be brought onto it.
TEST_F(Presentation, EveryPageFitsTheWorkAreaOrScrollsItsButtonsIntoReach) {
    PlanetPrefs& p = openShown();
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(p.hwnd(), MONITOR_DEFAULTTOPRIMARY), &info));
    const RECT work = info.rcWork;
    int scrolled = 0;
    for (const PrefsTab& t : kPrefsTabs) {
        SCOPED_TRACE(t.key);
        p.picButtonMouseUpEvent(t);
        wintest::pumpMessages();
        const bool scrolls = wintest::expectPageInReach(p, work);
        // Back at the top the page's first control is where it was laid out.
        SendMessageW(p.hwnd(), WM_VSCROLL, SB_TOP, 0);
        RECT page = {};
        GetWindowRect(p.at("fraGeneralButton").hwnd(), &page);
        MapWindowPoints(nullptr, p.hwnd(), reinterpret_cast<POINT*>(&page), 2);
        EXPECT_NEAR(page.top, win::twipsToPixels(p.at("fraGeneralButton").top()), 1);
        scrolled += scrolls;
    }
    // At 100 percent every page fits a 1080-line screen; at 200 percent the tallest four do not.
    if (win::logicalDpi() == 96) EXPECT_EQ(scrolled, 0);
    if (win::logicalDpi() >= 192 && work.bottom - work.top <= 1080) EXPECT_EQ(scrolled, 4);
}

TEST_F(Presentation, LargerWindowsLoadTheLargerTabPictures) {
    copyTabPictures({"general-icon-light-600.jpg", "general-icon-light-730.jpg"});
    PlanetPrefs& p = openShown({{"lastSelectedTab", "about"}, {"skinTheme", "light"}});
    ASSERT_EQ(p.at("imgGeneral").pictureSize().cx, 40);
    wintest::userSets(p.at("chkEnableResizing"), 1);
    // The size tag follows the outer width: 10500 twips and more take the 730 pictures. The 834 file is
    // missing, so at that size the 730 picture stays.
    const struct {
        int width, tag, pixels;
    } cases[] = {{10500, 730, 49}, {9600, 600, 40}, {12100, 834, 40}, {10600, 730, 49}, {12600, 834, 49}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        dragHeightTo(p, proportionalHeightForWidth(c.width) + win::pixelsToTwips(2));
        ASSERT_GE(p.width(), c.width);
        EXPECT_EQ(p.prefsIconSize(), c.tag);
        EXPECT_EQ(p.at("imgGeneral").pictureSize().cx, c.pixels);
        EXPECT_EQ(p.at("imgGeneralClicked").pictureSize().cx, 0);  // its pressed file is absent
    }
}

TEST_F(Presentation, UntickingReloadsTheWindowOnTheSamePage) {
    PlanetPrefs& p = openShown({{"lastSelectedTab", "about"}});
    wintest::userSets(p.at("chkEnableResizing"), 1);
    dragHeightTo(p, p.height() * 3 / 2);
    wintest::userSets(p.at("chkEnableResizing"), 0);
    PlanetPrefs* fresh = planetPrefs();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, &p);
    wintest::pumpMessages();  // the old window goes now
    EXPECT_TRUE(fresh->visible());
    EXPECT_FALSE(fresh->prefsResizingEnabled());
    EXPECT_EQ(fresh->at("chkEnableResizing").caption(), "Enable Corner Resizing");
    EXPECT_EQ(fresh->at("chkEnableResizing").value(), 0);
    EXPECT_TRUE(fresh->at("fraAbout").visible());
    EXPECT_FALSE(fresh->at("txtPrefsFontCurrentSize").visible());
    EXPECT_EQ(fresh->width(), 9090);
    EXPECT_EQ(fresh->height(), fresh->prefsTabHeight());
    EXPECT_EQ(fresh->at("fraGeneral").height(), 3422);
    EXPECT_FALSE(GetWindowLongW(fresh->hwnd(), GWL_STYLE) & WS_THICKFRAME);
    EXPECT_TRUE(boxes.empty());
}

// ---- the font ------------------------------------------------------------------------------------------

// Answers the font dialog when it appears; records who owns it.
void answerFontDialog(HWND* owner, const wchar_t* face, const wchar_t* size) {
    ModalJob::after(200, [=] {
        HWND d = threadWindowOfClass(L"#32770");
        if (!d) return false;
        *owner = GetWindow(d, GW_OWNER);
        if (!face) {
            PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
            return true;
        }
        const int kFaceList = 0x470, kSizeList = 0x472;  // the dialog's face and size boxes
        HWND faces = GetDlgItem(d, kFaceList), sizes = GetDlgItem(d, kSizeList);
        SendMessageW(faces, CB_SELECTSTRING, WPARAM(-1), LPARAM(face));
        SendMessageW(d, WM_COMMAND, MAKEWPARAM(kFaceList, CBN_SELCHANGE), LPARAM(faces));
        SendMessageW(sizes, CB_SELECTSTRING, WPARAM(-1), LPARAM(size));
        SendMessageW(d, WM_COMMAND, MAKEWPARAM(kSizeList, CBN_SELCHANGE), LPARAM(sizes));
        PostMessageW(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(d, IDOK)));
        return true;
    });
}

TEST_F(Presentation, ACancelledFontDialogStillRewritesTheFourKeys) {
    PlanetPrefs& p = openShown(
        {{"prefsFont", "Tahoma"}, {"prefsFontSize", "8.5"}, {"prefsFontItalics", "false"}, {"prefsFontColour", "255"}});
    p.at("btnSave").setEnabled(false);
    HWND owner = nullptr;
    answerFontDialog(&owner, nullptr, nullptr);
    p.btnPrefsFont_Click();
    ModalJob::drain();
    EXPECT_EQ(owner, p.hwnd());
    EXPECT_TRUE(IsWindowEnabled(p.at("btnSave").hwnd()));
    EXPECT_EQ(wintest::fileValue("prefsFont"), "Tahoma");
    EXPECT_EQ(wintest::fileValue("prefsFontSize"), "8");
    EXPECT_EQ(wintest::fileValue("prefsFontItalics"), "False");
    EXPECT_EQ(wintest::fileValue("prefsFontColour"), "255");
    EXPECT_EQ(p.at("txtPrefsFont").text(), "Tahoma");
    EXPECT_EQ(p.at("txtPrefsFontSize").text(), "8");
    EXPECT_EQ(p.at("txtPrefsFont").foreColor(), 255);

    // Nothing stored: the box shows the fallback face while the setting stays empty.
    g.settings.prefsFont = "";
    answerFontDialog(&owner, nullptr, nullptr);
    p.btnPrefsFont_Click();
    ModalJob::drain();
    EXPECT_TRUE(wintest::keyPresent("prefsFont"));
    EXPECT_EQ(wintest::fileValue("prefsFont"), "");
    EXPECT_EQ(p.at("txtPrefsFont").text(), "arial");
    EXPECT_EQ(p.at("txtPrefsFont").font().face, "arial");

    // Without a settings file only the values in memory change; the button creates no file.
    ASSERT_TRUE(DeleteFileA(g.settingsFile.c_str()));
    g.settings.prefsFontSize = "11";
    answerFontDialog(&owner, nullptr, nullptr);
    p.btnPrefsFont_Click();
    ModalJob::drain();
    EXPECT_FALSE(fFExists(g.settingsFile));
    EXPECT_EQ(g.settings.prefsFontSize, "11");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Presentation, AConfirmedFontIsStoredAndShownOnTheTextControls) {
    PlanetPrefs& p = openShown(
        {{"prefsFont", ""}, {"prefsFontSize", "8"}, {"prefsFontItalics", "True"}, {"prefsFontColour", "32768"}});
    HWND owner = nullptr;
    answerFontDialog(&owner, L"Tahoma", L"12");
    p.btnPrefsFont_Click();
    ModalJob::drain();
    EXPECT_EQ(wintest::fileValue("prefsFont"), "Tahoma");
    EXPECT_EQ(wintest::fileValue("prefsFontSize"), "12");
    EXPECT_EQ(wintest::fileValue("prefsFontItalics"), "False");  // the dialog opens upright
    EXPECT_EQ(wintest::fileValue("prefsFontColour"), "32768");
    for (const auto& c : p.controls()) {
        SCOPED_TRACE(c->key());
        const bool text = c->kind() != Kind::Image && c->kind() != Kind::Slider;
        EXPECT_EQ(c->font().face, text ? "Tahoma" : "");
        if (text) EXPECT_EQ(c->font().size, 12);
        EXPECT_EQ(c->foreColor(), text && c->kind() != Kind::Button ? 32768 : forms::kDefaultColour);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Presentation, TheStoredFontIsAppliedAtEveryOpening) {
    {
        // An empty face (the default fills one in when the file has none) applies nothing.
        startWidget({{"prefsFontSize", "12"}});
        g.settings.prefsFont = "";
        PlanetPrefs& p = loadedPrefs();
        for (const auto& c : p.controls()) EXPECT_EQ(c->font().face, "") << c->key();
        p.btnCancel_Click();
        wintest::pumpMessages();
    }
    PlanetPrefs& p = open({{"prefsFont", "Liberation Serif"},
                           {"prefsFontSize", "10"},
                           {"prefsFontItalics", "True"},
                           {"prefsFontColour", "255"}});
    for (const char* name : {"lblGen", "chkGenStartup", "btnSave", "fraConfig", "cmbDebug", "txtOpenFile"}) {
        const Control& c = std::string(name) == "lblGen" ? p.at(name, 0) : p.at(name);
        EXPECT_EQ(c.font().face, "Liberation Serif") << name;
        EXPECT_EQ(c.font().size, 10) << name;
        EXPECT_TRUE(c.font().italic) << name;
    }
    EXPECT_EQ(p.at("btnSave").foreColor(), forms::kDefaultColour);  // buttons keep their text colour
    EXPECT_EQ(p.at("chkGenStartup").foreColor(), 255);
    EXPECT_EQ(p.at("imgGeneral").font().face, "");
    EXPECT_EQ(p.at("txtPrefsFont").text(), "Liberation Serif");

    // A size of 0 leaves the sizes while italic and colour still apply.
    changeFormFont(p, StoredFont{"", 0, false, 128});
    EXPECT_EQ(p.at("chkGenStartup").font().size, 10);
    EXPECT_FALSE(p.at("chkGenStartup").font().italic);
    EXPECT_EQ(p.at("chkGenStartup").font().face, "Liberation Serif");
    EXPECT_EQ(p.at("chkGenStartup").foreColor(), 128);
}

TEST_F(Presentation, AnUnreadableItalicFlagStopsTheFontButtonWithTheError) {
    PlanetPrefs& p = open({{"prefsFont", "Tahoma"}, {"prefsFontItalics", "maybe"}});
    // The window's load stops its fill at the font step with the same error.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("Error 13 (Type mismatch) in procedure adjustPrefsControls", 0), 0u) << boxes[0].text;
    boxes.clear();
    p.at("btnSave").setEnabled(false);
    p.btnPrefsFont_Click();  // no dialog: the handler stops before it
    EXPECT_TRUE(IsWindowEnabled(p.at("btnSave").hwnd()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("Error 13 (Type mismatch) in procedure btnPrefsFont_Click", 0), 0u) << boxes[0].text;
    EXPECT_EQ(g.settings.prefsFontItalics, "maybe");
    boxes.clear();
}

// ---- the About page ------------------------------------------------------------------------------------

TEST_F(Presentation, TheAboutTextComesFromItsFileOrIsBuiltIn) {
    const std::string txt = programFolder() + "\\resources\\txt";
    const std::string file = txt + "\\about.txt";
    ASSERT_FALSE(fFExists(file));
    {
        PlanetPrefs& p = open();
        EXPECT_EQ(p.at("txtAboutText").text(), kBuiltInAboutText);
        p.btnCancel_Click();
        wintest::pumpMessages();
    }
    makeFolder(programFolder() + "\\resources");
    makeFolder(txt);
    makeFile(file, "Line one\r\nLine two\r\n");
    {
        PlanetPrefs& p = open();
        EXPECT_EQ(p.at("txtAboutText").text(), "Line one\r\nLine two\r\n");
        p.btnCancel_Click();
        wintest::pumpMessages();
    }
    wintest::writeFile(file, "");
    PlanetPrefs& p = open();
    EXPECT_EQ(p.at("txtAboutText").text(), "");
}

TEST_F(Presentation, TheRepositoryLinkLightsUpAndAsksBeforeOpening) {
    PlanetPrefs& p = openShown({{"lastSelectedTab", "development"}});
    Control& link = p.at("lblGitHub");
    mouseMove(link);
    EXPECT_EQ(link.foreColor(), int32_t(GetSysColor(COLOR_HIGHLIGHT)));
    mouseMove(p.at("fraDefaultEditor"));
    EXPECT_EQ(link.foreColor(), int32_t(GetSysColor(COLOR_BTNTEXT)));

    boxAnswer = IDNO;
    link.onDblClick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "This option opens a browser window and take you straight to Github. Proceed?");
    EXPECT_EQ(boxes[0].style, 52u);
    EXPECT_TRUE(shells.empty());
    boxAnswer = IDYES;
    link.onDblClick();
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(shells[0].verb, "Open");
    EXPECT_EQ(shells[0].file, "https://github.com/orvelle/orvelle");
    EXPECT_EQ(shells[0].owner, p.hwnd());
    EXPECT_EQ(shells[0].directory, programFolder());
    EXPECT_EQ(shells[0].show, SW_SHOWNORMAL);
}

TEST_F(Presentation, TheScrollBarCoverGivesWayToThePointer) {
    PlanetPrefs& p = openShown({{"lastSelectedTab", "about"}});
    Control& cover = p.at("fraScrollbarCover");
    EXPECT_FALSE(cover.visible());
    SendMessageW(p.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(cover.visible());
    mouseMove(p.at("txtAboutText"));
    EXPECT_FALSE(cover.visible());
    mouseMove(p.at("fraAbout"));
    EXPECT_TRUE(cover.visible());
    mouseMove(cover);
    EXPECT_FALSE(cover.visible());
    // It lies over the text box's scroll bar.
    const Control& text = p.at("txtAboutText");
    const int scrollBar = win::pixelsToTwips(GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_LE(cover.left(), text.left() + text.width() - scrollBar);
    EXPECT_GE(cover.left() + cover.width(), text.left() + text.width());
    EXPECT_LE(cover.top(), text.top());
    EXPECT_GE(cover.top() + cover.height(), text.top() + text.height());
}

TEST_F(Presentation, DebugInfoOnlySaysSo) {
    PlanetPrefs& p = open();
    SendMessageW(p.at("btnAboutDebugInfo").hwnd(), BM_CLICK, 0, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The debug mode is not yet enabled.");
    EXPECT_EQ(boxes[0].style, unsigned(MB_OK));
    EXPECT_TRUE(shells.empty());
}

}  // namespace
