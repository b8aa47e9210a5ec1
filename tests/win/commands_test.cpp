// The menu's commands, with message boxes, the shell and sounds answered and recorded.
#include "support.h"

#include "menu/commands.h"
#include "menu/menuForm.h"
#include "panels/helpForm.h"
#include "util/files.h"
#include "widget/cwPlanet.h"
#include "widget/frmTimer.h"

#include <ostream>

using namespace orvelle;
using namespace wintest;

namespace {

class Commands : public WinTest {};

// One confirmed web page: the menu command that opens it, the exact question its box must ask, and
// the ending that the opened address is checked against.
struct Page {
    const char* name;
    void (*command)();
    const char* question;
    const char* addressEnd;  // how the address ends: the page itself, never a file a release may lack
};
// Lets gtest print a Page parameter by its name in failure messages instead of dumping the
// struct's bytes.
void PrintTo(const Page& p, std::ostream* os) { *os << p.name; }

// Parameterised over kPages, so every page goes through the same ask-then-open check.
class ConfirmedPage : public Commands, public testing::WithParamInterface<Page> {};

// Runs the command twice on one widget. Answered No, it must show exactly one box and call no
// shell. Answered Yes, it must show a second box with the same question and make exactly one shell
// call. Boxes and shells build up across both calls, so the Yes box is at index 1 while the only
// shell call is at index 0.
TEST_P(ConfirmedPage, AsksFirstAndOpensOnlyOnYes) {
    startWidget();
    const Page& page = GetParam();

    boxAnswer = IDNO;
    page.command();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, page.question);
    // Style 48 elsewhere in this file is the exclamation icon alone, with the default OK button.
    EXPECT_EQ(boxes[0].style, 52u);  // MB_YESNO | MB_ICONEXCLAMATION
    EXPECT_TRUE(shells.empty());

    boxAnswer = IDYES;
    page.command();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, page.question);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(shells[0].verb, "Open");
    const std::string end = page.addressEnd, file = shells[0].file;
    // The strict greater-than keeps the compare offset file.size() - end.size() from underflowing
    // as size_t, and it rejects an address that is nothing but the ending. With end "/issues",
    // only the last 7 characters are compared.
    EXPECT_TRUE(file.size() > end.size() && file.compare(file.size() - end.size(), end.size(), end) == 0) << file;
    EXPECT_EQ(shells[0].file.rfind("https://", 0), 0u) << shells[0].file;
    EXPECT_EQ(shells[0].owner, menuForm().hwnd());
    EXPECT_EQ(shells[0].show, SW_SHOWNORMAL);
}

// Each question is compared byte for byte with the box text, leading spaces and punctuation
// included, so an edit to a prompt must be copied here exactly.
const Page kPages[] = {
    {"Coffee", mnuCoffee_ClickEvent,
     " Help support the creation of more widgets like this, DO send us a coffee! This button opens a browser "
     "window and connects to the Kofi donate page for this widget). Will you be kind and proceed?",
     "ko-fi.com/orvelle"},
    {"Support", mnuSupport_ClickEvent,
     "Visiting the support page - this button opens a browser window and connects to our Github issues page "
     "where you can send us a support query. Proceed?",
     "/issues"},
    {"Widgets", mnuWidgets_Click,
     " This button opens a browser window and connects to the Rovivezir iridavu page on my site. Do you wish to "
     "proceed?",
     "/widgets/"},
    {"Latest", mnuLatest_Click,
     "Download latest version of the program from github - this button opens a browser window and connects to "
     "the widget download page where you can check and download the latest SETUP.EXE file). Proceed?",
     "github.com/orvelle/orvelle/releases/latest"},
    {"Facebook", mnuFacebook_Click,
     "Visiting the Facebook chat page - this button opens a browser window and connects to our Facebook chat "
     "page. Proceed?",
     "facebook.com/orvelle.widget"},
};

// The generator names each instance after its page, as in
// Menu/ConfirmedPage.AsksFirstAndOpensOnlyOnYes/Coffee. gtest requires these names to be unique
// and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Menu, ConfirmedPage, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<Page>& info) { return std::string(info.param.name); });

