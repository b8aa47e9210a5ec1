// Names in any script: folders, the settings file, images, the registry and the environment, with
// letters that the system's ANSI code page cannot hold. The settings file keeps its encoding.
#include "support.h"

#include "canvas/canvas.h"
#include "settings/settings_keys.h"
#include "util/files.h"
#include "util/wide.h"

#include <shlobj.h>

using namespace orvelle;
using namespace wintest;

namespace {

// "Zoë 张伟": one letter most Western code pages hold, two that none of them does.
const std::string kName = "Zo\xC3\xAB \xE5\xBC\xA0\xE4\xBC\x9F";

// wchar_t is 16-bit on Windows, so this yields UTF-16LE bytes with no byte-order mark; callers
// prepend FF FE where they want one.
std::string utf16Bytes(const std::wstring& wide) {
    return std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
}

std::string bytesOf(const std::wstring& wide, UINT codePage) {
    // Two passes: a call with a null buffer returns the byte count, and the second call fills a
    // string of that size. Letters without a form in the code page become its default character.
    const int n = WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), &out[0], n, nullptr, nullptr);
    return out;
}

// What survives a trip through the ANSI code page: the letters it holds, the rest as it replaces them.
std::string throughAnsi(const std::string& utf8) {
    // UTF-8 to wide to ANSI and back, so each letter the code page lacks returns as whatever the
    // code page replaced it with.
    const std::string ansi = bytesOf(toWide(utf8), CP_ACP);
    const int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), nullptr, 0);
    std::wstring back(size_t(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), &back[0], n);
    return toUtf8(back);
}

