// The preferences window's pure rules: text-to-control conversions, page and command-row arithmetic,
// the remembered position, and the consistency of its tables.
#include "placement/prefs_position_rules.h"
#include "prefs/control_rules.h"
#include "prefs/layout_rules.h"
#include "prefs/prefs_binding.h"
#include "prefs/prefs_table.h"
#include "util/error_text.h"
#include "util/path_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace orvelle;
using forms::Kind;

namespace {

// The error number a conversion raises, or 0.
template <class F>
int errorOf(F&& f) {
    // Runs f and reports 0 if it returns. Only AppError is caught, so any other exception escapes
    // and fails the test.
    try {
        f();
        return 0;
    } catch (const AppError& e) {
        return e.number;
    }
}

// A row with an index gets the key name(index), so members of a control array stay apart. For
// example, name "opt" with index 2 becomes "opt(2)". Container names are looked up in the same
// form.
std::string keyOf(const forms::ControlRow& r) {
    return r.index < 0 ? r.name : std::string(r.name) + "(" + std::to_string(r.index) + ")";
}

std::map<std::string, const forms::ControlRow*> tableByKey() {
    std::map<std::string, const forms::ControlRow*> rows;
    // A later row with the same key would replace an earlier one.
    // PrefsTable.ContainersComeFirstAndAreFrames checks that no key repeats.
    for (size_t i = 0; i < kPrefsControlCount; ++i) rows[keyOf(kPrefsControls[i])] = &kPrefsControls[i];
    return rows;
}

}  // namespace

