// The preferences window on real controls: built from its table, filled from the settings, Save and
// Close, the controls that act at once, the tab row, the keyboard, and what opening it costs.
#include "support.h"

#include "menu/commands.h"
#include "prefs/layout_rules.h"
#include "prefs/planetPrefs.h"
#include "prefs/prefs_binding.h"
#include "prefs/prefs_table.h"
#include "util/file_picker.h"
#include "util/files.h"
#include "widget/cwPlanet.h"
#include "widget/frmTimer.h"

#include <map>

namespace {

using namespace orvelle;
using forms::Control;
using forms::Kind;
using wintest::Keys;

const char kRun[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// The Run value: "<absent>" when there is none.
std::string runValue() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kRun, 0, KEY_READ, &key) != ERROR_SUCCESS) return "<absent>";
    char buf[1024] = {};
    DWORD size = sizeof buf, type = 0;
    const LONG r = RegQueryValueExA(key, "planetWidget", nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
    RegCloseKey(key);
    return r == ERROR_SUCCESS ? std::string(buf) : "<absent>";
}

void deleteRunValue() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kRun, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    RegDeleteValueA(key, "planetWidget");
    RegCloseKey(key);
}

// Live GDI objects of this process. Windows counts them for us; Wine answers that question with 0 but
// keeps each GDI object of the process in the handle table its process block points to (a 32-bit
// process block holds the table at 0x94), one 24-byte entry per handle, type 0 when free.
int gdiObjectCount() {
    const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (counted != 0) return int(counted);
    struct Entry {
        unsigned long long object;
        unsigned long owner;
        unsigned short unique;
        unsigned char type, flags;
        unsigned long long user;
    };
    static_assert(sizeof(Entry) == 24, "Wine's GDI handle entry");
    const BYTE* block = *reinterpret_cast<BYTE* const*>(reinterpret_cast<const BYTE*>(NtCurrentTeb()) + 0x30);
    const Entry* table = *reinterpret_cast<const Entry* const*>(block + 0x94);
    if (!table) return -1;
    int n = 0;
    for (int i = 0; i < 16384; ++i) n += table[i].type != 0;
    return n;
}

// Every top-level and child window of this thread.
int threadWindowCount() {
    struct Counter {
        static BOOL CALLBACK child(HWND, LPARAM lp) {
            ++*reinterpret_cast<int*>(lp);
            return TRUE;
        }
        static BOOL CALLBACK top(HWND h, LPARAM lp) {
            ++*reinterpret_cast<int*>(lp);
            EnumChildWindows(h, child, lp);
            return TRUE;
        }
    };
    int n = 0;
    EnumThreadWindows(GetCurrentThreadId(), Counter::top, LPARAM(&n));
    return n;
}

std::string shown(const Control& combo) { return combo.listIndex() < 0 ? "" : combo.listText(combo.listIndex()); }

class Prefs : public wintest::WinTest {
protected:
    void TearDown() override {
        setFilePickerHook(nullptr);
        deleteRunValue();
        WinTest::TearDown();
    }
    PlanetPrefs& open(const Keys& keys = {}) {
        startWidget(keys);
        g.screenOrientation = orientation;
        PlanetPrefs& p = loadedPrefs();
        wintest::pumpMessages();
        return p;
    }
    // A user's click on a check box or button: through the native control and its parents.
    static void click(Control& c) {
        SendMessageW(c.hwnd(), BM_CLICK, 0, 0);
        wintest::pumpMessages();
    }
    std::string orientation = "landscape";
};