// Choices go through menuForm().choose with the ids that findEntry reports, not through the
// handlers. A mismatch between shown rows and commands would then land on the wrong command. Boxes
// are answered No, so Contact Support asks but opens nothing.
TEST_F(Commands, MenuIdsReachTheirOwnCommands) {
    // With the edit entry hidden the menu has fewer rows than the table: ids must still match.
    startWidget({{"debug", "0"}, {"preventDragging", "0"}, {"gaugeFunctions", "1"}});
    boxAnswer = IDNO;

    menuForm().choose(int(findEntry("Lock Widget").id));
    EXPECT_TRUE(planetWidget->Locked());
    menuForm().choose(int(findEntry("Switch off my functions").id));
    EXPECT_EQ(fileValue("gaugeFunctions"), "0");
    menuForm().choose(int(findEntry("Contact Support").id));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("Visiting the support page", 0), 0u) << boxes[0].text;
    menuForm().choose(int(findEntry("Hide Widget for 1 min.").id));
    EXPECT_TRUE(planetWidget->Hidden());
}

TEST_F(Commands, LockTogglesTheSettingTheCheckAndTheWidget) {
    startWidget({{"preventDragging", "0"}});
    // Starting from "0", the first click stores "1" and the second "0". After each click, the
    // stored value, the check mark and the widget's lock must agree.
    for (const char* expected : {"1", "0"}) {
        SCOPED_TRACE(expected);
        mnuLockWidget_Click();
        const bool locked = std::string(expected) == "1";
        EXPECT_EQ(fileValue("preventDragging"), expected);
        EXPECT_EQ(findEntry("Lock Widget").checked, locked);
        EXPECT_EQ(planetWidget->Locked(), locked);
    }
}

// The two entries work as a pair. After either command exactly one of them is checked, and
// gaugeFunctions is stored as "0" or "1" to match.
TEST_F(Commands, FunctionsSwitchesCheckOneEntryAndStoreTheChoice) {
    startWidget({{"gaugeFunctions", "1"}});
    mnuSwitchOff_Click();
    EXPECT_TRUE(findEntry("Switch off my functions").checked);
    EXPECT_FALSE(findEntry("Turn all functions ON").checked);
    EXPECT_EQ(fileValue("gaugeFunctions"), "0");
    mnuTurnFunctionsOn_Click();
    EXPECT_FALSE(findEntry("Switch off my functions").checked);
    EXPECT_TRUE(findEntry("Turn all functions ON").checked);
    EXPECT_EQ(fileValue("gaugeFunctions"), "1");
}

// One hiding case: the hidingTime value as written to the settings, and how many reveal ticks it
// should take.
struct Hiding {
    const char* hidingTime;
    int ticks;  // 5-second ticks until the widget comes back
};
// Prints a Hiding parameter by its hidingTime in failure messages.
void PrintTo(const Hiding& h, std::ostream* os) { *os << "hidingTime " << h.hidingTime; }

class HideFor : public Commands, public testing::WithParamInterface<Hiding> {};

// Hiding sets opacity to 0 and stores widgetHidden "1". Then ticks - 1 timer ticks must leave
// everything hidden with the timer still running, and exactly one more must reveal. So the reveal
// falls on the last tick, neither early nor late. Opacity "80" comes back as 0.8, on a 0 to 1
// scale.
TEST_P(HideFor, RevealsOnTheLastTickOfTheHidingTime) {
    startWidget({{"hidingTime", GetParam().hidingTime}, {"opacity", "80"}});
    mnuHideWidget_Click();
    EXPECT_TRUE(planetWidget->Hidden());
    EXPECT_EQ(planetWidget->opacity(), 0);
    EXPECT_EQ(fileValue("widgetHidden"), "1");
    EXPECT_TRUE(frmTimer().revealWidgetTimer.enabled());

    for (int i = 1; i < GetParam().ticks; ++i) frmTimer().revealWidgetTimer_Timer();
    EXPECT_TRUE(planetWidget->Hidden());
    EXPECT_EQ(fileValue("widgetHidden"), "1");
    EXPECT_TRUE(frmTimer().revealWidgetTimer.enabled());

    frmTimer().revealWidgetTimer_Timer();
    EXPECT_FALSE(planetWidget->Hidden());
    EXPECT_DOUBLE_EQ(planetWidget->opacity(), 0.8);
    EXPECT_EQ(fileValue("widgetHidden"), "0");
    EXPECT_FALSE(frmTimer().revealWidgetTimer.enabled());
}