// Both conversions share one rule set, shown by these rows. Leading blanks are skipped and
// trailing text is ignored. No digits gives 0. Halves round to even, so "1.5" and "2.5" both give
// 2. The result must fit in -32768..32767. "1e5" is read with its exponent, and "32767.6" rounds
// to 32768, so both raise error 6.
TEST(PrefsConversions, SettingTextToCheckAndListValues) {
    const struct {
        const char* text;
        int want;  // value, or the error number when err is set
        bool err;
    } cases[] = {
        {"0", 0, false},      {"1", 1, false},       {"2", 2, false},       {"", 0, false},
        {"abc", 0, false},    {" 3x", 3, false},     {"1.5", 2, false},     {"2.5", 2, false},
        {"-1", -1, false},    {"-0.5", 0, false},    {"32767", 32767, false}, {"-32768", -32768, false},
        {"32767.6", 6, true}, {"32768", 6, true},    {"-32769", 6, true},   {"1e5", 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // For error rows, want holds the error number, and each function is checked separately
        // through errorOf.
        if (c.err) {
            EXPECT_EQ(errorOf([&] { checkValueFromText(c.text); }), c.want);
            EXPECT_EQ(errorOf([&] { listIndexFromText(c.text); }), c.want);
        } else {
            EXPECT_EQ(checkValueFromText(c.text), c.want);
            EXPECT_EQ(listIndexFromText(c.text), c.want);
        }
    }
}

// Slider values use the same half-to-even rounding but a 32-bit range, so 2147483648 raises error
// 6. positionText writes whole floats with no decimal point and keeps a real fraction.
TEST(PrefsConversions, SliderValuesAndTextsBack) {
    EXPECT_EQ(sliderValueFromText("100"), 100);
    EXPECT_EQ(sliderValueFromText("55.5"), 56);
    EXPECT_EQ(sliderValueFromText("54.5"), 54);
    EXPECT_EQ(sliderValueFromText("nonsense"), 0);
    EXPECT_EQ(sliderValueFromText("2147483647"), 2147483647);
    EXPECT_EQ(errorOf([] { sliderValueFromText("2147483648"); }), 6);
    EXPECT_EQ(controlValueText(-1), "-1");
    EXPECT_EQ(controlValueText(220), "220");
    EXPECT_EQ(positionText(120.f), "120");
    EXPECT_EQ(positionText(-35.f), "-35");
    EXPECT_EQ(positionText(12.5f), "12.5");
    EXPECT_EQ(positionText(0.f), "0");
}

TEST(PrefsLayout, ClientHeightOfEveryPage) {
    const std::map<std::string, int> want = {
        {"general", 5282}, {"config", 6712}, {"position", 9300}, {"development", 8523},
        {"fonts", 5475},   {"sounds", 3825}, {"window", 8160},   {"about", 10440},
    };
    // want.at throws if a tab key is missing from the map, so a new tab fails here until it gets
    // an expected height.
    for (const PrefsTab& t : kPrefsTabs) {
        SCOPED_TRACE(t.key);
        EXPECT_EQ(clientHeightForPage(t.pageHeight), want.at(t.key));
    }
}

// Every expected result equals top + 360 + (outerH - clientH) + 200. In the first call that is
// 4722 + 360 + 450 + 200 = 5732.
TEST(PrefsLayout, FittedHeightFromTheWindowsOwnBorders) {
    // Borders of 4 px and a 22 px caption at 15 twips per pixel.
    const int top = commandRowTop(prefsLayout::pageTop, 3422);
    EXPECT_EQ(top, 4722);
    const int outerW = 9090, clientW = 9090 - 120, clientH = 5282, outerH = clientH + 120 + 330;
    EXPECT_EQ(fittedWindowHeight(top, 360, outerW, clientW, outerH, clientH), 5282 + 120 + 330);
    // Half-twips are rounded to the even neighbour, as the window measures come in whole numbers.
    EXPECT_EQ(fittedWindowHeight(1000, 360, 105, 100, 205, 100), 1000 + 360 + 103 + 2 + 200);
    EXPECT_EQ(fittedWindowHeight(1000, 360, 107, 100, 205, 100), 1000 + 360 + 101 + 4 + 200);
}

TEST(PrefsLayout, TabRowAndCommandRow) {
    // Index 7 is the last tab in screen order, so its right edge is the right edge of the whole
    // row.
    const PrefsTab& about = kPrefsTabs[7];
    const int right = tabRowRight(about.buttonLeft, about.buttonWidth);
    EXPECT_EQ(right, 8670);
    EXPECT_EQ(right + prefsLayout::widthBeyondTabs, 8985);
    EXPECT_EQ(right - prefsLayout::coverFromRight, 7980);
    // left plus width is rounded half to even: 100.5 goes down to 100 and 101.5 goes up to 102.
    EXPECT_EQ(tabRowRight(100.5, 0), 100);
    EXPECT_EQ(tabRowRight(101.5, 0), 102);

    // The second argument is the usable width, so the right edge is 240 + (8670 - 240) = 8670.
    // Cancel sits flush with that edge. Save sits left of Cancel with a 50-twip gap, and Help sits
    // at the left margin.
    const CommandRow row = commandRowLefts(240, right - 240, 1200, 1100);
    EXPECT_EQ(row.cancelLeft, 8670 - 1200);
    EXPECT_EQ(row.saveLeft, 8670 - 1200 - 1100 - 50);
    EXPECT_EQ(row.helpLeft, 240);
}

TEST(PrefsLayout, TabsInScreenOrderAndPicturesNamedByShadeAndSize) {
    std::vector<std::string> keys;
    for (const PrefsTab& t : kPrefsTabs) keys.push_back(t.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"general", "config", "fonts", "sounds", "position", "development",
                                              "window", "about"}));
    // buttonLeft rising strictly through the table proves that table order is screen order.
    for (size_t i = 1; i < keys.size(); ++i) EXPECT_LT(kPrefsTabs[i - 1].buttonLeft, kPrefsTabs[i].buttonLeft);
    // Two picture stems differ from their tab's key.
    EXPECT_EQ(prefsTab(PrefsPage::Fonts).pictureStem, std::string("font"));
    EXPECT_EQ(prefsTab(PrefsPage::Window).pictureStem, std::string("windows"));
    EXPECT_EQ(tabPictureFile("general", "dark", 600, false), "general-icon-dark-600.jpg");
    EXPECT_EQ(tabPictureFile("general", "dark", 600, true), "general-icon-dark-600-clicked.jpg");
    // The pressed pictures exist in two sets: the one nearer in pixels stands in.
    EXPECT_EQ(tabPictureFile("about", "light", 1010, true), "about-icon-light-1200-clicked.jpg");
    EXPECT_EQ(tabPictureFile("about", "light", 1200, true), "about-icon-light-1200-clicked.jpg");
    EXPECT_EQ(tabPictureFile("about", "light", 834, true), "about-icon-light-600-clicked.jpg");
    EXPECT_EQ(tabPictureFile("about", "light", 1010, false), "about-icon-light-1010.jpg");
    EXPECT_EQ(tabPictureFile("windows", "light", 1010, false), "windows-icon-light-1010.jpg");
    EXPECT_EQ(tabPictureFile("windows", "light", 730, true), "windows-icon-light-600-clicked.jpg");
}

