// Settings applied to the real widget window and the real right-click menu.
#include "support.h"

#include "menu/menuForm.h"
#include "widget/cwPlanet.h"

#include <commctrl.h>

#include <cstring>
#include <functional>
#include <ostream>

using namespace orvelle;
using namespace wintest;

namespace {

// The fixture reads the widget window's extended style, which the topmost and taskbar tests
// inspect.
class Applying : public WinTest {
protected:
    static LONG exStyle() { return GetWindowLongA(widgetWindow().hwnd(), GWL_EXSTYLE); }
};

// Debug is on and an editor is set, because the Edit entry appears only with both (see the
// EditHidden cases below).
TEST_F(Applying, MenuShowsEveryEntryInOrder) {
    startWidget({{"debug", "1"}, {"defaultEditor", "C:\\x\\y.vbp"}});
    // sep expects a separator and sub expects a submenu. For blank, cmd and check, only the text
    // and the absence of those two are checked, so blank is an empty entry that is not a
    // separator.
    enum Kind { cmd, sep, blank, sub, check };
    const struct {
        const char* text;
        Kind kind;
    } top[] = {
        {"About Orvelle Cairo widget", cmd},
        {"", sep},
        {"Widget Preferences", cmd},
        {"", sep},
        {"Donate a coffee with KoFi", cmd},
        {"", blank},
        {"Orvelle One-Page Help", cmd},
        {"Online Help and other options", sub},
        {"", blank},
        {"Reveal Widget in Windows Explorer", cmd},
        {"", blank},
        {"Reload Widget (F5)", cmd},
        {"Edit Widget using C:\\x\\y.vbp", cmd},
        {"Switch off my functions", check},
        {"Turn all functions ON", check},
        {"", sep},
        {"Lock Widget", check},
        {"Hide Widget for 1 min.", cmd},
        {"Close Widget", cmd},
    };
    const char* online[] = {"See the other widgets", "Download Latest Version from Github", "Contact Support",
                            "Chat about the widget on Facebook", "Open Help CHM"};

    const std::vector<MenuEntry> entries = readMenu(menuForm().popup());
    // 19 entries are expected, in exactly this order.
    ASSERT_EQ(entries.size(), std::size(top));
    HMENU onlineMenu = nullptr;
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].text, top[i].text);
        EXPECT_EQ(entries[i].separator, top[i].kind == sep);
        EXPECT_EQ(entries[i].submenu != nullptr, top[i].kind == sub);
        // The submenu handle is kept so that its five entries can be read next.
        if (top[i].kind == sub) onlineMenu = entries[i].submenu;
    }
    ASSERT_NE(onlineMenu, nullptr);
    const std::vector<MenuEntry> inner = readMenu(onlineMenu);
    ASSERT_EQ(inner.size(), std::size(online));
    for (size_t i = 0; i < inner.size(); ++i) {
        EXPECT_EQ(inner[i].text, online[i]);
        EXPECT_FALSE(inner[i].separator);
        EXPECT_EQ(inner[i].submenu, nullptr);
    }
}

// One settings file, and what the applied widget must show for it.
struct Applied {
    // Used both as the instantiated test's name and in gtest's printout.
    const char* name;
    Keys keys;
    // Runs after the widget has started with keys, and holds all of the case's expectations.
    std::function<void()> check;
};
// Lets gtest print a parameter by its name.
void PrintTo(const Applied& a, std::ostream* os) { *os << a.name; }

class AppliedSettings : public Applying, public testing::WithParamInterface<Applied> {};

TEST_P(AppliedSettings, ShowOnTheWidgetAndItsMenu) {
    startWidget(GetParam().keys);
    GetParam().check();
}

// The two function entries are expected to be checked the opposite way to each other.
void expectChecks(bool switchOff, bool functionsOn) {
    EXPECT_EQ(findEntry("Switch off my functions").checked, switchOff);
    EXPECT_EQ(findEntry("Turn all functions ON").checked, functionsOn);
}

// A prefix match, because the caption ends with the editor's path; rfind at position 0 succeeds
// only at the start.
bool editEntryShown() {
    for (const MenuEntry& e : readMenu(menuForm().popup()))
        if (e.text.rfind("Edit Widget", 0) == 0) return true;
    return false;
}

