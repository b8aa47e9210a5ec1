// The widget window's own mouse handling: the double-click command and dragging with ignoreMouse.
#include "support.h"

#include "widget/cwPlanet.h"

#include <cstdlib>

using namespace orvelle;
using namespace wintest;

namespace {

// The folder this test program runs from, found without the program's own helper.
std::string folderOfThisProgram() {
    const std::string exe = thisProgram();
    return exe.substr(0, exe.find_last_of('\\'));
}

class WidgetMouse : public WinTest {
protected:
    // Replaces both variables with fixed values so the expected expansions in the cases below do
    // not depend on the machine. The earlier values are saved first so that TearDown can put them
    // back.
    void SetUp() override {
        WinTest::SetUp();
        saved_[0] = env("USERPROFILE");
        saved_[1] = env("SYSTEMROOT");
        _putenv("USERPROFILE=C:\\Profiles\\tester");
        _putenv("SYSTEMROOT=D:\\WinRoot");
    }
    // Puts the saved values back before the base teardown, which reverses the order SetUp used.
    void TearDown() override {
        _putenv(("USERPROFILE=" + saved_[0]).c_str());
        _putenv(("SYSTEMROOT=" + saved_[1]).c_str());
        WinTest::TearDown();
    }
    // A missing variable reads as an empty string, so no std::string is ever built from a null
    // pointer.
    static std::string env(const char* name) {
        const char* v = std::getenv(name);
        return v ? v : "";
    }

private:
    // Holds USERPROFILE, then SYSTEMROOT, in the same order SetUp saves them.
    std::string saved_[2];
};

TEST_F(WidgetMouse, DoubleClickRunsTheCommandElevatedOrOpensTheFileAfterShift) {
    const struct {
        const char* what;
        const char* command;
        bool shift;
        const char* verb;  // nullptr: no shell call
        const char* file;
        bool shiftAfter;
    } cases[] = {
        {"both tokens expanded", "%userprofile%\\go.bat %systemroot%\\x %userprofile%", false, "runas",
         "C:\\Profiles\\tester\\go.bat D:\\WinRoot\\x C:\\Profiles\\tester", false},
        {"capitals are no token", "%USERPROFILE%\\go.bat %SystemRoot%", false, "runas",
         "%USERPROFILE%\\go.bat %SystemRoot%", false},
        {"after Shift the file, not expanded", "%userprofile%\\go.bat", true, "Open", "%userprofile%\\notes.txt",
         false},
        {"blank command: nothing, Shift variant too", "   ", true, nullptr, nullptr, true},
        {"empty command: nothing", "", false, nullptr, nullptr, false},
    };
    // The open-file setting keeps an unexpanded token, so the Shift case shows that the file is
    // passed exactly as written.
    startWidget({{"openFile", "%userprofile%\\notes.txt"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no recorded shell calls, so the size check counts only this
        // double-click.
        shells.clear();
        g.settings.dblClickCommand = c.command;
        g.shiftPressed = c.shift;
        widgetWindow().onDblClick();
        // Shift is released only when the double-click acts: a blank command with Shift held
        // leaves it pressed.
        EXPECT_EQ(g.shiftPressed, c.shiftAfter);
        if (!c.verb) {
            EXPECT_TRUE(shells.empty());
            continue;
        }
        ASSERT_EQ(shells.size(), 1u);
        EXPECT_EQ(shells[0].verb, c.verb);
        EXPECT_EQ(shells[0].file, c.file);
        EXPECT_EQ(shells[0].parameters, "");
        EXPECT_EQ(shells[0].directory, folderOfThisProgram());
        EXPECT_EQ(shells[0].owner, widgetWindow().hwnd());
        EXPECT_EQ(shells[0].show, 1);
    }
    EXPECT_TRUE(sounds.empty());
}

TEST_F(WidgetMouse, IgnoreMouseStopsTheDragButMouseUpStillStoresThePlace) {
    const struct {
        const char* ignoreMouse;
        float left, top;  // after dragging from (50, 60) to (90, 40) in the window
    } cases[] = {{"1", 200, 100}, {"0", 240, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ignoreMouse);
        // The saved place starts at a value that the check after mouse-up can tell apart from any
        // whole number the program writes.
        startWidget({{"ignoreMouse", c.ignoreMouse}, {"maximiseFormX", "7.5"}, {"maximiseFormY", "7.5"}});
        canvas::Form& w = widgetWindow();
        w.move(200, 100);
        // The first call, with 0 as its first argument, sets the grab point. The next call, with
        // 1, drags by the difference from that point.
        w.onMouseMove(0, 0, 50, 60);  // the pointer rests: the grab point
        w.onMouseMove(1, 0, 90, 40);
        EXPECT_EQ(w.left(), c.left);
        EXPECT_EQ(w.top(), c.top);
        w.onMouseUp(1, 0, 90, 40);
        // "7.5" is nothing the program writes: the mouse-up wrote the place, moved or not.
        EXPECT_EQ(fileValue("maximiseFormX"), std::to_string(int(c.left)));
        EXPECT_EQ(fileValue("maximiseFormY"), std::to_string(int(c.top)));
        // Unloading the forms lets the next case's startWidget begin without the previous window.
        unloadAllForms(false);
    }
}

}  // namespace