TEST_F(Prefs, EveryControlOfTheTableWithItsKindContainerAndCaption) {
    PlanetPrefs& p = open();
    ASSERT_EQ(p.controls().size(), kPrefsControlCount);
    static const std::map<Kind, std::wstring> nativeClass = {
        {Kind::Button, L"Button"},  {Kind::CheckBox, L"Button"},      {Kind::ComboBox, L"ComboBox"},
        {Kind::TextBox, L"Edit"},   {Kind::Label, L"OrvelleLabel"},   {Kind::Frame, L"OrvelleFrame"},
        {Kind::Image, L"OrvelleImage"}, {Kind::Slider, L"msctls_trackbar32"},
    };
    for (size_t i = 0; i < kPrefsControlCount; ++i) {
        const forms::ControlRow& row = kPrefsControls[i];
        SCOPED_TRACE(row.name + std::string("(") + std::to_string(row.index) + ")");
        const Control& c = *p.controls()[i];  // creation order is the table's
        EXPECT_EQ(c.name(), row.name);
        EXPECT_EQ(c.index(), row.index);
        EXPECT_EQ(c.kind(), row.kind);
        wchar_t cls[64] = {};
        GetClassNameW(c.hwnd(), cls, 64);
        EXPECT_EQ(_wcsicmp(cls, nativeClass.at(row.kind).c_str()), 0);
        const HWND parent = *row.container ? p.at(row.container).hwnd() : p.hwnd();
        EXPECT_EQ(GetParent(c.hwnd()), parent);
        // The version labels show the program's version resource once loaded; every other caption is the table's.
        static const std::map<std::string, std::string> version = {
            {"lblMajorVersion", "1"}, {"lblMinorVersion", "0"}, {"lblRevisionNum", "11"}};
        const auto shown = version.find(row.name);
        if (shown != version.end()) {
            EXPECT_EQ(c.caption(), shown->second);
        } else if (row.kind != Kind::TextBox && row.kind != Kind::ComboBox) {
            EXPECT_EQ(c.caption(), row.caption);
        }
    }
    char caption[64] = {};
    GetWindowTextA(p.hwnd(), caption, sizeof caption);
    EXPECT_STREQ(caption, "Orvelle Preferences");
    EXPECT_NEAR(p.width(), 9090, 15);
    // The lists, as a user sees them.
    const Control& level = p.at("cmbWindowLevel");
    ASSERT_EQ(level.listCount(), 3);
    EXPECT_EQ(level.listText(0), "Keep below all other windows");
    EXPECT_EQ(level.listText(2), "Keep on top of other windows");
    EXPECT_EQ(p.at("cmbHidingTime").listText(5), "I hour");
    EXPECT_EQ(p.at("cmbAspectHidden").listCount(), 3);
    EXPECT_EQ(p.at("sliGaugeSize").minimum(), 5);
    EXPECT_EQ(p.at("sliGaugeSize").maximum(), 220);
    EXPECT_EQ(p.at("sliOpacity").minimum(), 20);
    // A frame really contains: hiding a page hides its controls on screen.
    EXPECT_FALSE(IsWindowVisible(p.at("chkShowTaskbar").hwnd()));
    p.at("fraConfig").setVisible(true);
    p.show();
    EXPECT_TRUE(IsWindowVisible(p.at("chkShowTaskbar").hwnd()));
}

TEST_F(Prefs, FillShowsTheSettingsAndLeavesTheWidgetAsItWas) {
    PlanetPrefs& p = open({{"windowLevel", "0"}, {"hidingTime", "5"}, {"gaugeSize", "110"}, {"opacity", "40"},
                           {"scrollWheelDirection", "1"}, {"debug", "1"}, {"defaultEditor", "D:\\dev\\x.cbp"},
                           {"landscapeHoffset", "abc"}, {"showTaskbar", "2"}, {"widgetPosition", "1"},
                           {"widgetLandscape", "1"}, {"dblClickCommand", "%SystemRoot%\\notepad.exe"}});
    EXPECT_EQ(shown(p.at("cmbWindowLevel")), "Keep below all other windows");
    EXPECT_EQ(shown(p.at("cmbHidingTime")), "I hour");
    EXPECT_EQ(shown(p.at("cmbScrollWheelDirection")), "down");
    EXPECT_EQ(p.at("sliGaugeSize").value(), 110);
    EXPECT_EQ(p.at("sliOpacity").value(), 40);
    EXPECT_EQ(p.at("chkShowTaskbar").value(), 2);  // greyed
    EXPECT_EQ(p.at("txtLandscapeHoffset").text(), "abc");
    EXPECT_EQ(p.at("txtDblClickCommand").text(), "%SystemRoot%\\notepad.exe");
    EXPECT_EQ(p.at("txtDefaultEditor").text(), "D:\\dev\\x.cbp");
    EXPECT_TRUE(p.at("txtDefaultEditor").enabled());
    // Positioning by percent disables the lock lists; the stored lock list position is then filled in.
    EXPECT_FALSE(p.at("cmbWidgetLandscape").enabled());
    EXPECT_EQ(p.at("cmbWidgetLandscape").listIndex(), 1);
    // The widget keeps what the settings gave it.
    EXPECT_DOUBLE_EQ(planet().Zoom(), 1.1);
    EXPECT_DOUBLE_EQ(planet().opacity(), 0.4);
    EXPECT_EQ(planet().ZoomDirection(), "down");
    EXPECT_TRUE(p.at("btnSave").enabled());
    EXPECT_TRUE(boxes.empty());
}

// Every setting a control can refuse, with a value outside its list or range; the others are stored with
// values other than their defaults, so that a key that lost its value shows.
const Keys kStored = {
    {"startup", "0"},        {"gaugeFunctions", "0"},       {"enableTooltips", "0"}, {"enableBalloonTooltips", "0"},
    {"showTaskbar", "1"},    {"gaugeSize", "60"},           {"scrollWheelDirection", "0"}, {"aspectHidden", "1"},
    {"widgetPosition", "0"}, {"widgetLandscape", "1"},      {"widgetPortrait", "1"},   {"enableSounds", "0"},
    {"debug", "1"},          {"windowLevel", "2"},          {"preventDragging", "1"},  {"opacity", "70"},
    {"hidingTime", "3"},     {"ignoreMouse", "1"},          {"landscapeHoffset", "12"}, {"dblClickCommand", "cmd"},
    {"defaultEditor", "D:\\x.cbp"},
};