// The gaugeSize cases show the zoom as the percent divided by 100 (60 gives 0.6), held between
// 0.05 and 1.2, with non-numeric text giving 0.05. Opacity 60 likewise gives 0.6.
const Applied kApplied[] = {
    {"FunctionsOn", {{"gaugeFunctions", "1"}}, [] { expectChecks(false, true); }},
    {"FunctionsOff", {{"gaugeFunctions", "0"}}, [] { expectChecks(true, false); }},
    {"EditHiddenWithoutEditor", {{"debug", "1"}, {"defaultEditor", ""}},
     [] {
         EXPECT_FALSE(editEntryShown());
         // 18 is the full menu of 19 without the Edit entry.
         EXPECT_EQ(readMenu(menuForm().popup()).size(), 18u);
     }},
    {"EditHiddenOutsideDebug", {{"debug", "0"}, {"defaultEditor", "C:\\x\\y.vbp"}},
     [] { EXPECT_FALSE(editEntryShown()); }},
    {"EditShownWithEditor", {{"debug", "1"}, {"defaultEditor", "C:\\x\\y.vbp"}},
     [] { EXPECT_FALSE(findEntry("Edit Widget using C:\\x\\y.vbp").text.empty()); }},
    {"Locked", {{"preventDragging", "1"}},
     [] {
         EXPECT_TRUE(findEntry("Lock Widget").checked);
         EXPECT_TRUE(planetWidget->Locked());
     }},
    {"Unlocked", {{"preventDragging", "0"}},
     [] {
         EXPECT_FALSE(findEntry("Lock Widget").checked);
         EXPECT_FALSE(planetWidget->Locked());
     }},
    {"HideForFiveMinutes", {{"hidingTime", "1"}},
     [] {
         EXPECT_FALSE(findEntry("Hide Widget for 5 min.").text.empty());
         // hidingTime index 1 maps to 5 minutes, and the caption shows the same number.
         EXPECT_EQ(g.hidingMinutes, 5);
     }},
    {"UnknownHidingTimeKeepsTheDesignCaption", {{"hidingTime", "9"}},
     [] {
         EXPECT_FALSE(findEntry("Hide Widget").text.empty());
         // An unknown index at start-up leaves the caption bare and the minutes at 0.
         EXPECT_EQ(g.hidingMinutes, 0);
     }},
    {"ZoomClampsHigh", {{"gaugeSize", "220"}}, [] { EXPECT_DOUBLE_EQ(planetWidget->Zoom(), 1.2); }},
    {"ZoomClampsLow", {{"gaugeSize", "3"}}, [] { EXPECT_DOUBLE_EQ(planetWidget->Zoom(), 0.05); }},
    {"ZoomOfNonsenseIsTheSmallest", {{"gaugeSize", "abc"}}, [] { EXPECT_DOUBLE_EQ(planetWidget->Zoom(), 0.05); }},
    {"ZoomFromPercent", {{"gaugeSize", "60"}}, [] { EXPECT_DOUBLE_EQ(planetWidget->Zoom(), 0.6); }},
    {"WheelUp", {{"scrollWheelDirection", "0"}}, [] { EXPECT_EQ(planetWidget->ZoomDirection(), "up"); }},
    {"WheelDown", {{"scrollWheelDirection", "1"}}, [] { EXPECT_EQ(planetWidget->ZoomDirection(), "down"); }},
    {"Opacity", {{"opacity", "60"}}, [] { EXPECT_DOUBLE_EQ(planetWidget->opacity(), 0.6); }},
};

// Each instance is named after its case, for example
// Files/AppliedSettings.ShowOnTheWidgetAndItsMenu/Locked.
INSTANTIATE_TEST_SUITE_P(Files, AppliedSettings, testing::ValuesIn(kApplied),
                         [](const testing::TestParamInfo<Applied>& info) { return std::string(info.param.name); });

// The widget starts at 5 minutes; index 9 leaves the caption at 5, and index 5 then changes it to
// 60.
TEST_F(Applying, HideCaptionFollowsLaterHidingTimes) {
    startWidget({{"hidingTime", "1"}});
    g.settings.hidingTime = "9";  // an unknown index keeps the minutes already in force
    adjustMainControls();
    EXPECT_FALSE(findEntry("Hide Widget for 5 min.").text.empty());
    g.settings.hidingTime = "5";
    adjustMainControls();
    EXPECT_FALSE(findEntry("Hide Widget for 60 min.").text.empty());
}

// Level 7 leaves the topmost state as it was: it stays topmost after 2 and stays off after 0.
// Level 0 clears it and 2 sets it.
TEST_F(Applying, WindowLevelSetsAndClearsAlwaysOnTop) {
    startWidget({{"windowLevel", "2"}});
    EXPECT_TRUE(exStyle() & WS_EX_TOPMOST);
    const struct {
        const char* level;
        bool topmost;
    } steps[] = {{"7", true}, {"0", false}, {"7", false}, {"2", true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.level);
        g.settings.windowLevel = s.level;
        adjustMainControls();
        EXPECT_EQ((exStyle() & WS_EX_TOPMOST) != 0, s.topmost);
    }
}

// The hint a tooltip control of this thread holds for the widget window; empty when none does.
std::wstring widgetHint() { return hintFor(widgetWindow().hwnd()).text; }

