// The settings file through the real profile API: what is written, what survives, what start-up reads.
#include "support.h"

#include "settings/settings_keys.h"
#include "util/files.h"

#include <shlobj.h>

#include <optional>

using namespace orvelle;
using namespace wintest;

namespace {

// Fixture for the settings reader and writer tests. It adds only the marking helpers to WinTest,
// whose SetUp points g.settingsFile at a fresh folder for each test, so every test here works on
// its own file.
class SettingsFile : public WinTest {
protected:
    // Marks every variable so that one the reader touches can be told from one it leaves alone.
    static void markAll() {
        // Each table entry holds a pointer to a Settings member, so one loop reaches every
        // variable without naming any of them; a key named gaugeSize gets the text
        // "was-gaugeSize".
        for (size_t i = 0; i < kSettingKeyCount; ++i)
            g.settings.*kSettingKeys[i].field = std::string("was-") + kSettingKeys[i].name;
    }
    // The same text markAll wrote for this key, so a test can compare against it to see that the
    // reader left the variable alone.
    static std::string marked(const SettingKey& k) { return std::string("was-") + k.name; }
};

TEST_F(SettingsFile, LongValueIsStoredWholeButReadsBackAsItsFirst499Characters) {
    std::string value;
    // Six hundred letters cycling a to z, longer than the 499 the reader returns: the file must
    // hold all 600, while the read gives back only value.substr(0, 499).
    for (int i = 0; i < 600; ++i) value += char('a' + i % 26);
    sPutINISetting(g.section, "dblClickCommand", value, g.settingsFile);
    EXPECT_TRUE(hasLine(g.settingsFile, "dblClickCommand=" + value));
    EXPECT_EQ(fGetINISetting(g.section, "dblClickCommand", g.settingsFile), value.substr(0, 499));
}

TEST_F(SettingsFile, WriteShapesTheKeyLine) {
    const struct {
        const char* what;
        std::optional<std::string> value;
        const char* line;  // nullptr: no line for the key at all
    } cases[] = {
        {"a value replaces the old one", std::string("30"), "gaugeSize=30"},
        {"an empty text keeps the key with nothing after it", std::string(""), "gaugeSize="},
        {"no value deletes the key", std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case rewrites the file from scratch, so one case's result cannot feed the next. The
        // opacity line shows that a write to one key leaves its neighbour untouched.
        writeFile(g.settingsFile, "[Software\\Orvelle]\r\ngaugeSize=25\r\nopacity=80\r\n");
        sPutINISetting(g.section, "gaugeSize", c.value, g.settingsFile);
        // Counting every line that starts with gaugeSize catches a duplicate line, which would
        // fail the expectation of exactly one.
        int keyLines = 0;
        for (const std::string& l : fileLines(g.settingsFile))
            if (l.rfind("gaugeSize", 0) == 0) ++keyLines;
        EXPECT_EQ(keyLines, c.line ? 1 : 0);
        if (c.line) {
            EXPECT_TRUE(hasLine(g.settingsFile, c.line)) << readFile(g.settingsFile);
        }
        // keyPresent reads with "<absent>" as its default, so an empty value such as "gaugeSize="
        // still counts as present; this tells the second case from the third.
        EXPECT_EQ(keyPresent("gaugeSize"), c.line != nullptr);
        EXPECT_TRUE(hasLine(g.settingsFile, "opacity=80"));
    }
}

TEST_F(SettingsFile, WritesKeepWhatTheProgramDoesNotUse) {
    // The file holds a comment, a key the program does not know and another section. All of them
    // must survive writes made through writeSetting and sPutINISetting.
    writeFile(g.settingsFile,
              "; kept by hand\r\n[Software\\Orvelle]\r\nfavouriteColour=blue\r\ngaugeSize=25\r\nopacity=80\r\n"
              "[Elsewhere]\r\nx=1\r\n");
    writeSetting(&Settings::gaugeSize, "40");
    writeSetting(&Settings::skinTheme, "light");
    // std::nullopt deletes the key, as in the third case of the test above.
    sPutINISetting(g.section, "opacity", std::nullopt, g.settingsFile);

    for (const char* line : {"; kept by hand", "favouriteColour=blue", "[Elsewhere]", "x=1", "gaugeSize=40",
                             "skinTheme=light"})
        EXPECT_TRUE(hasLine(g.settingsFile, line)) << line << " in\n" << readFile(g.settingsFile);
    EXPECT_FALSE(keyPresent("opacity"));
    // Asks the profile API itself, so [Elsewhere] is shown to be still a readable section and not
    // merely surviving text.
    EXPECT_EQ(GetPrivateProfileIntA("Elsewhere", "x", 0, g.settingsFile.c_str()), 1u);
}

TEST_F(SettingsFile, MissingFileLeavesEveryVariableAsItWas) {
    markAll();
    // The file does not exist, so the reader must change nothing and every variable keeps its
    // mark.
    readSettingsFile(g.section, folder() + "\\absent.ini");
    for (size_t i = 0; i < kSettingKeyCount; ++i)
        EXPECT_EQ(g.settings.*kSettingKeys[i].field, marked(kSettingKeys[i])) << kSettingKeys[i].name;
}

TEST_F(SettingsFile, EmptyFileEmptiesTheReadKeysOnly) {
    writeFile(g.settingsFile, "");
    markAll();
    readSettingsFile(g.section, g.settingsFile);
    for (size_t i = 0; i < kSettingKeyCount; ++i) {
        const SettingKey& k = kSettingKeys[i];
        // Each key's AtStart rule picks the outcome: keys read at start-up become empty, setZero
        // keys become "0", and all others keep their mark.
        const std::string expected = k.atStart == AtStart::read      ? ""
                                     : k.atStart == AtStart::setZero ? "0"
                                                                     : marked(k);
        EXPECT_EQ(g.settings.*k.field, expected) << k.name;
    }
}

TEST_F(SettingsFile, NonsenseValuesAreReadRawAndSurviveValidation) {
    writeFile(g.settingsFile,
              "[Software\\Orvelle]\r\nwindowLevel=7\r\ngaugeSize=abc\r\nhidingTime=9\r\nwidgetHidden=1\r\n"
              "formXPos=123\r\nunhide=true\r\n");
    markAll();
    readSettingsFile(g.section, g.settingsFile);
    EXPECT_EQ(g.settings.windowLevel, "7");
    EXPECT_EQ(g.settings.gaugeSize, "abc");
    EXPECT_EQ(g.settings.hidingTime, "9");
    // The widget always starts visible, whatever the file says.
    EXPECT_EQ(g.settings.widgetHidden, "0");
    // These are read at their own moment, not at start-up.
    EXPECT_EQ(g.settings.formXPos, "was-formXPos");
    EXPECT_EQ(g.settings.unhide, "was-unhide");

    // Validation leaves the out-of-range and non-numeric values exactly as they were read.
    validateInputs(g.settings);
    EXPECT_EQ(g.settings.windowLevel, "7");
    EXPECT_EQ(g.settings.gaugeSize, "abc");
    EXPECT_EQ(g.settings.hidingTime, "9");
    EXPECT_EQ(g.settings.widgetHidden, "0");
    // Keys the file lacks were read as empty and now carry their defaults.
    EXPECT_EQ(g.settings.opacity, "100");
    EXPECT_EQ(g.settings.gaugeFunctions, "1");
    EXPECT_EQ(g.settings.prefsFont, "times new roman");
    // Keys without a default stay empty.
    EXPECT_EQ(g.settings.dblClickCommand, "");
}

TEST_F(SettingsFile, WriteSettingSetsBothAndReadSettingDirectAsksTheFile) {
    writeSetting(&Settings::gaugeSize, "77");
    EXPECT_EQ(g.settings.gaugeSize, "77");
    EXPECT_EQ(fileValue("gaugeSize"), "77");

    // Changing only the variable shows that readSettingDirect goes to the file and not to
    // g.settings.
    g.settings.gaugeSize = "12";
    EXPECT_EQ(readSettingDirect(&Settings::gaugeSize), "77");
    EXPECT_EQ(g.settings.gaugeSize, "12");

    writeKeys({{"unhide", "true"}});
    // unhide is not read at start-up, yet readSettingDirect still finds it in the file while the
    // variable stays empty.
    EXPECT_EQ(readSettingDirect(&Settings::unhide), "true");
    EXPECT_EQ(g.settings.unhide, "");
}

TEST_F(SettingsFile, ToolSettingsFileIsCreatedEmptyUnderAppDataAndThenKept) {
    // A folder name of this test's own, so a real widget's settings are never touched.
    g.folderName = "\\Orvelle-wintest-" + std::to_string(GetCurrentProcessId());
    // Where Wine keeps the roaming application data, asked of the environment rather than the program.
    char appDataBuf[MAX_PATH] = {};
    // A return of 0 means APPDATA is unset; the test stops there instead of building a path from
    // an empty buffer.
    ASSERT_GT(GetEnvironmentVariableA("APPDATA", appDataBuf, MAX_PATH), 0u);
    const std::string appData = appDataBuf;
    // Makes sure the path is under a Wine user profile on drive C before anything beneath it is
    // deleted.
    ASSERT_EQ(appData.rfind("C:\\users\\", 0), 0u) << appData;
    const std::string expectedFolder = appData + g.folderName;
    // Clears leftovers, so getToolSettingsFile must create both the folder and the file itself.
    removeTree(expectedFolder);

    getToolSettingsFile();
    EXPECT_EQ(g.settingsFolder, expectedFolder);
    EXPECT_EQ(g.settingsFile, expectedFolder + "\\settings.ini");
    EXPECT_TRUE(fDirExists(g.settingsFolder));
    ASSERT_TRUE(fFExists(g.settingsFile));
    EXPECT_EQ(readFile(g.settingsFile), "");

    writeSetting(&Settings::gaugeSize, "55");
    // A second call must find the existing file and keep it, so the value written in between still
    // reads back.
    getToolSettingsFile();
    EXPECT_EQ(fileValue("gaugeSize"), "55");
    removeTree(expectedFolder);
}

}  // namespace

namespace {

TEST(FileTests, ExistenceHoldsForDeepPathsAndTellsFilesFromFolders) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // Deeper than the 128 characters that the old OpenFile existence test could take.
    const std::string folder = std::string(temp) + "orvelle-" + std::string(120, 'd');
    const std::string file = folder + "\\settings.ini";
    ASSERT_GT(file.size(), 128u);
    CreateDirectoryA(folder.c_str(), nullptr);
    wintest::writeFile(file, "[Software\\Orvelle]\r\n");
    EXPECT_TRUE(orvelle::fFExists(file));
    EXPECT_FALSE(orvelle::fFExists(folder)) << "a folder is not a file";
    EXPECT_TRUE(orvelle::fDirExists(folder));
    EXPECT_FALSE(orvelle::fDirExists(file));
    EXPECT_FALSE(orvelle::fFExists(folder + "\\missing.ini"));
    // The file goes first, because RemoveDirectoryA removes only an empty folder.
    DeleteFileA(file.c_str());
    RemoveDirectoryA(folder.c_str());
}

}  // namespace