struct Refused {
    const char* key;
    const char* value;
    const char* shown;  // what the control shows and Save writes: the key's default, or a slider's end
    const char* error;  // "" for a slider, which holds the value at its nearest end without a word
};
const Refused kRefused[] = {
    {"startup", "3", "1", "Error 380 (Invalid property value)"},
    {"gaugeFunctions", "-1", "1", "Error 380 (Invalid property value)"},
    {"enableTooltips", "70000", "1", "Error 6 (Overflow)"},
    {"enableBalloonTooltips", "9", "1", "Error 380 (Invalid property value)"},
    {"showTaskbar", "3", "0", "Error 380 (Invalid property value)"},
    {"gaugeSize", "221", "220", ""},
    {"scrollWheelDirection", "2", "1", "Error 380 (Invalid property value)"},
    {"aspectHidden", "3", "0", "Error 380 (Invalid property value)"},
    {"widgetPosition", "2", "0", "Error 380 (Invalid property value)"},
    {"widgetLandscape", "-2", "0", "Error 380 (Invalid property value)"},
    {"widgetPortrait", "5", "0", "Error 380 (Invalid property value)"},
    {"enableSounds", "4", "1", "Error 380 (Invalid property value)"},
    {"debug", "2", "0", "Error 380 (Invalid property value)"},
    {"windowLevel", "7", "1", "Error 380 (Invalid property value)"},
    {"preventDragging", "5", "0", "Error 380 (Invalid property value)"},
    {"opacity", "10", "20", ""},
    {"hidingTime", "6", "0", "Error 380 (Invalid property value)"},
    {"ignoreMouse", "3", "0", "Error 380 (Invalid property value)"},
};

class RefusedValue : public Prefs, public testing::WithParamInterface<Refused> {};

TEST_P(RefusedValue, FallsBackAloneAndEveryOtherKeyIsSavedAsStored) {
    const Refused& r = GetParam();
    Keys keys = kStored;
    for (auto& kv : keys)
        if (kv.first == r.key) kv.second = r.value;
    PlanetPrefs& p = open(keys);
    if (*r.error) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, std::string(r.error) +
                                     " in procedure adjustPrefsControls of Form planetPrefs: the stored " + r.key +
                                     "=" + r.value + " cannot be shown; it shows the default " + r.shown + ".");
    }
    EXPECT_EQ(boxes.size(), *r.error ? 1u : 0u);
    boxes.clear();
    // Said once: showing the window fills it again without a second report.
    makeProgramPreferencesAvailable();
    EXPECT_TRUE(boxes.empty());
    click(p.at("btnSave"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(wintest::fileValue(r.key), r.shown);
    for (const auto& kv : kStored)
        if (kv.first != r.key) EXPECT_EQ(wintest::fileValue(kv.first), kv.second) << kv.first;
}

INSTANTIATE_TEST_SUITE_P(Prefs, RefusedValue, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.key); });

TEST_F(Prefs, AFillNeverShowsAPlanetThatItsOrientationHides) {
    // Landscape, with the widget hidden in landscape and faded to 60: start-up's placement made it transparent.
    PlanetPrefs* p = nullptr;
    startWidget({{"aspectHidden", "2"}, {"opacity", "60"}});
    g.screenOrientation = "landscape";
    planet().setOpacity(0);
    p = &loadedPrefs();
    makeProgramPreferencesAvailable();
    EXPECT_EQ(p->at("sliOpacity").value(), 60);
    EXPECT_EQ(planet().opacity(), 0);
    EXPECT_FALSE(planet().Hidden());
    // The user's fade changes the setting; the planet stays hidden until its orientation setting changes.
    wintest::userSets(p->at("sliOpacity"), 40);
    EXPECT_EQ(g.settings.opacity, "40");
    EXPECT_EQ(planet().opacity(), 0);
    wintest::userSets(p->at("cmbAspectHidden"), 0);
    click(p->at("btnSave"));
    EXPECT_DOUBLE_EQ(planet().opacity(), 0.4);
}

// Each menu command that changes a setting, and what the control shows after it: from the stored 0, 1, 0,
// then after the same command once more.
struct MenuChange {
    const char* name;
    void (*command)();
    const char* control;
    const char* key;
    int shown, shownAgain;
};
const MenuChange kMenuChanges[] = {
    {"Lock", mnuLockWidget_Click, "chkPreventDragging", "preventDragging", 1, 0},
    {"SwitchOff", mnuSwitchOff_Click, "chkGaugeFunctions", "gaugeFunctions", 0, 0},
    {"Hide", mnuHideWidget_Click, "chkWidgetHidden", "widgetHidden", 1, 1},
};

class MenuChanged : public Prefs, public testing::WithParamInterface<MenuChange> {};

