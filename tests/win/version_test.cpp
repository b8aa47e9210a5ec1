// The Windows version as the program names it, for each version Wine can be told to report, and the
// program's own version from its version resource.
#include "support.h"

#include "panels/cwAbout.h"
#include "util/version.h"

#include <iostream>
#include <sstream>

using namespace orvelle;
using namespace wintest;

namespace {

// Wine reports the version set for a program's file name under AppDefaults: a copy of this test
// program under a name of its own gets any version without touching the other tests in the prefix.
class WineVersionFor {
public:
    explicit WineVersionFor(const std::string& exeName) : key_("Software\\Wine\\AppDefaults\\" + exeName) {}
    ~WineVersionFor() { RegDeleteKeyA(HKEY_CURRENT_USER, key_.c_str()); }
    bool set(const std::string& version) {
        HKEY k = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k, nullptr))
            return false;
        const LONG r = RegSetValueExA(k, "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version.c_str()),
                                      DWORD(version.size() + 1));
        RegCloseKey(k);
        return r == ERROR_SUCCESS;
    }

private:
    std::string key_;
};

// The text between "[what:" and "]" in a child's output.
std::string field(const std::string& output, const std::string& what) {
    const std::string open = "[" + what + ":";
    const size_t at = output.find(open);
    if (at == std::string::npos) return "<none>";
    const size_t end = output.find(']', at);
    return output.substr(at + open.size(), end - at - open.size());
}

TEST(WindowsVersion, NamedFromWhatTheSystemReports) {
    if (testRole() == "version") {
        OSVERSIONINFOA info = {};
        info.dwOSVersionInfoSize = sizeof info;
        GetVersionExA(&info);
        std::cout << "[reported:" << info.dwMajorVersion << "." << info.dwMinorVersion << "][name:"
                  << GetWindowsVersion() << "][classic:" << fTestClassicThemeCapable() << "]" << std::endl;
        return;
    }
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string exeName = "orvelle-version-" + std::to_string(GetCurrentProcessId()) + ".exe";
    const std::string exe = std::string(temp) + exeName;
    ASSERT_TRUE(CopyFileA(thisProgram().c_str(), exe.c_str(), FALSE));
    WineVersionFor version(exeName);

    const struct {
        const char* wine;
        const char* reported;
        const char* name;
        bool classic;
    } cases[] = {
        {"win2k", "5.0", "Windows 2000", true},
        {"winxp", "5.1", "Windows XP", true},
        {"vista", "6.0", "Windows Vista", true},
        {"win7", "6.1", "Windows 7", true},
        {"win8", "6.2", "Windows 8", false},
        // Without a manifest naming newer systems, Windows 8.1 and 10 say 6.2 to the program.
        {"win10", "6.2", "Windows 8", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wine);
        ASSERT_TRUE(version.set(c.wine));
        const ChildRun run = runChild(exe, "version");
        ASSERT_TRUE(run.passed()) << run.output;
        EXPECT_EQ(field(run.output, "reported"), c.reported) << "the prefix did not report the version asked for";
        EXPECT_EQ(field(run.output, "name"), c.name);
        EXPECT_EQ(field(run.output, "classic"), c.classic ? "1" : "0");
    }
    DeleteFileA(exe.c_str());
}

// This test program carries the product's version resource (tests/win/version.rc.in): the revision
// is its fourth field, and the third is always 0.
TEST(ProgramVersion, ReadsMajorMinorAndTheRevisionFromTheFourthField) {
    EXPECT_EQ(programVersionText(), "1.0.11");
}

class AboutVersion : public WinTest {
protected:
    // Pixels of the about panel's 470 x 670 widget painted by `paint`, over black.
    static canvas::Pixmap paintPanel(const std::function<void(canvas::Context&)>& paint) {
        canvas::Pixmap p(900, 700);
        canvas::Context cc(canvas::viewOf(p), canvas::images());
        paint(cc);
        return p;
    }
    // The version line exactly as the panel is to draw it, with the panel's font.
    static canvas::Pixmap expectedLine(const std::string& version) {
        return paintPanel([&](canvas::Context& cc) {
            canvas::Font f;
            f.face = g.settings.prefsFont;
            f.bold = true;
            cc.setFont(f);
            cc.drawText(0, 0, 470 + 350, 670 - 390, std::string(124, ' ') + "version " + version, false, 0, 2, true,
                        0, 1.0);
        });
    }
    static bool anyLit(const canvas::Pixmap& p) {
        for (uint32_t v : p.pixels)
            if (v) return true;
        return false;
    }
};

TEST_F(AboutVersion, PanelWritesTheProgramVersionOnItself) {
    startWidget({{"prefsFont", "Liberation Sans"}});
    canvas::images().clear();  // no picture: only the text is drawn
    aboutWidget->setOpacity(1.0);
    const canvas::Pixmap drawn = paintPanel([](canvas::Context& cc) { aboutWidget->Widget()->onPaint(cc, 0, 0, 470, 670); });
    ASSERT_TRUE(anyLit(drawn)) << "the panel drew no text";
    const canvas::Pixmap right = expectedLine("1.0.11"), wrong = expectedLine("1.0.0");
    ASSERT_NE(right.pixels, wrong.pixels) << "the comparison could not tell the versions apart";
    EXPECT_TRUE(drawn.pixels == right.pixels) << "the panel's text is not \"version 1.0.11\" after 124 spaces";
}

}  // namespace