// "0" takes 12 ticks, which at 5 seconds each is 60 seconds. "1" takes 60 ticks, or 300 seconds.
INSTANTIATE_TEST_SUITE_P(Minutes, HideFor, testing::Values(Hiding{"0", 12}, Hiding{"1", 60}),
                         [](const testing::TestParamInfo<Hiding>& info) {
                             return std::string("hidingTime") + info.param.hidingTime;
                         });

// Only the lowercase "true" reveals the widget, and that request is then removed from the file.
// "TRUE" and "1" leave the widget hidden and stay in the file unchanged. Each case starts its own
// widget and unloads all forms at its end, so nothing carries over to the next case.
TEST_F(Commands, UnhideRequestIsExactlyLowerCaseTrue) {
    const struct {
        const char* request;
        bool reveals;
    } cases[] = {{"true", true}, {"TRUE", false}, {"1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        startWidget();
        planetWidget->setHidden(true);
        writeKeys({{"unhide", c.request}});
        frmTimer().settingsTimer_Timer();
        EXPECT_EQ(planetWidget->Hidden(), !c.reveals);
        EXPECT_EQ(keyPresent("unhide"), !c.reveals);
        if (!c.reveals) {
            EXPECT_EQ(fileValue("unhide"), c.request);
        }
        unloadAllForms(false);
    }
}

// The file's last-write time, as the poll sees it; put back, it stands for a file system whose clock
// steps coarsely (FAT keeps two seconds) or for a writer that keeps the old time.
static FILETIME lastWriteOf(const std::string& file) {
    // Zero-initialised, so a failed lookup gives a zero time rather than leftover stack bytes.
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    GetFileAttributesExA(file.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}
// FILE_WRITE_ATTRIBUTES is enough for SetFileTime. The null creation and access times leave those
// unchanged, so only the last-write time moves. On failure, ASSERT_NE returns from this helper
// early.
static void setLastWrite(const std::string& file, FILETIME t) {
    HANDLE h = CreateFileA(file.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    SetFileTime(h, nullptr, nullptr, &t);
    CloseHandle(h);
}
// FILETIME counts 100-nanosecond steps, so one hour is 3600 × 10,000,000 = 36,000,000,000 steps.
// ULARGE_INTEGER carries the borrow between the two 32-bit halves.
static FILETIME anHourAgo() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER t{{now.dwLowDateTime, now.dwHighDateTime}};
    t.QuadPart -= 3600ULL * 10000000ULL;
    return FILETIME{t.LowPart, t.HighPart};
}

// The poll skips reading a file that looks as it did at its last read; a request must never be lost to
// that, even when it is written with the same size and lands on the same last-write time.
TEST_F(Commands, UnhideRequestIsSeenHoweverTheFileWasRewritten) {
    const struct {
        const char* what;
        bool settledBefore;  // the earlier write is old by the time of the first read
        bool sameTime;       // the request keeps the earlier write's time
        // The most settings-timer ticks the reveal may take; the loop stops as soon as the widget
        // shows.
        int ticksAllowed;
    } cases[] = {
        {"same size, same time step as a write just read", false, true, 1},
        {"same size, written after a read of an old file", true, false, 1},
        {"same size and an old time put back", true, true, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startWidget();
        planetWidget->setHidden(true);
        writeKeys({{"unhide", "TRUE"}});  // not the request, and the same length as it
        // Backdating makes the first write already old when the first poll reads it.
        if (c.settledBefore) setLastWrite(g.settingsFile, anHourAgo());
        // Taken after any backdating, so this is the time the first poll sees.
        const FILETIME earlier = lastWriteOf(g.settingsFile);
        WIN32_FILE_ATTRIBUTE_DATA before = {}, after = {};
        GetFileAttributesExA(g.settingsFile.c_str(), GetFileExInfoStandard, &before);
        // "TRUE" is not a request, so this poll must leave the widget hidden. It is the read that
        // the rewrite below has to resemble.
        frmTimer().settingsTimer_Timer();
        ASSERT_TRUE(planetWidget->Hidden());

        writeKeys({{"unhide", "true"}});
        // Restoring the earlier time makes both size and last-write time match that read, so only
        // the content differs.
        if (c.sameTime) setLastWrite(g.settingsFile, earlier);
        GetFileAttributesExA(g.settingsFile.c_str(), GetFileExInfoStandard, &after);
        // "true" and "TRUE" have the same length, so the file size cannot reveal the change.
        ASSERT_EQ(after.nFileSizeLow, before.nFileSizeLow);
        if (c.sameTime) {
            ASSERT_EQ(CompareFileTime(&after.ftLastWriteTime, &earlier), 0);
        }
        for (int tick = 0; tick < c.ticksAllowed && planetWidget->Hidden(); ++tick) frmTimer().settingsTimer_Timer();
        EXPECT_FALSE(planetWidget->Hidden());
        EXPECT_FALSE(keyPresent("unhide"));
        unloadAllForms(false);
    }
}

TEST_F(Commands, UnhideWithoutARequestChangesNothing) {
    startWidget();
    planetWidget->setHidden(true);
    frmTimer().settingsTimer_Timer();
    EXPECT_TRUE(planetWidget->Hidden());
    EXPECT_FALSE(keyPresent("unhide"));
}

// With no Help.chm, the command shows an OK box naming the file and calls no shell. Once a
// four-byte file exists, it opens that file and adds no box, so the count stays at 1. The help
// folder is removed only if this test made it.
TEST_F(Commands, HelpFileOpensWhenPresentAndIsReportedWhenMissing) {
    startWidget();
    const std::string helpFolder = programFolder() + "\\help";
    const std::string chm = helpFolder + "\\Help.chm";
    ASSERT_FALSE(fFExists(chm)) << "a Help.chm beside the test program spoils this test";

    mnuHelpHTM_Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("Help.chm"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(boxes[0].style, unsigned(MB_OK));
    EXPECT_TRUE(shells.empty());

    const bool madeFolder = CreateDirectoryA(helpFolder.c_str(), nullptr) != 0;
    writeFile(chm, "ITSF");
    mnuHelpHTM_Click();
    DeleteFileA(chm.c_str());
    if (madeFolder) RemoveDirectoryA(helpFolder.c_str());
    EXPECT_EQ(boxes.size(), 1u);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(shells[0].verb, "Open");
    EXPECT_EQ(shells[0].file, chm);
}

// A shell result above 32 is success and 32 or below is failure, so 33 and 32 sit on either side
// of the boundary. The folder verb is lowercase "open", unlike the web pages' "Open".
TEST_F(Commands, ProgramFolderOpensOrSaysItFailed) {
    startWidget();
    const struct {
        long long shellAnswer;
        bool complaint;
    } cases[] = {{42, false}, {33, false}, {32, true}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shellAnswer);
        boxes.clear();
        shells.clear();
        shellResult = c.shellAnswer;
        mnuAppFolder_Click();
        ASSERT_EQ(shells.size(), 1u);
        EXPECT_EQ(shells[0].verb, "open");
        EXPECT_EQ(shells[0].file, programFolder());
        EXPECT_TRUE(fDirExists(shells[0].file));
        ASSERT_EQ(boxes.size(), c.complaint ? 1u : 0u);
        if (c.complaint) {
            EXPECT_EQ(boxes[0].text, "Attempt to open folder failed.");
        }
    }
}

// Results 42 and 33 open with no box. Results 32 and 0 still make the shell call and then add a
// failure box. A missing file or a folder never reaches the shell; it gets a style 48 box with the
// path in an exactly compared message.
TEST_F(Commands, EditWidgetOpensTheEditorProjectOrSaysWhyNot) {
    const std::string project = folder() + "\\planet.vbp", missing = folder() + "\\absent.vbp";
    writeFile(project, "Type=Exe");
    const std::string noFolder = " It doesn't seem to have a valid working directory set.";
    const struct {
        const char* what;
        std::string editor;
        long long shellAnswer;
        bool opened;
        std::string box;  // empty: no box
        unsigned style;
        std::string title;
    } cases[] = {
        {"opened", project, 42, true, "", 0, ""},
        {"opened, lowest success", project, 33, true, "", 0, ""},
        {"shell failed", project, 32, true, "Attempt to open the IDE for this widget failed.", MB_OK, "orvelle"},
        {"shell failed with 0", project, 0, true, "Attempt to open the IDE for this widget failed.", MB_OK, "orvelle"},
        {"no such file", missing, 42, false,
         "Having a bit of a problem opening an IDE for this widgt - " + missing + noFolder, 48,
         "planet Widget Confirmation Message"},
        {"a folder is no project", folder(), 42, false,
         "Having a bit of a problem opening an IDE for this widgt - " + folder() + noFolder, 48,
         "planet Widget Confirmation Message"},
    };
    // Each case writes its editor straight into g.settings, so the command reads the current value
    // at every call, not the one given at start.
    startWidget({{"debug", "1"}, {"defaultEditor", project}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        shells.clear();
        shellResult = c.shellAnswer;
        g.settings.defaultEditor = c.editor;
        mnuEditWidget_Click();
        ASSERT_EQ(shells.size(), c.opened ? 1u : 0u);
        if (c.opened) {
            EXPECT_EQ(shells[0].verb, "open");
            EXPECT_EQ(shells[0].file, c.editor);
            EXPECT_EQ(shells[0].parameters, "");
            EXPECT_EQ(shells[0].directory, "") << "no working folder";
            EXPECT_EQ(shells[0].owner, menuForm().hwnd());
            EXPECT_EQ(shells[0].show, SW_SHOWNORMAL);
        }
        ASSERT_EQ(boxes.size(), c.box.empty() ? 0u : 1u);
        if (!c.box.empty()) {
            EXPECT_EQ(boxes[0].text, c.box);
            EXPECT_EQ(boxes[0].style, c.style);
            EXPECT_EQ(boxes[0].title, c.title);
        }
    }
}

// The entry's label carries the editor path, so only the full "Edit Widget using <path>" text
// finds it.
TEST_F(Commands, EditWidgetEntryOfTheMenuReachesTheCommand) {
    const std::string project = folder() + "\\planet.vbp";
    writeFile(project, "Type=Exe");
    startWidget({{"debug", "1"}, {"defaultEditor", project}});
    const MenuEntry entry = findEntry("Edit Widget using " + project);
    ASSERT_FALSE(entry.text.empty());
    menuForm().choose(int(entry.id));
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(shells[0].file, project);
}

// The program folder is gone once the program runs: a copy of this test program moves its own folder
// away and then asks for it.
TEST_F(Commands, RevealingAProgramFolderThatIsGoneSaysSo) {
    // The copy's branch renames its own folder to "-gone" before starting the widget. The command
    // must then show the box and never call the shell.
    if (testRole() == "moved-folder") {
        const std::string gone = programFolder() + "-gone";
        ASSERT_TRUE(MoveFileA(programFolder().c_str(), gone.c_str())) << GetLastError();
        startWidget();
        mnuAppFolder_Click();
        EXPECT_TRUE(shells.empty());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Having a bit of a problem opening a folder for this widget - " + programFolder() +
                                     " It doesn't seem to have a valid working directory set.");
        EXPECT_EQ(boxes[0].style, 48u);
        EXPECT_EQ(boxes[0].title, "planet Widget Confirmation Message");
        return;
    }
    // The parent copies this test program into a folder of its own and runs it in the
    // "moved-folder" role. It expects that folder to be gone afterwards, then removes both names
    // whichever one exists.
    const std::string copyFolder = folder() + "\\program";
    ASSERT_TRUE(CreateDirectoryA(copyFolder.c_str(), nullptr));
    ASSERT_TRUE(CopyFileA(thisProgram().c_str(), (copyFolder + "\\planet-copy.exe").c_str(), FALSE));
    const ChildRun run = runChild(copyFolder + "\\planet-copy.exe", "moved-folder");
    EXPECT_TRUE(run.passed()) << run.output;
    EXPECT_FALSE(fDirExists(copyFolder)) << "the copy did not move its folder";
    removeTree(copyFolder + "-gone");
    removeTree(copyFolder);
}

// Settings start at 1 and 2 and the widget is moved to 321, 45, so the saved values prove the
// current position is written. The widget and about windows must be destroyed, and one process end
// with exit code 0 must be recorded.
TEST_F(Commands, CloseWidgetSavesThePositionTearsDownAndEndsTheProcess) {
    startWidget({{"maximiseFormX", "1"}, {"maximiseFormY", "2"}});
    widgetWindow().move(321, 45);
    const HWND widget = widgetWindow().hwnd(), about = aboutWindow().hwnd();
    expectedProcessEnds = 1;
    menuForm().choose(int(findEntry("Close Widget").id));
    // Written although the widget was not dragged, in the program's number form.
    EXPECT_EQ(fileValue("maximiseFormX"), "321");
    EXPECT_EQ(fileValue("maximiseFormY"), "45");
    EXPECT_FALSE(IsWindow(widget));
    EXPECT_FALSE(IsWindow(about));
    EXPECT_EQ(planetWidget, nullptr);
    EXPECT_FALSE(fMainExists());
    ASSERT_EQ(processEnds.size(), 1u);
    EXPECT_EQ(processEnds[0], 0u);
}

// Sound files beside the test program, as the installed program has them; removed afterwards.
class SoundCues : public Commands {
protected:
    // Makes the resources and sounds folders and any missing cue file, remembering only what it
    // made. Files or folders already present are left alone; CreateDirectoryA fails on an existing
    // folder, so its flag stays false.
    void SetUp() override {
        Commands::SetUp();
        const std::string resources = programFolder() + "\\resources";
        madeResources_ = CreateDirectoryA(resources.c_str(), nullptr) != 0;
        madeSounds_ = CreateDirectoryA(soundFolder().c_str(), nullptr) != 0;
        for (const char* f : kFiles) {
            const std::string path = soundFolder() + "\\" + f;
            if (!fFExists(path)) {
                writeFile(path, "RIFF");
                made_.push_back(path);
            }
        }
    }
    // Files go before folders, and sounds before resources, because RemoveDirectoryA removes only
    // empty folders.
    void TearDown() override {
        for (const std::string& f : made_) DeleteFileA(f.c_str());
        if (madeSounds_) RemoveDirectoryA(soundFolder().c_str());
        if (madeResources_) RemoveDirectoryA((programFolder() + "\\resources").c_str());
        Commands::TearDown();
    }
    static std::string soundFolder() { return programFolder() + "\\resources\\sounds"; }
    static constexpr const char* kFiles[] = {"lock.wav", "ting.wav", "till.wav"};

private:
    bool madeResources_ = false, madeSounds_ = false;
    std::vector<std::string> made_;
};

// Each command runs with enableSounds "1" and then "0". A cue is expected only when the case has
// one and sounds are on, so turning functions off is silent either way.
TEST_F(SoundCues, CommandsPlayTheirCueOnlyWithSoundsOn) {
    const struct {
        const char* what;
        void (*command)();
        const char* cue;  // nullptr: silent
    } cases[] = {
        {"lock", mnuLockWidget_Click, "lock.wav"},
        {"functions on", mnuTurnFunctionsOn_Click, "ting.wav"},
        {"functions off", mnuSwitchOff_Click, nullptr},
        {"one-page help", mnuHelpSplash_Click, "till.wav"},
        {"closing the help", [] { helpForm().picHelp_Click(); }, "ting.wav"},
    };
    startWidget({{"enableSounds", "1"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* enabled : {"1", "0"}) {
            sounds.clear();
            g.settings.enableSounds = enabled;
            c.command();
            if (c.cue && std::string(enabled) == "1") {
                ASSERT_EQ(sounds.size(), 1u);
                EXPECT_EQ(sounds[0], soundFolder() + "\\" + c.cue);
            } else {
                EXPECT_TRUE(sounds.empty()) << "sounds " << enabled;
            }
        }
    }
}

// Runs without SoundCues' files; the assertion guards against any left behind. Locking must still
// work while no sound is recorded.
TEST_F(Commands, MissingSoundFileIsSilent) {
    ASSERT_FALSE(fFExists(programFolder() + "\\resources\\sounds\\lock.wav"));
    startWidget({{"enableSounds", "1"}});
    mnuLockWidget_Click();
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(planetWidget->Locked());
}

}  // namespace