TEST_P(MenuChanged, TheWindowShowsItAndSaveKeepsIt) {
    const MenuChange& m = GetParam();
    // Built hidden at start-up, as on every start but the first; then the command; then the window.
    PlanetPrefs& p = open({{"preventDragging", "0"}, {"gaugeFunctions", "1"}, {"widgetHidden", "0"}});
    m.command();
    makeProgramPreferencesAvailable();
    EXPECT_EQ(p.at(m.control).value(), m.shown);
    click(p.at("btnSave"));
    EXPECT_EQ(wintest::fileValue(m.key), std::to_string(m.shown));
    // While the window is open the control follows the command at once.
    m.command();
    EXPECT_EQ(p.at(m.control).value(), m.shownAgain);
    click(p.at("btnSave"));
    EXPECT_EQ(wintest::fileValue(m.key), std::to_string(m.shownAgain));
    EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Prefs, MenuChanged, testing::ValuesIn(kMenuChanges),
                         [](const testing::TestParamInfo<MenuChange>& info) { return std::string(info.param.name); });

TEST_F(Prefs, TheWindowShowsTheOtherFunctionsCommandAndTheWheelsSize) {
    PlanetPrefs& p = open({{"gaugeFunctions", "0"}, {"gaugeSize", "40"}});
    mnuTurnFunctionsOn_Click();
    g.settings.gaugeSize = "52";  // what Ctrl+wheel leaves, in memory only
    makeProgramPreferencesAvailable();
    EXPECT_EQ(p.at("chkGaugeFunctions").value(), 1);
    EXPECT_EQ(p.at("sliGaugeSize").value(), 52);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Prefs, SaveWritesTheKeysInOrderAndTheRunValue) {
    writeKeys({{"firstTimeRun", "false"}});
    PlanetPrefs& p = open({{"startup", "1"}, {"gaugeSize", "100"}, {"lastSelectedTab", "general"}});
    wintest::userSets(p.at("sliGaugeSize"), 150);
    wintest::userTypes(p.at("txtOpenFile"), "C:\\notes.txt");
    click(p.at("chkShowTaskbar"));
    // Only what Save writes from here on.
    wintest::writeFile(g.settingsFile, "[Software\\Orvelle]\r\n");
    click(p.at("btnSave"));

    const std::vector<std::string> want = {
        "enableTooltips", "enableBalloonTooltips", "showTaskbar", "gaugeSize", "scrollWheelDirection",
        "gaugeFunctions", "planetSelection", "aspectHidden", "widgetPosition", "widgetLandscape", "widgetPortrait",
        "landscapeHoffset", "landscapeYoffset", "portraitHoffset", "portraitYoffset", "prefsFont", "prefsFontSize",
        "prefsFontItalics", "prefsFontColour", "windowLevel", "preventDragging", "opacity", "widgetHidden",
        "hidingTime", "ignoreMouse", "startup", "enableSounds", "lastSelectedTab", "debug", "dblClickCommand",
        "openFile", "defaultEditor", "maximiseFormX", "maximiseFormY"};
    std::vector<std::string> written;
    for (const std::string& line : wintest::fileLines(g.settingsFile))
        if (line.find('=') != std::string::npos) written.push_back(line.substr(0, line.find('=')));
    EXPECT_EQ(written, want);
    EXPECT_EQ(wintest::fileValue("gaugeSize"), "150");
    EXPECT_EQ(wintest::fileValue("showTaskbar"), "1");
    EXPECT_EQ(wintest::fileValue("openFile"), "C:\\notes.txt");
    EXPECT_EQ(g.settings.gaugeSize, "150");
    EXPECT_EQ(runValue(), "\"" + programFolder() + "\\planet.exe\"");
    EXPECT_FALSE(p.at("btnSave").enabled());

    // Cleared: the value stays, empty.
    click(p.at("chkGenStartup"));
    click(p.at("btnSave"));
    EXPECT_EQ(wintest::fileValue("startup"), "0");
    EXPECT_EQ(runValue(), "");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Prefs, SaveWithoutTheSettingsFileStillAppliesAndWritesTheRunValue) {
    PlanetPrefs& p = open({{"startup", "1"}, {"opacity", "100"}});
    ASSERT_TRUE(DeleteFileA(g.settingsFile.c_str()));
    wintest::userSets(p.at("sliGaugeSize"), 60);
    click(p.at("btnSave"));
    EXPECT_FALSE(fFExists(g.settingsFile));
    EXPECT_EQ(g.settings.gaugeSize, "60");
    EXPECT_DOUBLE_EQ(planet().Zoom(), 0.6);
    EXPECT_EQ(runValue(), "\"" + programFolder() + "\\planet.exe\"");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Prefs, CloseDiscardsEditsButKeepsImmediateEffectsAndThePosition) {
    PlanetPrefs& p = open({{"dblClickCommand", "old"}, {"opacity", "100"}});
    makeProgramPreferencesAvailable();
    p.setLeft(1500);
    p.setTop(900);
    wintest::userTypes(p.at("txtDblClickCommand"), "new");
    wintest::userSets(p.at("sliOpacity"), 20);
    click(p.at("btnCancel"));
    EXPECT_TRUE(wintest::prefsClosed());
    EXPECT_FALSE(prefsWindowVisible());
    EXPECT_EQ(g.settings.dblClickCommand, "old");
    EXPECT_EQ(g.settings.opacity, "20");
    EXPECT_DOUBLE_EQ(planet().opacity(), 0.2);
    EXPECT_EQ(wintest::fileValue("opacity"), "100");
    EXPECT_EQ(wintest::fileValue("formXPos"), "1500");
    EXPECT_EQ(wintest::fileValue("formYPos"), "900");

    // The next opening starts from memory, where it was left.
    PlanetPrefs& again = loadedPrefs();
    EXPECT_EQ(again.at("txtDblClickCommand").text(), "old");
    EXPECT_EQ(again.at("sliOpacity").value(), 20);
    EXPECT_NEAR(again.left(), 1500, 15);
    EXPECT_NEAR(again.top(), 900, 15);
}

