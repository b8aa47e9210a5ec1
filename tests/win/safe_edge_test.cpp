// The safe edge around every window procedure: a handler that throws is reported once, in the
// program's error box, the message gets a sane answer, and the program runs on.
#include "support.h"

#include "forms/controls.h"
#include "menu/commands.h"
#include "menu/menuForm.h"
#include "panels/helpForm.h"
#include "prefs/planetPrefs.h"
#include "widget/cfMain.h"
#include "util/error_text.h"
#include "window/edge.h"

#include <memory>

using namespace orvelle;
using namespace wintest;

namespace {

const UINT kProbe = WM_APP + 77;

class SafeEdge : public WinTest {
protected:
    void TearDown() override {
        win::setMessageHook(nullptr);
        boxes.clear();  // the reports asked for here are checked by each test
        WinTest::TearDown();
    }
    // Makes every handler throw a type mismatch on `msg` for `target`.
    void throwOn(HWND target, UINT msg) {
        win::setMessageHook([target, msg](HWND h, UINT m, WPARAM, LPARAM) {
            if (h == target && m == msg) throw orvelle::AppError(orvelle::errTypeMismatch, "Type mismatch");
        });
    }
    // `module` as the report names it: its kind and name ("Form planetPrefs").
    std::string reportFor(const char* module) const {
        return std::string("Error 13 (Type mismatch) in procedure WindowProc of ") + module;
    }
};

// One window of each procedure the program registers or subclasses: a drawing form, a plain form, a
// form with native controls (subclassed), its frame and the loop's own window. Each reports the module
// it belongs to, a control its form's, and a window of no form the window base's; never its class.
TEST_F(SafeEdge, EveryKindOfWindowReportsOnceAndAnswersZero) {
    canvas::Form drawing("edge", 40, 40);
    forms::Form plain("edge", WS_OVERLAPPEDWINDOW, 0);
    forms::ControlForm controls("edge", WS_OVERLAPPEDWINDOW, 0);
    drawing.setModule({ModuleKind::ClassModule, "cfEdge"});
    plain.setModule({ModuleKind::Form, "frmPlain"});
    controls.setModule({ModuleKind::Form, "frmControls"});
    forms::Control& button = controls.add(forms::Kind::Button, "btnEdge", -1, nullptr, 0, 0, 900, 300, "Edge");
    forms::Control& frame = controls.add(forms::Kind::Frame, "fraEdge", -1, nullptr, 0, 400, 900, 900, "Frame");
    forms::Control& inFrame = controls.add(forms::Kind::CheckBox, "chkEdge", -1, &frame, 100, 300, 600, 300, "In");
    canvas::runSoon([] {});  // the loop's window exists from its first job
    struct Case {
        HWND hwnd;
        const char* module;
    } cases[] = {{drawing.hwnd(), "Class Module cfEdge"},
                 {plain.hwnd(), "Form frmPlain"},
                 {button.hwnd(), "Form frmControls"},
                 {frame.hwnd(), "Form frmControls"},
                 {inFrame.hwnd(), "Form frmControls"},
                 {FindWindowExW(HWND_MESSAGE, nullptr, L"OrvelleTimers", nullptr), "Module modWindow"}};
    pumpMessages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        ASSERT_TRUE(IsWindow(c.hwnd));
        boxes.clear();
        throwOn(c.hwnd, kProbe);
        EXPECT_EQ(SendMessageW(c.hwnd, kProbe, 1, 2), 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, reportFor(c.module));
        EXPECT_EQ(boxes[0].style, unsigned(MB_OK));
        // The window lives on and answers its next message as before.
        win::setMessageHook(nullptr);
        EXPECT_TRUE(IsWindow(c.hwnd));
        EXPECT_EQ(boxes.size(), 1u);
    }
    EXPECT_EQ(win::handlersRunning(), 0);
}

// Thrown inside the real loop (from a posted message, through DispatchMessage): without the edge the
// exception would unwind through the system's frames and end this test program.
TEST_F(SafeEdge, AFaultInsideTheLoopLeavesTheLoopRunning) {
    forms::Form plain("edge", WS_OVERLAPPEDWINDOW, 0);
    plain.setModule({ModuleKind::Form, "frmPlain"});
    throwOn(plain.hwnd(), kProbe);
    bool after = false;
    canvas::runSoon([&] {
        PostMessageW(plain.hwnd(), kProbe, 0, 0);
        canvas::runAfter(30, [&] {
            after = true;
            canvas::quitMessageLoop();
        });
    });
    canvas::runMessageLoop();
    EXPECT_TRUE(after) << "the loop ran on after the fault";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, reportFor("Form frmPlain"));
}