TEST(PrefsPosition, StoredValuesOrCentred) {
    const struct {
        const char* what;
        const char* x;
        const char* y;
        int left, top;
    } cases[] = {
        {"nothing stored: centred", "", "", 28800 / 2 - 4545, 16200 / 2 - 2800},
        {"only x stored", "4515", "", 4515, 16200 / 2 - 2800},
        {"both stored, negative kept", "-120", "300", -120, 300},
        {"decimal comma read up to the comma", "12,5", "7.9", 12, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each coordinate is chosen on its own. A missing value centres that axis, for example
        // 28800 / 2 - 9090 / 2 = 14400 - 4545. "12,5" and "7.9" show that stored text is cut to
        // its whole part, not rounded.
        const PrefsOrigin p = prefsStartPosition(c.x, c.y, 28800, 16200, 9090, 5600);
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.top, c.top);
    }
    EXPECT_EQ(storedPrefsPosition(4515), "4515");
    EXPECT_EQ(storedPrefsPosition(-120), "-120");
    EXPECT_EQ(storedPrefsPosition(0), "0");
}

TEST(PrefsPosition, LostPositionsComeBackWholeOntoTheNearestWorkArea) {
    // A 1920 x 1080 primary with a 40-pixel taskbar, and a smaller monitor to its right.
    const std::vector<MonitorRect> areas = {{0, 0, 1920, 1040}, {1920, 0, 3200, 1024}};
    const int w = 606, h = 373;
    const struct {
        const char* what;
        int left, top, wantLeft, wantTop;
    } cases[] = {
        {"wholly on the primary: stays", 100, 100, 100, 100},
        {"wholly on the second: stays", 2000, 500, 2000, 500},
        {"far right, as after unplugging a monitor", 10000, 300, 3200 - w, 300},
        {"far below", 300, 5000, 300, 1040 - h},
        {"far up and left", -5000, -5000, 0, 0},
        {"half off the left edge", -100, 100, 0, 100},
        {"under the taskbar", 50, 900, 50, 1040 - h},
        {"over both, mostly the second: onto the second", 1800, 100, 1920, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int left = c.left, top = c.top;
        fitOnWorkArea(left, top, w, h, areas);
        EXPECT_EQ(left, c.wantLeft);
        EXPECT_EQ(top, c.wantTop);
    }
    int left = 5000, top = 5000;
    // A window bigger than every area gets the top-left corner of the nearest area, here (1920,
    // 0).
    fitOnWorkArea(left, top, 2500, 1200, areas);  // larger than any area: its corner on the nearest
    EXPECT_EQ(left, 1920);
    EXPECT_EQ(top, 0);
    // The assignments produce the lvalues passed by reference. With no areas, the position is left
    // unchanged.
    fitOnWorkArea(left = 9999, top = 9999, w, h, {});
    EXPECT_EQ(left, 9999);
}

TEST(PathRules, FolderPartOfAPath) {
    // The result is everything before the last backslash, with no trailing separator. A path with
    // no backslash gives "".
    EXPECT_EQ(fGetDirectory("C:\\a\\b\\c.txt"), "C:\\a\\b");
    EXPECT_EQ(fGetDirectory("C:\\boot.ini"), "C:");
    EXPECT_EQ(fGetDirectory("name.txt"), "");
    EXPECT_EQ(fGetDirectory(""), "");
}

// A child's container must appear earlier in the table and be a Frame. The seen map is filled in
// table order, so order is what this test checks.
TEST(PrefsTable, ContainersComeFirstAndAreFrames) {
    std::map<std::string, Kind> seen;
    for (size_t i = 0; i < kPrefsControlCount; ++i) {
        const forms::ControlRow& r = kPrefsControls[i];
        SCOPED_TRACE(keyOf(r));
        EXPECT_EQ(seen.count(keyOf(r)), 0u) << "duplicate";
        // A non-empty container name marks a child row, and top-level rows skip the container
        // checks.
        if (*r.container) {
            ASSERT_EQ(seen.count(r.container), 1u) << "container " << r.container << " not created before";
            EXPECT_EQ(seen[r.container], Kind::Frame);
        }
        seen[keyOf(r)] = r.kind;
    }
}

TEST(PrefsTable, ControlsLieInsideTheirFrames) {
    const auto rows = tableByKey();
    for (size_t i = 0; i < kPrefsControlCount; ++i) {
        const forms::ControlRow& r = kPrefsControls[i];
        // Children of containers whose name contains "Button" are left out of the bounds check.
        if (!*r.container || std::string(r.container).find("Button") != std::string::npos) continue;
        const forms::ControlRow& f = *rows.at(r.container);
        SCOPED_TRACE(keyOf(r));
        EXPECT_GE(r.left, 0);
        // A child may start up to 15 twips above its frame, but it must not reach past the frame's
        // width or height.
        EXPECT_GE(r.top, -15);
        EXPECT_LE(r.left + r.width, f.width);
        EXPECT_LE(r.top + r.height, f.height);
    }
}

TEST(PrefsTable, PreferencesNameControlsOfTheRightKind) {
    auto kindOf = [](PrefsControl c) { return kPrefsControls[int(c)].kind; };
    for (const Preference& p : kPreferences) {
        if (p.control == PrefsControl::form) continue;
        SCOPED_TRACE(settingKey(p.field).name);
        const Kind k = kindOf(p.control);
        // A preference's kind follows from its fields: list items mean a ComboBox, a low below
        // high means a Slider, and anything else is a CheckBox or TextBox.
        if (p.itemCount > 0) EXPECT_EQ(k, Kind::ComboBox);
        else if (p.low < p.high) EXPECT_EQ(k, Kind::Slider);
        else EXPECT_TRUE(k == Kind::CheckBox || k == Kind::TextBox);
    }
    for (const PrefsTab& t : kPrefsTabs) {
        SCOPED_TRACE(t.key);
        for (PrefsControl c : {t.buttonFrame, t.page}) EXPECT_EQ(kindOf(c), Kind::Frame);
        for (PrefsControl c : {t.image, t.imageClicked}) EXPECT_EQ(kindOf(c), Kind::Image);
        EXPECT_EQ(kindOf(t.label), Kind::Label);
        // The tab table repeats caption, height and button placement that the control rows also
        // hold, so both are compared for equality.
        EXPECT_EQ(kPrefsControls[int(t.page)].caption, std::string(t.pageCaption));
        EXPECT_EQ(kPrefsControls[int(t.page)].height, t.pageHeight);
        EXPECT_EQ(kPrefsControls[int(t.label)].caption, std::string(t.caption));
        EXPECT_EQ(kPrefsControls[int(t.buttonFrame)].left, t.buttonLeft);
        EXPECT_EQ(kPrefsControls[int(t.buttonFrame)].width, t.buttonWidth);
    }
}

TEST(PrefsTable, ListsInDisplayOrder) {
    using V = std::vector<std::string>;
    std::map<std::string, V> lists;
    for (const Preference& p : kPreferences)
        if (p.itemCount > 0) lists[settingKey(p.field).name] = V(p.items, p.items + p.itemCount);
    EXPECT_EQ(lists["windowLevel"], (V{"Keep below all other windows", "Normal", "Keep on top of other windows"}));
    EXPECT_EQ(lists["hidingTime"], (V{"1 minute", "5 minutes", "10 minutes", "20 minutes", "30 minutes", "I hour"}));
    EXPECT_EQ(lists["aspectHidden"], (V{"none", "portrait", "landscape"}));
    EXPECT_EQ(lists["scrollWheelDirection"], (V{"up", "down"}));
    EXPECT_EQ(lists["debug"], (V{"Debug OFF", "Debug ON"}));
    for (const char* key : {"widgetPosition", "widgetLandscape", "widgetPortrait"})
        EXPECT_EQ(lists[key], (V{"disabled", "enabled"})) << key;
    // The eight list preferences are exactly the ones checked above.
    EXPECT_EQ(lists.size(), 8u);
}

TEST(PrefsTable, SaveWritesThirtyFourDistinctKeysEachControlShownOnce) {
    std::set<std::string> keys;
    std::set<int> controls;
    for (const Preference& p : kPreferences) {
        keys.insert(settingKey(p.field).name);
        // A control may back at most one preference. PrefsControl::form rows have no control and
        // are skipped.
        if (p.control != PrefsControl::form) EXPECT_TRUE(controls.insert(int(p.control)).second);
    }
    EXPECT_EQ(kPreferenceCount, 34u);
    EXPECT_EQ(keys.size(), 34u);
    // 34 keys minus 28 controls leaves six preferences written with no control on the window.
    EXPECT_EQ(controls.size(), 28u);  // the other six keys are carried through Save as they are
    EXPECT_EQ(std::string(settingKey(kPreferences[0].field).name), "enableTooltips");
    EXPECT_EQ(std::string(settingKey(kPreferences[33].field).name), "maximiseFormY");
}