// Close keeps the window, hidden, and the next opening loads it again from the settings; a window not
// as it was made, or made for another font than the settings now choose, is not used again.
TEST_F(Prefs, CloseKeepsTheWindowForTheNextOpeningWhereItStillFits) {
    PlanetPrefs& p = open({{"dblClickCommand", "old"}});
    makeProgramPreferencesAvailable();
    const HWND window = p.hwnd();
    wintest::userTypes(p.at("txtDblClickCommand"), "edited");
    click(p.at("btnCancel"));
    wintest::pumpMessages();
    ASSERT_TRUE(IsWindow(window));
    EXPECT_FALSE(IsWindowVisible(window));
    g.settings.dblClickCommand = "changed meanwhile";
    makeProgramPreferencesAvailable();
    ASSERT_EQ(planetPrefs(), &p);
    EXPECT_TRUE(prefsWindowVisible());
    EXPECT_EQ(p.at("txtDblClickCommand").text(), "changed meanwhile");
    EXPECT_TRUE(IsWindowEnabled(p.at("btnSave").hwnd()));  // as after the first load

    // Corner-sized: it goes, and the next opening makes a window of the design size.
    click(p.at("chkEnableResizing"));
    const HWND sized = planetPrefs()->hwnd();
    planetPrefs()->btnCancel_Click();
    wintest::pumpMessages();
    EXPECT_FALSE(IsWindow(sized));
    EXPECT_EQ(planetPrefs(), nullptr);

    // A font chosen while it was closed: a new window, laid out in that font.
    makeProgramPreferencesAvailable();
    const HWND plain = planetPrefs()->hwnd();
    planetPrefs()->btnCancel_Click();
    wintest::pumpMessages();
    ASSERT_TRUE(IsWindow(plain));
    g.settings.prefsFont = "Tahoma";
    g.settings.prefsFontSize = "12";
    makeProgramPreferencesAvailable();
    EXPECT_FALSE(IsWindow(plain));
    ASSERT_NE(planetPrefs(), nullptr);
    EXPECT_EQ(planetPrefs()->at("btnSave").font().face, "Tahoma");
    EXPECT_EQ(planetPrefs()->at("btnSave").font().size, 12);
}

TEST_F(Prefs, CloseKeepsAnEditInTheFileOnlyWhereItsRowSaysNow) {
    // Every edit that changes its setting before Save: in memory at once, and written at once only
    // where its preference row says so.
    PlanetPrefs& p = open({{"showTaskbar", "0"}, {"enableBalloonTooltips", "0"}, {"ignoreMouse", "0"},
                           {"preventDragging", "0"}, {"opacity", "100"}, {"widgetHidden", "0"}});
    const struct {
        const char* control;
        SettingField field;
        int value;
        const char *edited, *stored;
    } edits[] = {
        {"chkShowTaskbar", &Settings::showTaskbar, 1, "1", "0"},
        {"chkEnableBalloonTooltips", &Settings::enableBalloonTooltips, 1, "1", "0"},
        {"chkIgnoreMouse", &Settings::ignoreMouse, 1, "1", "0"},
        {"chkPreventDragging", &Settings::preventDragging, 1, "1", "0"},
        {"sliOpacity", &Settings::opacity, 40, "40", "100"},
        {"chkWidgetHidden", &Settings::widgetHidden, 1, "1", "0"},
    };
    for (const auto& e : edits) wintest::userSets(p.at(e.control), e.value);
    click(p.at("btnCancel"));
    ASSERT_TRUE(wintest::prefsClosed());
    for (const auto& e : edits) {
        SCOPED_TRACE(e.control);
        EXPECT_EQ(g.settings.*e.field, e.edited);
        const bool now = preferenceOf(e.field)->when == When::now;
        EXPECT_EQ(wintest::fileValue(settingKey(e.field).name), now ? e.edited : e.stored);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Prefs, EscapeAndTheTitleBarCloseAsCloseDoes) {
    startWidget({{"dblClickCommand", "old"}});
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "WM_CLOSE");
        PlanetPrefs& p = loadedPrefs();
        makeProgramPreferencesAvailable();
        wintest::userTypes(p.at("txtDblClickCommand"), "edited");
        if (escape) {
            p.at("txtDblClickCommand").setFocus();
            MSG msg = {p.at("txtDblClickCommand").hwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
            EXPECT_TRUE(forms::preTranslateFormMessage(msg));
        } else {
            SendMessageW(p.hwnd(), WM_CLOSE, 0, 0);
        }
        wintest::pumpMessages();
        EXPECT_TRUE(wintest::prefsClosed());
        EXPECT_EQ(g.settings.dblClickCommand, "old");
        EXPECT_TRUE(wintest::keyPresent("formXPos"));
    }
}

