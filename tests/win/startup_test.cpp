// The whole start-up sequence, and reloads run from inside its loop.
#include "support.h"

#include "menu/menuForm.h"
#include "prefs/planetPrefs.h"
#include "startup/startup.h"
#include "util/files.h"
#include "widget/cwPlanet.h"
#include "widget/frmTimer.h"

#include <commctrl.h>
#include <shlobj.h>

#include <functional>
#include <map>
#include <string>

using namespace orvelle;
using namespace wintest;

namespace {

class Startup : public WinTest {
protected:
    void SetUp() override {
        WinTest::SetUp();
        // main_routine finds its settings where a user's are: keep a user's file out of the way.
        removeTree(fSpecialFolder(CSIDL_APPDATA) + "\\Orvelle");
    }
    void TearDown() override {
        WinTest::TearDown();
        removeTree(fSpecialFolder(CSIDL_APPDATA) + "\\Orvelle");
    }
};

TEST_F(Startup, ReloadsRunInsideTheOneLoopAndRebuildEverything) {
    struct Seen {
        bool loopRunning;
        int entries;
        HWND widget;
        bool timersOn;
    };
    std::vector<Seen> seen;
    auto record = [&] {
        seen.push_back({canvas::messageLoopRunning(), canvas::messageLoopEntries(), widgetWindow().hwnd(),
                        frmTimer().rotationTimer.enabled() && frmTimer().settingsTimer.enabled()});
    };
    const int entriesBefore = canvas::messageLoopEntries();
    bool prefsShownInTheEnd = true;
    // Jobs queued before the loop starts run inside it: three reloads, as F5 would ask, then quit once
    // the work a start queues behind its first frame has had time to run.
    canvas::runSoon([&] {
        record();
        for (int i = 0; i < 3; ++i) reloadWidget();
        canvas::runSoon(record);
        canvas::runAfter(500, [&] {
            prefsShownInTheEnd = prefsWindowVisible();
            canvas::quitMessageLoop();
        });
    });
    main_routine(false);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(canvas::messageLoopEntries(), entriesBefore + 1) << "the loop is entered once, however many reloads";
    for (const Seen& s : seen) {
        EXPECT_TRUE(s.loopRunning);
        EXPECT_EQ(s.entries, entriesBefore + 1);
        EXPECT_TRUE(s.timersOn);
    }
    EXPECT_NE(seen[0].widget, seen[1].widget) << "a reload builds a new widget window";
    EXPECT_FALSE(IsWindow(seen[0].widget)) << "and destroys the old one";
    EXPECT_EQ(g.settingsFile, fSpecialFolder(CSIDL_APPDATA) + "\\Orvelle\\settings.ini");
    EXPECT_EQ(fileValue("firstTimeRun"), "false") << "the first start is over";
    // The first start's opening of the preferences went with it: the last start loads them hidden.
    EXPECT_FALSE(prefsShownInTheEnd);
    EXPECT_FALSE(IsWindowVisible(menuForm().hwnd())) << "the menu form is never shown";
}

// Reloads free what they built: after a few that fill the system's caches, fifty more leave the heaps
// where they were, within a few bytes a reload (a tooltip tool per preferences control, as once
// leaked, would be some 100 KB here).
TEST_F(Startup, ReloadsLeaveTheHeapsWhereTheyWere) {
    int reloads = 0;
    long long warm = 0, grown = 0;
    std::function<void()> next = [&] {
        if (reloads == 10) warm = heapBytesInUse();
        if (reloads == 60) {
            grown = heapBytesInUse() - warm;
            return canvas::quitMessageLoop();
        }
        ++reloads;
        reloadWidget();
        canvas::runSoon(next);
    };
    canvas::runSoon(next);
    main_routine(false);
    ASSERT_EQ(reloads, 60);
    EXPECT_LT(grown, 4096);
}

// The widget is drawn before what it does not need is built: the preferences window (the longest step
// of a start), the about window and its picture, the menu's window and the widget's tooltip. Watched
// from the loop itself, message by message.
struct StartOrder {
    bool sawFrame = false;
    bool prefsAtFirstFrame = false;
    bool aboutPictureAtFirstFrame = false;
    std::map<std::wstring, int> classesAtFirstFrame;  // this thread's windows, by class
    UINT lastMessage = 0;
    bool aboutPictureLoaded = false;
    UINT aboutPictureLoadedIn = 0;  // the message whose handling decoded the about picture
    bool quitAsked = false;  // once: the hook sees the quit message too
};
StartOrder startOrder;

BOOL CALLBACK countClass(HWND w, LPARAM counts) {
    wchar_t cls[64] = {};
    GetClassNameW(w, cls, 64);
    ++(*reinterpret_cast<std::map<std::wstring, int>*>(counts))[cls];
    return TRUE;
}

// This thread's top-level windows, counted by class.
std::map<std::wstring, int> threadWindowClasses() {
    std::map<std::wstring, int> counts;
    EnumThreadWindows(GetCurrentThreadId(), countClass, LPARAM(&counts));
    return counts;
}

LRESULT CALLBACK watchStart(int code, WPARAM wp, LPARAM lp) {
    if (code < 0) return CallNextHookEx(nullptr, code, wp, lp);
    const bool aboutPicture = canvas::images().get("about") != nullptr;
    if (!startOrder.sawFrame && widgetWindow().framesPresented() > 0) {
        startOrder.sawFrame = true;
        startOrder.prefsAtFirstFrame = planetPrefs() != nullptr;
        startOrder.aboutPictureAtFirstFrame = aboutPicture;
        startOrder.classesAtFirstFrame = threadWindowClasses();
    }
    if (aboutPicture && !startOrder.aboutPictureLoaded) {
        startOrder.aboutPictureLoaded = true;
        startOrder.aboutPictureLoadedIn = startOrder.lastMessage;
    }
    startOrder.lastMessage = reinterpret_cast<const MSG*>(lp)->message;
    if (startOrder.sawFrame && planetPrefs() && startOrder.aboutPictureLoaded && !startOrder.quitAsked) {
        startOrder.quitAsked = true;
        canvas::quitMessageLoop();
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

TEST_F(Startup, TheFirstFrameComesBeforeWhatTheWidgetDoesNotNeed) {
    const struct {
        const char* name;
        const char* settings;  // empty: no settings file, a first start
        bool prefsShown;
    } starts[] = {
        {"first start", "", true},
        {"repeat start", "[Software\\Orvelle]\r\nfirstTimeRun=false\r\nenableTooltips=1\r\n", false},
    };
    BesideProgram beside;
    beside.pictures(std::string(ORVELLE_ROOT) + "/resources/images/", {"about.png"});
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        removeTree(fSpecialFolder(CSIDL_APPDATA) + "\\Orvelle");
        if (*start.settings) {
            CreateDirectoryA((fSpecialFolder(CSIDL_APPDATA) + "\\Orvelle").c_str(), nullptr);
            writeFile(fSpecialFolder(CSIDL_APPDATA) + "\\Orvelle\\settings.ini", start.settings);
        }
        startOrder = {};
        canvas::images().clear();
        HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, watchStart, nullptr, GetCurrentThreadId());
        ASSERT_TRUE(hook);
        main_routine(false);
        UnhookWindowsHookEx(hook);

        ASSERT_TRUE(startOrder.sawFrame);
        EXPECT_FALSE(startOrder.prefsAtFirstFrame) << "the preferences window was built before the first frame";
        EXPECT_EQ(startOrder.classesAtFirstFrame[L"OrvelleCanvasForm"], 1) << "only the widget's window, no about window";
        EXPECT_EQ(startOrder.classesAtFirstFrame[TOOLTIPS_CLASSW], 0) << "a tooltip was made before the first frame";
        EXPECT_EQ(startOrder.classesAtFirstFrame[L"OrvelleForm"], 0) << "the menu's window was built before the first frame";
        EXPECT_FALSE(startOrder.aboutPictureAtFirstFrame);
        // Wine puts the frame on the screen when the loop next waits: the work behind it comes in a
        // timer's message, which the loop gets only after it has waited, not in one queued before.
        ASSERT_TRUE(startOrder.aboutPictureLoaded);
        EXPECT_EQ(startOrder.aboutPictureLoadedIn, UINT(WM_TIMER));
        ASSERT_TRUE(planetPrefs()) << "start-up ended without the preferences window";
        EXPECT_EQ(prefsWindowVisible(), start.prefsShown);
        unloadAllForms(false);
    }
}

}  // namespace
