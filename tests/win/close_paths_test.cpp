// The standard ways a window is closed (WM_CLOSE, the system Close command, Alt+F4, Escape) and a window
// destroyed from outside, on each of the program's windows; the focus after the menu; and a quick
// second right click.
#include "support.h"
#include "window/dpi.h"

#include "forms/controls.h"
#include "menu/commands.h"
#include "menu/menuForm.h"
#include "panels/cwAbout.h"
#include "panels/helpForm.h"
#include "placement/screen.h"
#include "util/shell.h"
#include "window/edge.h"

#include <commctrl.h>
#include <objbase.h>

#include <iterator>
#include <memory>
#include <thread>

using namespace orvelle;
using namespace wintest;

namespace {

struct ClosePath {
    const char* what;
    UINT msg;
    WPARAM wp;
    LPARAM lp;
};
// Alt+F4 reaches a window as a system key-down with the Alt bit; DefWindowProc turns it into the
// system Close command, which it turns into WM_CLOSE.
const ClosePath kClosePaths[] = {
    {"WM_CLOSE", WM_CLOSE, 0, 0},
    {"system Close command", WM_SYSCOMMAND, SC_CLOSE, 0},
    {"Alt+F4", WM_SYSKEYDOWN, VK_F4, LPARAM(1u | (1u << 29))},
    {"Escape", WM_KEYDOWN, VK_ESCAPE, 1},
};

void closeBy(const ClosePath& path, HWND hwnd) {
    SendMessageW(hwnd, path.msg, path.wp, path.lp);
    pumpMessages();  // DefWindowProc posts the Close command that Alt+F4 makes
}

class ClosePaths : public WinTest {
protected:
    void SetUp() override {
        WinTest::SetUp();
        g.screenWidthTwips = win::pixelsToTwips(1600);
        g.screenHeightTwips = win::pixelsToTwips(900);
        g.screenWidthPixels = 1600;
        g.screenHeightPixels = 900;
    }
    static RECT rectOf(HWND hwnd) {
        RECT r = {};
        GetWindowRect(hwnd, &r);
        return r;
    }
    static void expectCentred(HWND hwnd) {
        const RECT r = rectOf(hwnd);
        EXPECT_NEAR((r.left + r.right) / 2.0, 800, 1.0) << r.left << "," << r.right;
        EXPECT_NEAR((r.top + r.bottom) / 2.0, 450, 1.0) << r.top << "," << r.bottom;
    }
};

TEST_F(ClosePaths, HelpWindowHidesAndStaysLoadedThenOpensAgainCentred) {
    startWidget();
    for (const ClosePath& path : kClosePaths) {
        SCOPED_TRACE(path.what);
        mnuHelpSplash_Click();
        HWND help = helpForm().hwnd();
        ASSERT_TRUE(IsWindowVisible(help));
        // Moved away by the user first, so that opening again has something to undo.
        SetWindowPos(help, nullptr, 5, 7, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        closeBy(path, help);
        EXPECT_TRUE(IsWindow(help));
        EXPECT_FALSE(IsWindowVisible(help));
        mnuHelpSplash_Click();
        EXPECT_EQ(helpForm().hwnd(), help);
        EXPECT_TRUE(IsWindowVisible(help));
        expectCentred(help);
    }
}

TEST_F(ClosePaths, HelpWindowDestroyedFromOutsideIsBuiltAgainOnNextOpening) {
    startWidget();
    mnuHelpSplash_Click();
    HWND old = helpForm().hwnd();
    DestroyWindow(old);
    EXPECT_FALSE(helpForm().hasWindow());
    EXPECT_FALSE(helpForm().visible());

    mnuHelpSplash_Click();
    HWND help = helpForm().hwnd();
    ASSERT_TRUE(IsWindow(help));
    EXPECT_TRUE(IsWindowVisible(help));
    expectCentred(help);
    wchar_t caption[64] = {};
    GetWindowTextW(help, caption, 64);
    EXPECT_STREQ(caption, L"Orvelle One-Page Help");
    RECT client = {};
    GetClientRect(help, &client);
    EXPECT_EQ(client.right, 681);
    EXPECT_EQ(client.bottom, 520);
    // Still the same form: a click on the new window hides it.
    SendMessageW(help, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_FALSE(IsWindowVisible(help));
}

TEST_F(ClosePaths, HelpIsAFixedWindowThatCanBeMovedAndMinimised) {
    startWidget();
    mnuHelpSplash_Click();
    HWND help = helpForm().hwnd();
    const LONG_PTR style = GetWindowLongPtrW(help, GWL_STYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(GetWindowLongPtrW(help, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // The title bar is where a drag moves the window from.
    const RECT r = rectOf(help);
    const int titleY = r.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    EXPECT_EQ(SendMessageW(help, WM_NCHITTEST, 0, MAKELPARAM((r.left + r.right) / 2, titleY)), HTCAPTION);

    ShowWindow(help, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(help));
    mnuHelpSplash_Click();
    EXPECT_FALSE(IsIconic(help));
    EXPECT_TRUE(IsWindowVisible(help));
    expectCentred(help);
}

TEST_F(ClosePaths, MenuOwnerRefusesEveryCloseAndStillMeasuresTheScreen) {
    startWidget();
    HWND owner = menuForm().hwnd();
    for (const ClosePath& path : kClosePaths) {
        SCOPED_TRACE(path.what);
        closeBy(path, owner);
        EXPECT_TRUE(IsWindow(owner));
        EXPECT_EQ(menuForm().hwnd(), owner);
        EXPECT_FALSE(IsWindowVisible(owner));
    }
    measureScreenPixels();
    EXPECT_EQ(g.screenWidthPixels, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(g.screenHeightPixels, GetSystemMetrics(SM_CYSCREEN));
}

TEST_F(ClosePaths, MenuOwnerDestroyedFromOutsideIsBuiltAgainWithItsMenu) {
    startWidget({{"preventDragging", "1"}});
    ASSERT_TRUE(findEntry("Lock Widget").checked);
    DestroyWindow(menuForm().hwnd());
    EXPECT_FALSE(menuForm().hasWindow());

    // The screen is measured from the screen itself, whatever became of the menu's owner.
    measureScreenPixels();
    EXPECT_EQ(g.screenWidthPixels, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(g.screenHeightPixels, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_TRUE(IsWindow(menuForm().hwnd()));
    EXPECT_FALSE(IsWindowVisible(menuForm().hwnd()));
    EXPECT_TRUE(findEntry("Lock Widget").checked);
    EXPECT_EQ(findEntry("Close Widget").text, "Close Widget");
}

TEST_F(ClosePaths, AboutWindowHidesAndStaysLoaded) {
    startWidget();
    for (const ClosePath& path : kClosePaths) {
        SCOPED_TRACE(path.what);
        aboutClickEvent();
        for (int i = 0; i < 20; ++i) aboutWidget->tmrFadeIn_Timer();
        HWND about = aboutWindow().hwnd();
        ASSERT_TRUE(IsWindowVisible(about));
        closeBy(path, about);
        EXPECT_TRUE(IsWindow(about));
        EXPECT_FALSE(IsWindowVisible(about));
        EXPECT_EQ(aboutWindow().hwnd(), about);
    }
}

TEST_F(ClosePaths, ALibraryFormAsksItsOwnerWhatACloseMeans) {
    canvas::Form form("test form", 200, 200);
    int closes = 0;
    form.onClose = [&] { ++closes; };
    form.show();
    pumpMessages();
    HWND hwnd = form.hwnd();
    for (const ClosePath& path : kClosePaths) {
        SCOPED_TRACE(path.what);
        closeBy(path, hwnd);
        EXPECT_TRUE(IsWindow(hwnd));
        EXPECT_TRUE(IsWindowVisible(hwnd));  // the owner chose to do nothing
    }
    EXPECT_EQ(closes, int(std::size(kClosePaths)));
}

TEST_F(ClosePaths, WidgetWindowDestroyedFromOutsideComesBackWhereItWas) {
    ASSERT_TRUE(canvas::images().add("planet", zPath(std::string(ORVELLE_ROOT) + "/resources/images/orvelle.png")));
    startWidget({{"showTaskbar", "1"}, {"windowLevel", "2"}});
    canvas::Form& widget = widgetWindow();
    widget.move(300, 200);
    pumpMessages();
    HWND old = widget.hwnd();
    const RECT before = rectOf(old);
    ASSERT_GT(before.right - before.left, 1);
    const int frames = widget.framesPresented();

    DestroyWindow(old);
    EXPECT_FALSE(widget.hasWindow());
    pumpMessages();  // a window the user could see is brought back at once, not on some later use

    ASSERT_TRUE(widget.hasWindow());
    HWND now = widget.hwnd();
    EXPECT_TRUE(IsWindowVisible(now));
    EXPECT_GT(widget.framesPresented(), frames);
    const RECT after = rectOf(now);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    const LONG_PTR ex = GetWindowLongPtrW(now, GWL_EXSTYLE);
    EXPECT_TRUE(ex & WS_EX_APPWINDOW);  // still with its taskbar button
    EXPECT_TRUE(ex & WS_EX_TOPMOST);    // and still on top
    EXPECT_TRUE(ex & WS_EX_LAYERED);
}

// A form of native controls destroyed from outside comes back on its next use with every control,
// each showing what it showed, with their tooltips and the dialog keyboard; and letting such a form go
// builds no window just to take it down again.
TEST_F(ClosePaths, AControlFormDestroyedFromOutsideComesBackWithItsControls) {
    using forms::Kind;
    auto owned = std::make_unique<forms::ControlForm>("rebuilt", WS_OVERLAPPEDWINDOW, 0);
    forms::ControlForm& form = *owned;
    forms::Control& frame = form.add(Kind::Frame, "fraBox", -1, nullptr, 0, 0, 6000, 3000, "Box");
    forms::Control& check = form.add(Kind::CheckBox, "chkOn", -1, &frame, 150, 300, 2000, 300, "On");
    forms::Control& list = form.add(Kind::ComboBox, "cmbList", -1, &frame, 150, 700, 2000, 300, "");
    forms::Control& text = form.add(Kind::TextBox, "txtText", -1, &frame, 150, 1100, 2000, 300, "");
    forms::Control& slider = form.add(Kind::Slider, "sliValue", -1, &frame, 150, 1500, 3000, 450, "");
    forms::Control& hidden = form.add(Kind::Label, "lblHidden", -1, nullptr, 0, 3100, 2000, 300, "Hidden");
    forms::Control& off = form.add(Kind::Button, "btnOff", -1, nullptr, 2100, 3100, 1200, 360, "Off");
    check.setValue(1);
    list.addItem("one");
    list.addItem("two");
    list.setListIndex(1);
    text.setText("typed");
    slider.setRange(0, 50);
    slider.setValue(30);
    hidden.setVisible(false);
    off.setEnabled(false);
    off.setToolTipText("a tip");
    frame.setBorderStyle(0);
    int closes = 0, clicks = 0;
    form.onClose = [&] { ++closes; };
    check.onClick = [&] { ++clicks; };
    form.show();
    pumpMessages();

    DestroyWindow(form.hwnd());
    EXPECT_FALSE(form.hasWindow());
    form.show();
    const HWND now = form.hwnd();
    ASSERT_TRUE(IsWindow(now));
    for (forms::Control* c : {&frame, &check, &list, &text, &slider, &hidden, &off}) {
        SCOPED_TRACE(c->name());
        ASSERT_TRUE(IsWindow(c->hwnd()));
        EXPECT_EQ(GetAncestor(c->hwnd(), GA_ROOT), now);
    }
    EXPECT_EQ(GetParent(check.hwnd()), frame.hwnd()) << "still inside its frame";
    RECT inFrame = {};
    GetWindowRect(check.hwnd(), &inFrame);
    MapWindowPoints(nullptr, frame.hwnd(), reinterpret_cast<POINT*>(&inFrame), 2);
    EXPECT_EQ(inFrame.left, win::twipsToPixels(150));
    EXPECT_EQ(inFrame.top, win::twipsToPixels(300));
    EXPECT_EQ(SendMessageW(check.hwnd(), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(check.caption(), "On");
    ASSERT_EQ(list.listCount(), 2);
    EXPECT_EQ(list.listText(0), "one");
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(text.text(), "typed");
    EXPECT_EQ(SendMessageW(slider.hwnd(), TBM_GETRANGEMAX, 0, 0), 50);
    EXPECT_EQ(SendMessageW(slider.hwnd(), TBM_GETPOS, 0, 0), 30);
    EXPECT_TRUE(IsWindowVisible(check.hwnd()));
    EXPECT_FALSE(IsWindowVisible(hidden.hwnd()));
    EXPECT_FALSE(IsWindowEnabled(off.hwnd()));
    EXPECT_EQ(frame.borderStyle(), 0);
    const HWND tip = form.toolTipWindow();
    ASSERT_TRUE(IsWindow(tip));
    EXPECT_EQ(GetWindow(tip, GW_OWNER), now);
    EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);

    // The new windows are the controls': a click reaches its handler, Escape the form's close.
    SendMessageW(check.hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(check.value(), 0);
    MSG escape = {check.hwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    EXPECT_TRUE(forms::preTranslateFormMessage(escape));
    EXPECT_EQ(closes, 1);

    DestroyWindow(form.hwnd());
    int built = 0;
    win::setMessageHook([&](HWND, UINT msg, WPARAM, LPARAM) { built += msg == WM_NCCREATE; });
    owned.reset();
    win::setMessageHook(nullptr);
    EXPECT_EQ(built, 0) << "a window was built only to be taken down";
}

TEST_F(ClosePaths, HiddenAboutWindowDestroyedFromOutsideIsBuiltOnNextUse) {
    startWidget();
    DestroyWindow(aboutWindow().hwnd());
    pumpMessages();
    EXPECT_FALSE(aboutWindow().hasWindow());  // nobody could see it: nothing is built until it is used
    aboutClickEvent();
    for (int i = 0; i < 20; ++i) aboutWidget->tmrFadeIn_Timer();
    pumpMessages();
    EXPECT_TRUE(IsWindowVisible(aboutWindow().hwnd()));
    EXPECT_FLOAT_EQ(aboutWindow().left(), (1600 - 350) / 2.0f);
}

// Closes whatever popup menu is open, counting the menus it found open.
int menusSeen = 0;
void CALLBACK closeOpenMenu(HWND, UINT, UINT_PTR, DWORD) {
    HWND menu = FindWindowW(L"#32768", nullptr);
    if (menu && IsWindowVisible(menu)) {
        ++menusSeen;
        EndMenu();
    }
}

class RightClick : public ClosePaths {
protected:
    void SetUp() override {
        ClosePaths::SetUp();
        menusSeen = 0;
        timer_ = SetTimer(nullptr, 0, 50, closeOpenMenu);
    }
    void TearDown() override {
        KillTimer(nullptr, timer_);
        ClosePaths::TearDown();
    }
    // A press of the right button over the planet, as the window receives it.
    void rightButton(UINT msg) {
        SetCursorPos(200, 200);
        SendMessageW(widgetWindow().hwnd(), msg, MK_RBUTTON, MAKELPARAM(200, 200));
        pumpMessages();
    }
    UINT_PTR timer_ = 0;
};

TEST_F(RightClick, MenuOpensAndTheFocusGoesBackToTheWidget) {
    startWidget();
    rightButton(WM_RBUTTONDOWN);
    EXPECT_EQ(menusSeen, 1);
    EXPECT_EQ(GetFocus(), widgetWindow().hwnd());
    EXPECT_EQ(GetForegroundWindow(), widgetWindow().hwnd());
    EXPECT_NE(GetFocus(), menuForm().hwnd());
}

TEST_F(RightClick, QuickSecondRightClickOpensTheMenuAgain) {
    startWidget();
    rightButton(WM_RBUTTONDOWN);
    rightButton(WM_RBUTTONUP);
    // Within the double-click time the window class turns the second press into a double-click.
    rightButton(WM_RBUTTONDBLCLK);
    EXPECT_EQ(menusSeen, 2);
}

TEST(ComForTheShell, StartedOnceOnTheThreadAndEndedWithTheSession) {
    // On a thread of its own: the program's thread keeps the session it started for the rest of its life.
    std::thread([] {
        {
            ComSession com;
            ASSERT_TRUE(com.started());
            // Already started on this thread: a second start only counts.
            EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE);
            CoUninitialize();
        }
        // Ended with the session: starting now is a first start again.
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        CoUninitialize();
    }).join();
}

}  // namespace
