// The preferences window as a keyboard user and its own dialogs meet it: Ctrl+Tab between the pages,
// the window's menu from the keyboard, dialogs and boxes owned by the window, and the window closed
// under them from inside their own loop; the smallest corner size.
#include "support.h"
#include "window/dpi.h"

#include "prefs/layout_rules.h"
#include "prefs/planetPrefs.h"
#include "prefs/resize_rules.h"
#include "util/file_picker.h"
#include "util/files.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <cstring>
#include <initializer_list>

namespace {

using namespace orvelle;
using forms::Control;
using wintest::Keys;
using wintest::ModalJob;
using wintest::threadWindowOfClass;

class PrefsKeys : public wintest::WinTest {
protected:
    void TearDown() override {
        setFilePickerHook(nullptr);
        WinTest::TearDown();
    }
    PlanetPrefs& openShown(const Keys& keys = {}) {
        startWidget(keys);
        PlanetPrefs& p = loadedPrefs();
        p.show();
        SetForegroundWindow(p.hwnd());
        wintest::pumpMessages();
        return p;
    }
    static void click(Control& c) {
        SendMessageW(c.hwnd(), BM_CLICK, 0, 0);
        wintest::pumpMessages();
    }
    // A key pressed and released while the focus is where it is, with the modifiers held, through the
    // message loop's keyboard handling; with Alt held, the character it types comes in between.
    static void press(UINT key, std::initializer_list<int> held = {}) {
        BYTE saved[256], state[256];
        GetKeyboardState(saved);
        std::memcpy(state, saved, sizeof state);
        bool alt = false;
        for (int m : held) {
            state[m] |= 0x80;
            alt = alt || m == VK_MENU;
        }
        SetKeyboardState(state);
        const bool sys = alt || key == VK_F10;
        const LPARAM flags = alt ? 0x20000001 : 1;
        auto send = [](MSG m) {
            if (!forms::preTranslateFormMessage(m)) DispatchMessageW(&m);
        };
        send({GetFocus(), UINT(sys ? WM_SYSKEYDOWN : WM_KEYDOWN), key, flags, 0, {0, 0}});
        if (alt) send({GetFocus(), WM_SYSCHAR, WPARAM(std::tolower(int(key))), flags, 0, {0, 0}});
        send({GetFocus(), UINT(sys ? WM_SYSKEYUP : WM_KEYUP), key, flags | LPARAM(0xC0000000), 0, {0, 0}});
        SetKeyboardState(saved);
        wintest::pumpMessages();
    }
    // The window closed as its Close does, from inside whatever loop is running: the loop then also
    // runs what was queued, so the window object goes there too.
    static void closeFromInside(HWND prefs) {
        SendMessageW(prefs, WM_CLOSE, 0, 0);
        wintest::pumpMessages();
    }
    // What the next dialog of this thread showed of its window: its owner, and whether the window
    // still took input while it was up. `answer` then ends the dialog, or its window.
    struct DialogSeen {
        HWND owner = nullptr;
        bool windowTookInput = true;
    };
    static void watchNextDialog(DialogSeen& seen, HWND window, std::function<void(HWND dialog)> answer) {
        ModalJob::after(200, [&seen, window, answer] {
            HWND d = threadWindowOfClass(L"#32770");
            if (!d) return false;
            seen.owner = GetWindow(d, GW_OWNER);
            seen.windowTookInput = IsWindowEnabled(window) != FALSE;
            answer(d);
            return true;
        });
    }
};

// ---- the keyboard --------------------------------------------------------------------------------------

TEST_F(PrefsKeys, CtrlTabWalksThePagesAsAClickWouldInTheOrderOnScreen) {
    PlanetPrefs& p = openShown({{"lastSelectedTab", "general"}});
    p.at("chkGenStartup").setFocus();
    // Twice forward and once back from General: Config, with all a click on it would do.
    press(VK_TAB, {VK_CONTROL});
    EXPECT_TRUE(p.at("fraConfig").visible());
    press(VK_TAB, {VK_CONTROL});
    EXPECT_TRUE(p.at("fraFonts").visible());
    press(VK_TAB, {VK_CONTROL, VK_SHIFT});
    const PrefsTab& config = prefsTab(PrefsPage::Config);
    for (const PrefsTab& t : kPrefsTabs) {
        SCOPED_TRACE(t.key);
        EXPECT_EQ(p.ctl(t.page).visible(), &t == &config);
        EXPECT_EQ(p.ctl(t.buttonFrame).borderStyle(), &t == &config ? 1 : 0);
        EXPECT_TRUE(p.ctl(t.image).visible());
        EXPECT_FALSE(p.ctl(t.imageClicked).visible());
    }
    EXPECT_EQ(wintest::fileValue("lastSelectedTab"), "config");
    EXPECT_EQ(g.settings.lastSelectedTab, "config");
    EXPECT_NEAR(p.scaleHeight(), 6712, 15);
    EXPECT_NE(GetFocus(), nullptr);
    EXPECT_TRUE(IsChild(p.at("fraConfig").hwnd(), GetFocus()));  // the keyboard is on the new page

    // Ctrl+Page Up and Down do the same; both ends wrap round.
    press(VK_PRIOR, {VK_CONTROL});
    press(VK_PRIOR, {VK_CONTROL});
    EXPECT_TRUE(p.at("fraAbout").visible());
    EXPECT_EQ(wintest::fileValue("lastSelectedTab"), "about");
    EXPECT_NEAR(p.scaleHeight(), 10440, 15);
    press(VK_NEXT, {VK_CONTROL});
    EXPECT_TRUE(p.at("fraGeneral").visible());
    // A plain Tab still walks the controls of the page.
    p.at("chkGenStartup").setFocus();
    press(VK_TAB);
    EXPECT_TRUE(p.at("fraGeneral").visible());
    EXPECT_EQ(GetFocus(), p.at("chkGaugeFunctions").hwnd());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PrefsKeys, ShiftF10AndTheMenuKeyOpenTheWindowsMenuAtTheFocusedControl) {
    PlanetPrefs& p = openShown({{"lastSelectedTab", "about"}});
    const HMENU windowMenu = p.prefsMnuPopmenu().handle();
    const struct {
        const char* control;
        UINT key;
        std::initializer_list<int> held;
        bool windowMenu;
    } cases[] = {
        {"btnDonate", VK_F10, {VK_SHIFT}, true},
        {"btnUpdate", VK_APPS, {}, true},
        {"txtAboutText", VK_F10, {VK_SHIFT}, true},  // its right button opens the window's menu too
        {"btnDonate", VK_F10, {}, false},            // F10 alone is not a menu request
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        p.at(c.control).setFocus();
        HMENU opened = nullptr;
        RECT menuAt = {};
        ModalJob::after(100, [&] {
            HWND m = threadWindowOfClass(L"#32768");
            if (!m) return false;
            opened = HMENU(SendMessageW(m, MN_GETHMENU, 0, 0));
            GetWindowRect(m, &menuAt);
            EndMenu();
            return true;
        });
        press(c.key, c.held);
        ModalJob::drain();
        EXPECT_EQ(opened == windowMenu, c.windowMenu);
        if (c.windowMenu) {
            RECT control = {};
            GetWindowRect(p.at(c.control).hwnd(), &control);
            const POINT corner = {menuAt.left, menuAt.top};
            EXPECT_TRUE(PtInRect(&control, corner)) << menuAt.left << "," << menuAt.top;
        }
    }
    // A text box of its own keeps its edit menu for the key: the window's menu does not open there.
    p.picButtonMouseUpEvent(prefsTab(PrefsPage::Development));
    ASSERT_TRUE(IsWindowVisible(p.at("txtDblClickCommand").hwnd()));
    p.at("txtDblClickCommand").setFocus();
    HMENU opened = nullptr;
    ModalJob::after(100, [&] {
        HWND m = threadWindowOfClass(L"#32768");
        if (!m) return false;
        opened = HMENU(SendMessageW(m, MN_GETHMENU, 0, 0));
        EndMenu();
        return true;
    });
    press(VK_F10, {VK_SHIFT});
    ModalJob::drain();
    EXPECT_NE(opened, windowMenu);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PrefsKeys, EveryAccessKeyReachesItsControlOnTheVisiblePageOnly) {
    PlanetPrefs& p = openShown();
    // Each control with a key records that the key reached it, in place of what it does (Close would
    // end the test's window).
    std::string reached;
    std::vector<Control*> keyed;
    for (const auto& c : p.controls()) {
        if (!forms::accessKey(c->caption().c_str())) continue;
        ASSERT_TRUE(forms::takesAccessKey(c->kind())) << c->key();
        keyed.push_back(c.get());
        c->onClick = [&reached, key = c->key()] { reached = key; };
    }
    ASSERT_FALSE(keyed.empty());
    for (const PrefsTab& t : kPrefsTabs) {
        p.picButtonMouseUpEvent(t);
        // The keyboard moved to the page shown: an access key searched from a control left on a hidden
        // page never came back from the dialog keyboard handling.
        ASSERT_TRUE(IsWindowVisible(GetFocus()));
        for (Control* c : keyed) {
            SCOPED_TRACE(std::string(t.key) + ": " + c->key());
            reached.clear();
            press(UINT(forms::accessKey(c->caption().c_str())), {VK_MENU});
            if (IsWindowVisible(c->hwnd())) EXPECT_EQ(reached, c->key());
            else EXPECT_NE(reached, c->key());
        }
    }
    EXPECT_EQ(prefsWindow(), &p);
    EXPECT_TRUE(boxes.empty());
}

// ---- owned dialogs -------------------------------------------------------------------------------------

TEST_F(PrefsKeys, TheRealDialogsAreModalToTheWindowAndEndWithIt) {
    const struct {
        const char* button;
    } cases[] = {{"btnOpenFile"}, {"btnPrefsFont"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        PlanetPrefs& p = openShown({{"lastSelectedTab", "development"}, {"debug", "1"}});
        const HWND window = p.hwnd();
        DialogSeen seen;
        watchNextDialog(seen, window, [window](HWND) { closeFromInside(window); });
        click(p.at(c.button));
        ModalJob::drain();
        wintest::pumpMessages();
        EXPECT_EQ(seen.owner, window);
        EXPECT_FALSE(seen.windowTookInput);
        EXPECT_EQ(prefsWindow(), nullptr);
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(threadWindowOfClass(L"#32770"), nullptr);  // the dialog went with its window
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(PrefsKeys, APickerWhoseWindowClosedUnderItTouchesNothingAndWorksAgain) {
    const std::string missing = folder() + "\\new.txt";
    std::vector<HWND> owners;
    bool closeUnderIt = true;
    setFilePickerHook([&](const FilePickerRequest& r, std::string& path, std::string&) {
        owners.push_back(r.owner);
        if (closeUnderIt) closeFromInside(prefsWindow()->hwnd());
        path = missing;
        return true;
    });
    boxAnswer = IDYES;
    {
        PlanetPrefs& p = openShown();
        const HWND window = p.hwnd();
        click(p.at("btnOpenFile"));
        ASSERT_EQ(owners.size(), 1u);
        EXPECT_EQ(owners[0], window);
    }
    EXPECT_TRUE(wintest::prefsClosed());
    EXPECT_TRUE(boxes.empty());  // neither an error nor a question on behalf of a window that is gone
    EXPECT_FALSE(fFExists(missing));

    // Opened again, the picker fills the box and asks about the missing file as before.
    closeUnderIt = false;
    PlanetPrefs& again = loadedPrefs();
    again.show();
    click(again.at("btnOpenFile"));
    ASSERT_EQ(owners.size(), 2u);
    EXPECT_EQ(owners[1], again.hwnd());
    EXPECT_EQ(again.at("txtOpenFile").text(), missing);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(fFExists(missing));
}

TEST_F(PrefsKeys, MessageBoxesAreOwnedByTheWindowAndAClosedWindowIsNotActedFor) {
    PlanetPrefs& p = openShown({{"lastSelectedTab", "about"}});
    const HWND window = p.hwnd();
    // A real box: owned by the window, which takes no input until it is answered.
    setMsgBoxHook(nullptr);
    DialogSeen seen;
    watchNextDialog(seen, window, [](HWND box) { PostMessageW(box, WM_COMMAND, IDOK, 0); });
    click(p.at("btnAboutDebugInfo"));
    ModalJob::drain();
    EXPECT_EQ(seen.owner, window);
    EXPECT_FALSE(seen.windowTookInput);
    EXPECT_TRUE(IsWindowEnabled(window));

    // The repository question answered Yes after the window was closed under it: nothing is opened
    // for a window that is gone, and nothing is reported.
    setMsgBoxHook([&](const std::string& text, unsigned style, const std::string& title) {
        boxes.push_back({text, style, title});
        closeFromInside(window);
        return IDYES;
    });
    p.lblGitHub_DblClick();
    EXPECT_TRUE(wintest::prefsClosed());
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(shells.empty());
}

// ---- the smallest corner size --------------------------------------------------------------------------

TEST_F(PrefsKeys, CornerResizingStopsAtTheDesignSizeAndKeepsTheProportion) {
    PlanetPrefs& p = openShown({{"lastSelectedTab", "about"}});
    wintest::userSets(p.at("chkEnableResizing"), 1);
    ASSERT_TRUE(p.prefsResizingEnabled());
    // The layout is recorded in the About page's fixed window, lower than the proportion: the floor is
    // the window in the proportion that holds it along both axes, here the locked width's.
    // A pixel in twips, the tolerance of sizes that are set in whole pixels.
    const int tppX = win::pixelsToTwips(1), tppY = tppX;
    const int designClientW = p.scaleWidth(), designClientH = p.scaleHeight();
    const int floor = std::max(p.height(), proportionalHeightForWidth(p.width()));
    EXPECT_GT(floor, p.height());
    const float designFont = p.at("lblAbout").font().size;
    const int designHelp = p.at("btnHelp").width();

    // Sizes asked of the window, larger first: whatever is asked below the floor ends on it.
    const struct { int height, expected; } cases[] = {
        {floor * 4 / 3, floor * 4 / 3}, {floor / 2, floor},      {p.height(), floor},
        {floor * 9 / 10, floor},        {floor - tppY, floor},   {floor + 30 * tppY, floor + 30 * tppY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        p.setSize(p.width(), c.height);
        wintest::pumpMessages();
        EXPECT_NEAR(p.height(), c.expected, tppY);
        EXPECT_NEAR(p.width(), proportionalWidthForHeight(p.height()), tppX);
        // Nothing inside is smaller than it was designed: not the client area along either axis, not
        // a font, not a button's width.
        EXPECT_GE(p.scaleWidth(), designClientW * kSmallestResizingScale - tppX);
        EXPECT_GE(p.scaleHeight(), designClientH * kSmallestResizingScale - tppY);
        EXPECT_GE(p.at("lblAbout").font().size, designFont * kSmallestResizingScale - 1e-3f);
        EXPECT_GE(p.at("btnHelp").width(), designHelp * kSmallestResizingScale - tppX);
    }
    // A drag of any corner towards nothing stops at the floor, the edges not held staying where they were.
    for (const int edge : {WMSZ_BOTTOMRIGHT, WMSZ_TOPLEFT, WMSZ_LEFT}) {
        SCOPED_TRACE(edge);
        RECT r = {300, 200, 310, 210};
        SendMessageW(p.hwnd(), WM_SIZING, WPARAM(edge), LPARAM(&r));
        EXPECT_NEAR(win::pixelsToTwips(r.bottom - r.top), floor, tppY);
        EXPECT_NEAR(win::pixelsToTwips(r.right - r.left), proportionalWidthForHeight(floor), tppX);
        EXPECT_EQ(edge == WMSZ_TOPLEFT ? r.bottom : r.top, edge == WMSZ_TOPLEFT ? 210 : 200);
    }
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
