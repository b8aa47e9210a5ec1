#include "settings/settings.h"

#include "settings/globals.h"
#include "util/dialogs.h"
#include "util/errors.h"
#include "util/files.h"
#include "util/profile_rules.h"
#include "util/wide.h"

#include <windows.h>
#include <shlobj.h>

#include <optional>
#include <set>
#include <vector>

namespace orvelle {

static constexpr ModuleOf where{ModuleKind::Module, "modSettings"};

// Every value is read through a buffer of this many characters, its closing NUL included.
static constexpr size_t kValueChars = 500;

std::string fGetINISetting(const std::string& section, const std::string& key, const std::string& file) {
    std::string result;
    guarded(where("fGetINISetting"), [&] {
        // The path is wide so that any folder name reaches the file; the file itself keeps the encoding
        // it has (an ANSI file stays ANSI), so files written before read the same.
        wchar_t buf[kValueChars];
        DWORD n = GetPrivateProfileStringW(toWide(section).c_str(), toWide(key).c_str(), L"", buf, kValueChars,
                                           toWide(file).c_str());
        result = toUtf8(std::wstring(buf, n));
    });
    return result;
}

// The profile API also answers "no" to deleting a key that is not there; only a file that refuses
// to open for writing means the change is lost.
static bool fileWritable(const std::string& file) {
    HANDLE h = CreateFileW(toWide(file).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

// A file that cannot be written (read-only, a folder of that name, a full or locked disk) would
// otherwise swallow every change in silence. The program carries on with its values; the user hears
// about it once per file, not at every drag.
static void reportUnsavedSettings(const std::string& file) {
    static std::set<std::string> reported;
    if (!reported.insert(file).second) return;
    msgBox("Your settings cannot be saved: the settings file\n" + file +
               "\ncannot be written (it may be read-only).\n\nThe widget carries on with the settings it has, but "
               "the changes you make now will be lost when it closes.",
           MB_OK | MB_ICONEXCLAMATION);
}

void sPutINISetting(const std::string& section, const std::string& key, const std::optional<std::string>& value,
                    const std::string& file) {
    guarded(where("sPutINISetting"), [&] {
        // A read-only file is left alone, as Windows would; the profile API may write it anyway when the
        // user has the rights to (an administrator, or root under Wine).
        const std::wstring widePath = toWide(file);
        const DWORD attributes = GetFileAttributesW(widePath.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
            reportUnsavedSettings(file);
            return;
        }
        const std::wstring wideValue = value ? toWide(*value) : std::wstring();
        if (!WritePrivateProfileStringW(toWide(section).c_str(), toWide(key).c_str(),
                                        value ? wideValue.c_str() : nullptr, widePath.c_str()) &&
            !fileWritable(file))
            reportUnsavedSettings(file);
    });
}

void getToolSettingsFile() {
    guarded(where("getToolSettingsFile"), [] {
        g.settingsFolder = fSpecialFolder(CSIDL_APPDATA) + g.folderName;
        g.settingsFile = g.settingsFolder + "\\settings.ini";
        if (!fDirExists(g.settingsFolder)) CreateDirectoryW(toWide(g.settingsFolder).c_str(), nullptr);
        if (!fFExists(g.settingsFile)) {
            // Empty, with no byte-order mark: the profile API then writes it in the ANSI code page, as always.
            HANDLE h = CreateFileW(toWide(g.settingsFile).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
            if (h == INVALID_HANDLE_VALUE) throw AppError(errFileNotFound, "File not found");
            CloseHandle(h);
        }
    });
}

// The whole section in one call: asked key by key, the profile API opens the file and checks its time
// again for every key. A section too large to take at once (beyond any settings file the program
// writes) is read key by key.
static std::optional<ProfileSection> readSection(const std::string& section, const std::string& file) {
    const std::wstring wideSection = toWide(section), widePath = toWide(file);
    std::vector<wchar_t> block(32 * 1024);
    while (block.size() <= 16u * 1024 * 1024) {
        const DWORD n = GetPrivateProfileSectionW(wideSection.c_str(), block.data(), DWORD(block.size()),
                                                  widePath.c_str());
        // A full buffer is answered with its size less two, and nothing tells a section of exactly that size apart.
        if (n + 2 < block.size()) return ProfileSection(std::wstring(block.data(), n));
        block.resize(block.size() * 4);
    }
    return std::nullopt;
}

void readSettingsFile(const std::string& section, const std::string& file) {
    guarded(where("readSettingsFile"), [&] {
        if (!fFExists(file)) return;
        const std::optional<ProfileSection> lines = readSection(section, file);
        for (size_t i = 0; i < kSettingKeyCount; ++i) {
            const SettingKey& k = kSettingKeys[i];
            if (k.atStart == AtStart::read)
                g.settings.*k.field =
                    lines ? toUtf8(lines->value(toWide(k.name), kValueChars)) : fGetINISetting(section, k.name, file);
            else if (k.atStart == AtStart::setZero) g.settings.*k.field = "0";
        }
    });
}

namespace {
SettingWatcher settingWatcher = nullptr;
}

void setSettingWatcher(SettingWatcher watcher) { settingWatcher = watcher; }

void writeSetting(SettingField field, const std::string& value) {
    g.settings.*field = value;
    sPutINISetting(g.section, settingKey(field).name, value, g.settingsFile);
    if (settingWatcher) settingWatcher(field);
}

std::string readSettingDirect(SettingField field) {
    return fGetINISetting(g.section, settingKey(field).name, g.settingsFile);
}

void savestring(HKEY root, const std::string& subkey, const std::string& valueName, const std::string& data) {
    guarded(where("savestring"), [&] {
        HKEY key = nullptr;
        if (RegCreateKeyW(root, toWide(subkey).c_str(), &key) != ERROR_SUCCESS) return;
        const std::wstring wide = toWide(data);
        RegSetValueExW(key, toWide(valueName).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                       static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    });
}

}  // namespace orvelle