// The report box runs a loop of its own, which may meet the same fault again (a paint, a timer): that
// is not reported again. And a paint whose handler failed is not asked for again and again.
TEST_F(SafeEdge, ARepeatedFaultWhileTheReportIsOpenShowsNoSecondBoxAndAFailedPaintIsDone) {
    forms::Form plain("edge", WS_OVERLAPPEDWINDOW, 0);
    // A client area to paint: a window of no height gets a paint only when its first one comes late.
    plain.setSize(3000, 2000);
    plain.show();
    pumpMessages();
    throwOn(plain.hwnd(), kProbe);
    orvelle::setMsgBoxHook([&](const std::string& text, unsigned style, const std::string& title) {
        boxes.push_back({text, style, title});
        SendMessageW(plain.hwnd(), kProbe, 0, 0);  // as the box's own loop would hand it on
        return IDOK;
    });
    SendMessageW(plain.hwnd(), kProbe, 0, 0);
    EXPECT_EQ(boxes.size(), 1u);

    boxes.clear();
    throwOn(plain.hwnd(), WM_PAINT);
    InvalidateRect(plain.hwnd(), nullptr, TRUE);
    UpdateWindow(plain.hwnd());
    pumpMessages();
    EXPECT_FALSE(GetUpdateRect(plain.hwnd(), nullptr, FALSE)) << "the failed paint is no longer due";
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(SafeEdge, AFailingQueuedJobIsReportedAndTheNextOneStillRuns) {
    bool second = false;
    canvas::runSoon([] { throw orvelle::AppError(orvelle::errSubscript, "Subscript out of range"); });
    canvas::runSoon([&] { second = true; });
    pumpMessages();
    EXPECT_TRUE(second);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error 9 (Subscript out of range) in procedure WindowProc of Module modWindow");
}

// The program's own windows, and the controls inside them, name the form whose handler failed, as its
// procedures name themselves: a slider of the preferences is the preferences' (not "msctls_trackbar32").
TEST_F(SafeEdge, EachWindowOfTheProgramReportsAsItsForm) {
    startWidget();
    PlanetPrefs& prefs = loadedPrefs();
    const struct {
        const char* what;
        HWND hwnd;
        const char* module;
    } cases[] = {
        {"the size slider", prefs.ctl(PrefsControl::sliGaugeSize).hwnd(), "Form planetPrefs"},
        {"a list on a page", prefs.ctl(PrefsControl::cmbWindowLevel).hwnd(), "Form planetPrefs"},
        {"a label", prefs.ctl(PrefsControl::lblGitHub).hwnd(), "Form planetPrefs"},
        {"the preferences window", prefs.hwnd(), "Form planetPrefs"},
        {"the help window", helpForm().hwnd(), "Form helpForm"},
        {"the menu's window", menuForm().hwnd(), "Form menuForm"},
        {"the widget window", widgetWindow().hwnd(), "Class Module cfMain"},
        {"the about window", aboutWindow().hwnd(), "Class Module cfMain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(IsWindow(c.hwnd));
        boxes.clear();
        throwOn(c.hwnd, kProbe);
        SendMessageW(c.hwnd, kProbe, 0, 0);
        win::setMessageHook(nullptr);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, reportFor(c.module));
    }
}

// Quit asked from inside a handler of the widget window deletes nothing until that handler has
// returned, even when the handler goes on to open a message box, whose own loop handles messages.
TEST_F(SafeEdge, QuitAskedInsideAHandlerWaitsForTheHandlerToReturn) {
    startWidget();
    widgetWindow().move(210, 70);
    const HWND widget = widgetWindow().hwnd();
    struct Seen {
        bool windows = false, objects = false, ended = false;
        int boxLoops = 0;
    } inside;
    orvelle::setMsgBoxHook([&](const std::string&, unsigned, const std::string&) {
        PostMessageW(widget, WM_MOUSEMOVE, 0, 0);
        pumpMessages();  // as the box's own loop would
        ++inside.boxLoops;
        return IDOK;
    });
    widgetWindow().onKeyDown = [&](int, int) {
        runMenuCommand(MenuItem::mnuQuit);
        msgBox("still running", MB_OK);
        inside.windows = IsWindow(widget) && IsWindow(menuForm().hwnd());
        inside.objects = fMainExists() && planetWidget != nullptr;
        inside.ended = !processEnds.empty();
    };
    expectedProcessEnds = 1;
    SendMessageW(widget, WM_KEYDOWN, 'Q', 0);

    EXPECT_EQ(inside.boxLoops, 1);
    EXPECT_TRUE(inside.windows) << "a window was destroyed under its running handler";
    EXPECT_TRUE(inside.objects) << "the widget was deleted under its running handler";
    EXPECT_FALSE(inside.ended) << "the process ended inside the handler";
    // Once it returned, the quit was carried out whole.
    EXPECT_FALSE(IsWindow(widget));
    EXPECT_FALSE(fMainExists());
    EXPECT_EQ(fileValue("maximiseFormX"), "210");
    ASSERT_EQ(processEnds.size(), 1u);
    EXPECT_EQ(processEnds[0], 0u);
    EXPECT_EQ(win::handlersRunning(), 0);
}

// Work asked for while handlers run waits for the outermost one; asked for with none running, it runs
// at once; asked for by such work itself, it follows it rather than nesting inside it.
TEST_F(SafeEdge, WorkAfterHandlersRunsOnceTheOutermostHandlerReturns) {
    forms::Form outer("edge", WS_OVERLAPPEDWINDOW, 0), inner("edge", WS_OVERLAPPEDWINDOW, 0);
    std::vector<std::string> order;
    win::setMessageHook([&](HWND h, UINT m, WPARAM, LPARAM) {
        if (m != kProbe) return;
        if (h == outer.hwnd()) {
            order.push_back("outer");
            SendMessageW(inner.hwnd(), kProbe, 0, 0);
            order.push_back("outer returns");
        } else {
            win::afterHandlers([&] {
                order.push_back("first job");
                win::afterHandlers([&] { order.push_back("second job"); });
                order.push_back("first job ends");
            });
            order.push_back("inner returns");
        }
    });
    SendMessageW(outer.hwnd(), kProbe, 0, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner returns", "outer returns", "first job",
                                               "first job ends", "second job"}));
    order.clear();
    win::afterHandlers([&] { order.push_back("at once"); });
    EXPECT_EQ(order, std::vector<std::string>{"at once"});
}

}  // namespace