// Each adjustMainControls call re-reads enableTooltips, removing the hint when it is off and
// giving it back when it is on.
TEST_F(Applying, TooltipSettingGivesTheWidgetItsHint) {
    startWidget({{"enableTooltips", "1"}});
    EXPECT_EQ(widgetHint(), L"Use CTRL+mouse scrollwheel up/down to resize.");
    g.settings.enableTooltips = "0";
    adjustMainControls();
    EXPECT_EQ(widgetHint(), L"");
    g.settings.enableTooltips = "1";
    adjustMainControls();
    EXPECT_EQ(widgetHint(), L"Use CTRL+mouse scrollwheel up/down to resize.");
}

// The font of the tooltip that holds the widget window's hint.
LOGFONTW widgetHintFont() { return hintFor(widgetWindow().hwnd()).font(); }

TEST_F(Applying, WidgetTooltipTakesTheFontFaceAndSizeFromTheSettings) {
    const struct {
        const char* face;
        const char* size;
        LONG height;  // pixels at 96 DPI: points * 96 / 72, rounded
    } cases[] = {{"Liberation Serif", "14", -19}, {"Liberation Mono", "9", -12}, {"Liberation Sans", "12.4", -16}};
    startWidget({{"enableTooltips", "1"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        g.settings.prefsFont = c.face;
        g.settings.prefsFontSize = c.size;
        adjustMainControls();
        const LOGFONTW lf = widgetHintFont();
        EXPECT_EQ(std::wstring(lf.lfFaceName), std::wstring(c.face, c.face + strlen(c.face)));
        EXPECT_EQ(lf.lfHeight, c.height);
    }
}

// The valid settings at start-up must raise no message box; only the later non-numeric size
// reports one.
TEST_F(Applying, NonNumericTooltipFontSizeIsReportedOnceAndKeepsTheFace) {
    startWidget({{"enableTooltips", "1"}, {"prefsFont", "Liberation Serif"}, {"prefsFontSize", "14"}});
    ASSERT_TRUE(boxes.empty());
    g.settings.prefsFont = "Liberation Mono";
    g.settings.prefsFontSize = "big";
    adjustMainControls();
    ASSERT_EQ(boxes.size(), 1u);
    // The report names the error and the procedure in a single OK box.
    EXPECT_EQ(boxes[0].text, "Error 13 (Type mismatch) in procedure ChangeToolTipWidgetDefaultSettings of Module "
                             "modTooltips");
    EXPECT_EQ(boxes[0].style, unsigned(MB_OK));
    EXPECT_EQ(canvas::sharedToolTip().font.face, "Liberation Mono") << "the face stays set";
    EXPECT_EQ(widgetHint(), L"Use CTRL+mouse scrollwheel up/down to resize.") << "the hint itself stays";
    boxes.clear();  // the expected report
}

// The window switches between an app window and a tool window, and stays visible through each
// switch.
TEST_F(Applying, TaskbarSettingSwapsTheWindowKind) {
    startWidget({{"showTaskbar", "1"}});
    for (const char* shown : {"1", "0", "1"}) {
        SCOPED_TRACE(shown);
        g.settings.showTaskbar = shown;
        adjustMainControls();
        const bool onTaskbar = std::string(shown) == "1";
        EXPECT_EQ((exStyle() & WS_EX_APPWINDOW) != 0, onTaskbar);
        EXPECT_EQ((exStyle() & WS_EX_TOOLWINDOW) != 0, !onTaskbar);
        EXPECT_TRUE(widgetWindow().visible());
    }
}

// While the widget is hidden, applying the settings keeps its opacity at 0; revealing it restores
// the configured 0.6.
TEST_F(Applying, HiddenWidgetStaysTransparentUntilRevealed) {
    startWidget({{"opacity", "60"}});
    planetWidget->setHidden(true);
    adjustMainControls();
    EXPECT_EQ(planetWidget->opacity(), 0);
    planetWidget->setHidden(false);
    EXPECT_DOUBLE_EQ(planetWidget->opacity(), 0.6);
}

TEST_F(Applying, UnloadingWithoutEndingRemovesTheWindowsAndCarriesOn) {
    startWidget();
    const HWND widget = widgetWindow().hwnd(), about = aboutWindow().hwnd(), menu = menuForm().hwnd();
    // false means the program keeps running: the windows are destroyed and the global widget
    // pointers are cleared.
    unloadAllForms(false);
    EXPECT_FALSE(IsWindow(widget));
    EXPECT_FALSE(IsWindow(about));
    EXPECT_FALSE(IsWindow(menu));
    EXPECT_EQ(planetWidget, nullptr);
    EXPECT_EQ(aboutWidget, nullptr);
    EXPECT_FALSE(fMainExists());
    // A second start in the same process works as the first: this is what a reload does.
    startWidget({{"gaugeSize", "50"}});
    // The new keys take effect: a gaugeSize of 50 gives a zoom of 0.5.
    EXPECT_DOUBLE_EQ(planetWidget->Zoom(), 0.5);
}

}  // namespace