// The window's place is kept every ten seconds while it is on screen; hidden, as start-up loads it and
// as Close leaves it, it cannot move, and a timer would only wake the idle program to find that out.
TEST_F(Prefs, ItsPlaceIsWatchedOnlyWhileTheWindowIsOnScreen) {
    startWidget({});
    const int idle = win::runningTimers();
    PlanetPrefs& p = loadedPrefs();
    wintest::pumpMessages();
    EXPECT_EQ(win::runningTimers(), idle);
    p.show();
    EXPECT_EQ(win::runningTimers(), idle + 1);
    p.setLeft(1200);
    click(p.at("btnCancel"));
    EXPECT_TRUE(wintest::prefsClosed());
    EXPECT_EQ(win::runningTimers(), idle);
    EXPECT_EQ(wintest::fileValue("formXPos"), "1200");
    // Opened again from the kept window: watched again.
    loadedPrefs().show();
    EXPECT_EQ(win::runningTimers(), idle + 1);
}

TEST_F(Prefs, TabWalksTheVisiblePageInReadingOrder) {
    PlanetPrefs& p = open({{"lastSelectedTab", "window"}});
    makeProgramPreferencesAvailable();
    p.at("cmbWindowLevel").setFocus();
    const char* const order[] = {"sliOpacity", "chkIgnoreMouse", "chkWidgetHidden", "cmbHidingTime", "btnHelp"};
    for (const char* next : order) {
        MSG msg = {GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
        EXPECT_TRUE(forms::preTranslateFormMessage(msg));
        EXPECT_EQ(GetFocus(), p.at(next).hwnd()) << next;
    }
}

TEST_F(Prefs, AltSSavesAndEscapeThenCloses) {
    PlanetPrefs& p = open({{"lastSelectedTab", "window"}});
    makeProgramPreferencesAvailable();
    wintest::userSets(p.at("sliOpacity"), 30);
    HWND focus = GetFocus();
    MSG down = {focus, WM_SYSKEYDOWN, 'S', 0x20000000, 0, {0, 0}};
    forms::preTranslateFormMessage(down) || (TranslateMessage(&down), DispatchMessageW(&down));
    MSG ch = {focus, WM_SYSCHAR, 's', 0x20000000, 0, {0, 0}};
    EXPECT_TRUE(forms::preTranslateFormMessage(ch));
    wintest::pumpMessages();
    EXPECT_EQ(wintest::fileValue("opacity"), "30");
    EXPECT_FALSE(p.at("btnSave").enabled());
    HWND now = GetFocus();
    char cls[64] = {};
    GetClassNameA(now, cls, sizeof cls);
    EXPECT_TRUE(now && IsWindowEnabled(now)) << cls;
    MSG esc = {now, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    EXPECT_TRUE(forms::preTranslateFormMessage(esc)) << cls;
    wintest::pumpMessages();
    EXPECT_TRUE(wintest::prefsClosed());
}

TEST_F(Prefs, ImmediateControlsActOnTheWidgetAndTheSettings) {
    orientation = "portrait";
    PlanetPrefs& p = open({{"portraitHoffset", "11"}, {"portraitYoffset", "12"}, {"landscapeHoffset", "21"},
                           {"landscapeYoffset", "22"}, {"widgetHidden", "0"}, {"ignoreMouse", "0"}});
    widgetWindow().move(321, 123);

    click(p.at("chkWidgetHidden"));
    EXPECT_TRUE(planet().Hidden());
    EXPECT_TRUE(frmTimer().revealWidgetTimer.enabled());
    EXPECT_EQ(wintest::fileValue("widgetHidden"), "1");

    // Portrait: the portrait boxes take the widget's place, the landscape ones keep theirs.
    click(p.at("chkPreventDragging"));
    EXPECT_TRUE(planet().Locked());
    EXPECT_EQ(g.settings.preventDragging, "1");
    EXPECT_EQ(p.at("txtPortraitHoffset").text(), "321");
    EXPECT_EQ(p.at("txtPortraitYoffset").text(), "123");
    EXPECT_EQ(p.at("txtLandscapeHoffset").text(), "21");
    click(p.at("chkPreventDragging"));
    EXPECT_FALSE(planet().Locked());
    EXPECT_EQ(p.at("txtPortraitHoffset").text(), "");
    EXPECT_EQ(p.at("txtLandscapeVoffset").text(), "22");

    // "landscape" hidden while in portrait: shown, even though it was hidden for another reason.
    wintest::userSets(p.at("cmbAspectHidden"), 2);
    EXPECT_FALSE(planet().Hidden());
    wintest::userSets(p.at("cmbAspectHidden"), 1);
    EXPECT_TRUE(planet().Hidden());

    wintest::userSets(p.at("cmbWidgetLandscape"), 1);
    wintest::userSets(p.at("cmbWidgetPosition"), 1);
    EXPECT_EQ(p.at("cmbWidgetLandscape").listIndex(), 0);
    EXPECT_FALSE(p.at("txtPortraitYoffset").enabled());
    wintest::userSets(p.at("cmbWidgetPosition"), 0);
    EXPECT_TRUE(p.at("txtPortraitYoffset").enabled());
    EXPECT_EQ(p.at("cmbWidgetLandscape").listIndex(), 0);

    wintest::userSets(p.at("cmbDebug"), 1);
    wintest::userSets(p.at("cmbDebug"), 0);
    EXPECT_EQ(p.at("txtDefaultEditor").text(), kDefaultEditorExample);
    EXPECT_FALSE(p.at("btnDefaultEditor").enabled());

    click(p.at("chkIgnoreMouse"));
    EXPECT_EQ(g.settings.ignoreMouse, "1");
    click(p.at("chkShowTaskbar"));
    EXPECT_EQ(g.settings.showTaskbar, "1");
    wintest::userSets(p.at("cmbScrollWheelDirection"), 0);
    EXPECT_EQ(planet().ZoomDirection(), "up");
    const std::string size = g.settings.gaugeSize;
    wintest::userSets(p.at("sliGaugeSize"), 80);
    EXPECT_DOUBLE_EQ(planet().Zoom(), 0.8);
    EXPECT_EQ(g.settings.gaugeSize, size);  // only at Save
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Prefs, BrowseFillsTheBoxAndOffersToCreateAMissingFile) {
    PlanetPrefs& p = open();
    std::vector<FilePickerRequest> asked;
    std::string answer;
    setFilePickerHook([&](const FilePickerRequest& r, std::string& path, std::string&) {
        asked.push_back(r);
        if (answer.empty()) return false;
        path = answer;
        return true;
    });
    const std::string missing = folder() + "\\new.txt";
    const struct {
        int reply;
        bool created;
    } cases[] = {{IDNO, false}, {IDYES, true}};
    for (const auto& c : cases) {
        answer = missing;
        boxAnswer = c.reply;
        boxes.clear();
        click(p.at("btnOpenFile"));
        EXPECT_EQ(p.at("txtOpenFile").text(), missing);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text,
                  "The file doesn't currently exist, do you want me to create the chosen file,    -  are you sure?");
        EXPECT_EQ(boxes[0].style, unsigned(MB_YESNO));
        EXPECT_EQ(fFExists(missing), c.created);
    }
    EXPECT_EQ(asked.back().title, "Select a File Target");
    EXPECT_EQ(asked.back().filterIndex, 2);
    EXPECT_EQ(asked[0].initialFolder, "");  // an empty box lets the dialog choose
    // A cancel leaves the box alone; an existing file in the box starts in its folder, a path naming
    // nothing that exists in the program folder.
    answer.clear();
    boxes.clear();
    click(p.at("btnOpenFile"));
    EXPECT_EQ(asked.back().initialFolder, folder());
    EXPECT_EQ(p.at("txtOpenFile").text(), missing);
    EXPECT_TRUE(boxes.empty());
    wintest::userTypes(p.at("txtDefaultEditor"), "Q:\\nowhere\\x.cbp");
    click(p.at("btnDefaultEditor"));
    EXPECT_EQ(p.at("txtDefaultEditor").text(), "Q:\\nowhere\\x.cbp");
    EXPECT_EQ(asked.back().initialFolder, programFolder());
}

TEST_F(Prefs, TabSwitchFitsTheWindowAndAWrongCaseKeyOpensNothing) {
    writeKeys({{"lastSelectedTab", "General"}});
    PlanetPrefs& p = open();
    EXPECT_TRUE(p.at("fraGeneral").visible());
    EXPECT_EQ(p.prefsTabHeight(), 0);
    EXPECT_EQ(wintest::fileValue("lastSelectedTab"), "General");
    EXPECT_NEAR(p.scaleHeight(), 5282, 15);
    const int designTop = p.at("btnSave").top();

    // Press on the Config picture: the pressed picture shows and the form holds the mouse, even though
    // the picture that took the press is hidden; the release switches the page.
    SendMessageW(p.at("imgConfig").hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_FALSE(p.at("imgConfig").visible());
    EXPECT_TRUE(p.at("imgConfigClicked").visible());
    EXPECT_EQ(GetCapture(), p.hwnd());
    SendMessageW(p.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(300, 300));
    EXPECT_TRUE(p.at("imgConfig").visible());
    EXPECT_FALSE(p.at("imgConfigClicked").visible());
    EXPECT_TRUE(p.at("fraConfig").visible());
    EXPECT_FALSE(p.at("fraGeneral").visible());
    EXPECT_EQ(p.at("fraConfigButton").borderStyle(), 1);
    EXPECT_EQ(p.at("fraGeneralButton").borderStyle(), 0);
    EXPECT_EQ(wintest::fileValue("lastSelectedTab"), "config");
    EXPECT_NEAR(p.scaleHeight(), 6712, 15);
    EXPECT_EQ(p.at("btnSave").top(), designTop + 4852 - 3422);
    EXPECT_TRUE(p.at("lblAsterix").visible());

    const std::map<std::string, int> clientHeights = {{"general", 5282}, {"position", 9300}, {"development", 8523},
                                                      {"fonts", 5475},   {"sounds", 3825},   {"window", 8160},
                                                      {"about", 10440}};
    for (const auto& k : clientHeights) {
        SCOPED_TRACE(k.first);
        for (const PrefsTab& t : kPrefsTabs)
            if (k.first == t.key) p.picButtonMouseUpEvent(t);
        EXPECT_NEAR(p.scaleHeight(), k.second, 15);
        EXPECT_NEAR(p.width(), 9090, 15);
        EXPECT_EQ(p.at("lblAsterix").visible(), k.first != "about");
        EXPECT_EQ(p.at("chkEnableResizing").visible(), k.first == "about");
    }
}

TEST_F(Prefs, TabPicturesLoadWhereTheirFilesExist) {
    PlanetPrefs& p = open();
    // Pictures of a shade whose files are absent leave the controls as they were.
    const bool had = p.at("imgAbout").hasPicture();
    p.setIconImages("no-such-shade");
    EXPECT_EQ(p.at("imgAbout").hasPicture(), had);
    // A real JPEG file decodes into the control.
    const std::string jpg = wintest::zPath(std::string(ORVELLE_ROOT) + "/resources/images/help.jpg");
    ASSERT_TRUE(fFExists(jpg));
    EXPECT_TRUE(p.at("imgAboutClicked").loadPicture(jpg));
    EXPECT_TRUE(p.at("imgAboutClicked").hasPicture());
    EXPECT_FALSE(p.at("imgConfig").loadPicture(folder() + "\\missing.jpg"));
}

TEST_F(Prefs, AMinimisedWindowIsNotVisibleAndASecondRequestRestoresIt) {
    PlanetPrefs& p = open();
    makeProgramPreferencesAvailable();
    EXPECT_TRUE(prefsWindowVisible());
    p.setWindowState(1);
    EXPECT_FALSE(prefsWindowVisible());
    makeProgramPreferencesAvailable();
    EXPECT_EQ(p.windowState(), 0);
    EXPECT_TRUE(prefsWindowVisible());
    EXPECT_EQ(&loadedPrefs(), &p);
}

TEST_F(Prefs, WhileVisibleTheWidgetsDragIsNotStored) {
    PlanetPrefs& p = open({{"preventDragging", "0"}});
    makeProgramPreferencesAvailable();
    widgetWindow().move(222, 111);
    widgetWindow().onMouseUp(1, 0, 10, 10);
    EXPECT_FALSE(wintest::keyPresent("maximiseFormX"));
    p.setWindowState(1);  // a minimised window does not count as visible
    widgetWindow().onMouseUp(1, 0, 10, 10);
    EXPECT_EQ(wintest::fileValue("maximiseFormX"), "222");
}

TEST_F(Prefs, AHundredOpeningsAndClosingsLeaveNothingBehind) {
    // With the program's own controls: a version 6 label once kept a block of the heap per window.
    const wintest::ProgramControls controls(wintest::zPath(std::string(ORVELLE_ROOT) + "/src/startup/planet.exe.manifest"));
    ASSERT_TRUE(controls.active());
    startWidget();
    const auto openAndClose = [] {
        makeProgramPreferencesAvailable();
        planetPrefs()->btnCancel_Click();
        wintest::pumpMessages();
    };
    // Ten rounds first: the classes, the common controls and the caches of the system settle (under
    // Wine the GDI objects grow over the first rounds, then stay level round after round).
    loadedPrefs().btnCancel_Click();
    wintest::pumpMessages();
    for (int i = 0; i < 10; ++i) openAndClose();
    const int windows = threadWindowCount();
    const int gdi = gdiObjectCount();
    ASSERT_GT(gdi, 0);
    const long long heap = wintest::heapBytesInUse();
    for (int i = 0; i < 100; ++i) openAndClose();
    EXPECT_EQ(threadWindowCount(), windows);
    EXPECT_EQ(gdiObjectCount(), gdi);
    // A few bytes of slack for a cache the system may still fill; a leak of one tooltip tool per
    // control would be some 200 KB here.
    EXPECT_LT(wintest::heapBytesInUse() - heap, 4096);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
