/*
 * Reads and writes single keys of the settings file through the Windows profile API, and strings
 * into the registry. getToolSettingsFile must run first: it fixes the folder and file under the
 * user's application-data folder and creates them if missing. readSettingsFile then fills
 * g.settings by each key's start-up rule, and writeSetting and readSettingDirect use g.section of
 * that same file.
 */
#include "startup/settings.h"

#include "startup/globals.h"
#include "util/errors.h"
#include "util/files.h"
#include "util/wide.h"

#include <windows.h>
#include <shlobj.h>

namespace orvelle {

static Where where(const char* proc) { return {proc, ModuleKind::Module, "modSettings"}; }

std::string fGetINISetting(const std::string& section, const std::string& key, const std::string& file) {
    std::string result;
    guarded(where("fGetINISetting"), [&] {
        // The path is wide so that any folder name reaches the file; the file itself keeps the encoding
        // it has (an ANSI file stays ANSI), so files written before read the same.
        wchar_t buf[500];
        // A missing key yields the empty default; values longer than the 500-char buffer come back
        // cut short, and n excludes the terminator.
        DWORD n = GetPrivateProfileStringW(toWide(section).c_str(), toWide(key).c_str(), L"", buf, 500,
                                           toWide(file).c_str());
        result = toUtf8(std::wstring(buf, n));
    });
    return result;
}

void sPutINISetting(const std::string& section, const std::string& key, const std::optional<std::string>& value,
                    const std::string& file) {
    guarded(where("sPutINISetting"), [&] {
        // nullopt passes a null string, which deletes the key; an empty string writes "key=" with
        // nothing after it.
        const std::wstring wideValue = value ? toWide(*value) : std::wstring();
        WritePrivateProfileStringW(toWide(section).c_str(), toWide(key).c_str(), value ? wideValue.c_str() : nullptr,
                                   toWide(file).c_str());
    });
}

void getToolSettingsFile() {
    guarded(where("getToolSettingsFile"), [] {
        g.settingsFolder = fSpecialFolder(CSIDL_APPDATA) + g.folderName;
        // With folderName "\Orvelle" this is <AppData>\Orvelle\settings.ini.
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

void readSettingsFile(const std::string& section, const std::string& file) {
    guarded(where("readSettingsFile"), [&] {
        // No file: g.settings keeps its values, and validateInputs later fills the defaults.
        if (!fFExists(file)) return;
        for (size_t i = 0; i < kSettingKeyCount; ++i) {
            const SettingKey& k = kSettingKeys[i];
            // read keys take the file's text, empty if absent; setZero keys become "0"; notRead
            // keys stay untouched.
            if (k.atStart == AtStart::read) g.settings.*k.field = fGetINISetting(section, k.name, file);
            else if (k.atStart == AtStart::setZero) g.settings.*k.field = "0";
        }
    });
}

void writeSetting(SettingField field, const std::string& value) {
    // Set before the write, so the variable holds the new text whatever the write does.
    g.settings.*field = value;
    sPutINISetting(g.section, settingKey(field).name, value, g.settingsFile);
}

std::string readSettingDirect(SettingField field) {
    return fGetINISetting(g.section, settingKey(field).name, g.settingsFile);
}

void savestring(HKEY root, const std::string& subkey, const std::string& valueName, const std::string& data) {
    guarded(where("savestring"), [&] {
        HKEY key = nullptr;
        // On failure nothing is written.
        if (RegCreateKeyW(root, toWide(subkey).c_str(), &key) != ERROR_SUCCESS) return;
        const std::wstring wide = toWide(data);
        RegSetValueExW(key, toWide(valueName).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                       static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    });
}

}  // namespace orvelle