std::string readWide(const std::string& path) {
    // The wide API opens names in any script. A failed open returns "<missing>", which makes
    // comparisons fail with a readable value.
    HANDLE h = CreateFileW(toWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return "<missing>";
    std::string data(size_t(GetFileSize(h, nullptr)), '\0');
    DWORD got = 0;
    if (!data.empty()) ReadFile(h, &data[0], DWORD(data.size()), &got, nullptr);
    CloseHandle(h);
    // Trims to the bytes actually read.
    data.resize(got);
    return data;
}

void writeWide(const std::string& path, const std::string& bytes) {
    // CREATE_ALWAYS truncates an existing file, so empty bytes leave a zero-length file.
    HANDLE h = CreateFileW(toWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD put = 0;
    WriteFile(h, bytes.data(), DWORD(bytes.size()), &put, nullptr);
    CloseHandle(h);
}

// Depth-first: files and subfolders go first, then the emptied folder. Skipping "." and ".." keeps
// the recursion from entering the folder itself or its parent.
void removeWideTree(const std::wstring& dir) {
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((dir + L"\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = fd.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = dir + L"\\" + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) removeWideTree(path);
            else DeleteFileW(path.c_str());
        } while (FindNextFileW(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryW(dir.c_str());
}

// Moves the roaming application-data folder for the test, as a user's profile can be, and puts the
// registry back afterwards.
class MovedAppData {
public:
    // For each key, records the old AppData type and text (type 0 if the query fails), then sets
    // AppData to folder as REG_SZ.
    explicit MovedAppData(const std::string& folder) {
        for (const wchar_t* key : kKeys) {
            HKEY k = nullptr;
            RegCreateKeyW(HKEY_CURRENT_USER, key, &k);
            wchar_t old[1024] = {};
            // The size is in bytes, 2048 for this buffer.
            DWORD size = sizeof old, type = 0;
            saved_.push_back(RegQueryValueExW(k, L"AppData", nullptr, &type, reinterpret_cast<BYTE*>(old), &size) ==
                                     ERROR_SUCCESS
                                 ? std::make_pair(type, std::wstring(old))
                                 : std::make_pair(DWORD(0), std::wstring()));
            const std::wstring value = toWide(folder);
            RegSetValueExW(k, L"AppData", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           DWORD((value.size() + 1) * sizeof(wchar_t)));
            RegCloseKey(k);
        }
    }
    ~MovedAppData() {
        // Restores the saved type and text, or deletes the value when none had been read; saved_
        // holds one entry per key, in kKeys order.
        for (size_t i = 0; i < 2; ++i) {
            HKEY k = nullptr;
            RegCreateKeyW(HKEY_CURRENT_USER, kKeys[i], &k);
            if (saved_[i].first)
                RegSetValueExW(k, L"AppData", 0, saved_[i].first, reinterpret_cast<const BYTE*>(saved_[i].second.c_str()),
                               DWORD((saved_[i].second.size() + 1) * sizeof(wchar_t)));
            else
                RegDeleteValueW(k, L"AppData");
            RegCloseKey(k);
        }
    }

private:
    // AppData is set under both keys.
    static constexpr const wchar_t* kKeys[2] = {
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"};
    std::vector<std::pair<DWORD, std::wstring>> saved_;
};

// Each test works in a fresh folder named kName inside the fixture's folder(), removed afterwards
// with everything in it.
class UnicodePaths : public WinTest {
protected:
    void SetUp() override {
        WinTest::SetUp();
        root_ = folder() + "\\" + kName;
        // CreateDirectoryW fails if the folder already exists, so a leftover folder fails the
        // test.
        ASSERT_TRUE(CreateDirectoryW(toWide(root_).c_str(), nullptr));
    }
    void TearDown() override {
        removeWideTree(toWide(root_));
        WinTest::TearDown();
    }
    std::string root_;
};

TEST_F(UnicodePaths, SettingsFolderAndFileUnderAMovedApplicationDataFolder) {
    const std::string roaming = root_ + "\\Roaming";
    ASSERT_TRUE(CreateDirectoryW(toWide(roaming).c_str(), nullptr));
    MovedAppData moved(roaming);
    // Checked before the settings are initialised, so the checks that follow test the settings
    // code and not the move.
    ASSERT_EQ(fSpecialFolder(CSIDL_APPDATA), roaming);

    // Settings paths are derived after AppData has moved.
    initialiseGlobalVars();
    getToolSettingsFile();  // used to stop with "Error 53 (File not found)"; any report fails the test
    EXPECT_EQ(g.settingsFolder, roaming + "\\Orvelle");
    EXPECT_EQ(g.settingsFile, roaming + "\\Orvelle\\settings.ini");
    EXPECT_TRUE(fDirExists(g.settingsFolder));
    EXPECT_TRUE(fFExists(g.settingsFile));
    // The cross-checks confirm that folder and file are not mistaken for each other.
    EXPECT_FALSE(fFExists(g.settingsFolder));
    EXPECT_FALSE(fDirExists(g.settingsFile));

    writeSetting(&Settings::maximiseFormX, "321");
    writeSetting(&Settings::skinTheme, "light");
    // Clearing g.settings means the values below can come only from rereading the file.
    g.settings = Settings{};
    readSettingsFile(g.section, g.settingsFile);
    EXPECT_EQ(g.settings.maximiseFormX, "321");
    EXPECT_EQ(g.settings.skinTheme, "light");
    // Exact bytes: section header, then the keys in the order written, with CRLF line ends, in
    // ASCII and with no byte-order mark.
    EXPECT_EQ(readWide(g.settingsFile), "[Software\\Orvelle]\r\nmaximiseFormX=321\r\nskinTheme=light\r\n");
}

TEST_F(UnicodePaths, SettingsFileKeepsItsEncoding) {
    g.settingsFile = root_ + "\\settings.ini";
    const std::string accented = "C:\\Users\\Zo\xC3\xAB\\notes.txt";  // a letter the ANSI file can hold
    const std::string foreign = root_ + "\\a.txt";                     // letters it may not
    const struct {
        const char* what;
        std::string before;  // the file's bytes as an earlier version left them
        bool utf16;
    } files[] = {
        {"ANSI file written before", "[Software\\Orvelle]\r\nopenFile=" + bytesOf(toWide(accented), CP_ACP) + "\r\n",
         false},
        {"empty file as start-up creates it", "", false},
        {"UTF-16 file", "\xFF\xFE" + utf16Bytes(L"[Software\\Orvelle]\r\nopenFile=" + toWide(accented) + L"\r\n"),
         true},
    };
    // Each case writes the starting bytes, reads the old value, writes two keys and checks the
    // encoding and the values.
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        writeWide(g.settingsFile, f.before);
        // The empty file has no openFile to read back.
        if (!f.before.empty()) EXPECT_EQ(fGetINISetting(g.section, "openFile", g.settingsFile), accented);

        sPutINISetting(g.section, "defaultEditor", foreign, g.settingsFile);
        sPutINISetting(g.section, "openFile", accented, g.settingsFile);
        const std::string after = readWide(g.settingsFile);
        // rfind(x, 0) == 0 is a starts-with test: the FF FE mark must be present exactly when the
        // file began as UTF-16, so the empty file stays ANSI.
        EXPECT_EQ(after.rfind("\xFF\xFE", 0) == 0, f.utf16);
        // An ANSI file holds what its code page can; a UTF-16 file holds everything.
        EXPECT_EQ(fGetINISetting(g.section, "defaultEditor", g.settingsFile), f.utf16 ? foreign : throughAnsi(foreign));
        EXPECT_EQ(fGetINISetting(g.section, "openFile", g.settingsFile), accented);
        if (!f.utf16) {
            // In an ANSI file the accented path must appear as its code-page bytes.
            EXPECT_NE(after.find("openFile=" + bytesOf(toWide(accented), CP_ACP) + "\r\n"), std::string::npos) << after;
        }
    }
}

TEST_F(UnicodePaths, FilesFoldersAndImagesAreFound) {
    const std::string image = root_ + "\\" + kName + ".png";
    // The bundled PNG is copied to a name in kName, so the whole path carries the letters.
    ASSERT_TRUE(CopyFileW(toWide(zPath(std::string(ORVELLE_ROOT) + "/resources/images/orvelle.png")).c_str(),
                          toWide(image).c_str(), FALSE));
    EXPECT_TRUE(fDirExists(root_));
    EXPECT_TRUE(fFExists(image));
    // Only the exact name counts; the same name with another extension is not found.
    EXPECT_FALSE(fFExists(root_ + "\\" + kName + ".gif"));
    ASSERT_TRUE(canvas::images().add("planet", image));
    ASSERT_NE(canvas::images().get("planet"), nullptr);
    // A width over 500 shows that the image was decoded, not just registered.
    EXPECT_GT(canvas::images().get("planet")->width, 500);
}

TEST_F(UnicodePaths, RegistryValueAndEnvironmentKeepTheirLetters) {
    const std::string value = "\"" + root_ + "\\planet.exe\"";
    savestring(HKEY_CURRENT_USER, "Software\\OrvelleTest", "planetWidget", value);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyW(HKEY_CURRENT_USER, L"Software\\OrvelleTest", &key), ERROR_SUCCESS);
    wchar_t stored[1024] = {};
    DWORD size = sizeof stored, type = 0;
    EXPECT_EQ(RegQueryValueExW(key, L"planetWidget", nullptr, &type, reinterpret_cast<BYTE*>(stored), &size),
              ERROR_SUCCESS);
    RegCloseKey(key);
    // The key is deleted before the checks, so a failed check leaves nothing behind.
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\OrvelleTest");
    EXPECT_EQ(type, DWORD(REG_SZ));
    EXPECT_EQ(toUtf8(stored), value);

    // A user profile under a name in another script, reached by the double-click command.
    const std::string profile = "C:\\users\\" + kName;
    wchar_t old[1024] = {};
    // Returns 0 when the variable is unset; passing nullptr when restoring then removes it.
    const DWORD hadOld = GetEnvironmentVariableW(L"USERPROFILE", old, 1024);
    SetEnvironmentVariableW(L"USERPROFILE", toWide(profile).c_str());
    // Windows expands environment variables case-insensitively, so %userprofile% reads
    // USERPROFILE.
    startWidget({{"dblClickCommand", "%userprofile%\\tool.exe"}});
    widgetWindow().onDblClick();
    // Restored before the assertions, so a failure leaves the environment as it was.
    SetEnvironmentVariableW(L"USERPROFILE", hadOld ? old : nullptr);
    ASSERT_EQ(shells.size(), 1u);
    // The single entry must hold the expanded path with its letters intact.
    EXPECT_EQ(shells[0].file, profile + "\\tool.exe");
}

}  // namespace
