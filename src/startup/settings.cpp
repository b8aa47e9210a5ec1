#include "startup/settings.h"

#include "startup/globals.h"
#include "util/errors.h"
#include "util/files.h"

#include <windows.h>
#include <shlobj.h>

namespace orvelle {

static Where where(const char* proc) { return {proc, ModuleKind::Module, "modSettings"}; }

std::string fGetINISetting(const std::string& section, const std::string& key, const std::string& file) {
    std::string result;
    guarded(where("fGetINISetting"), [&] {
        char buf[500];
        DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buf, sizeof buf, file.c_str());
        result.assign(buf, n);
    });
    return result;
}

void sPutINISetting(const std::string& section, const std::string& key, const std::optional<std::string>& value,
                    const std::string& file) {
    guarded(where("sPutINISetting"), [&] {
        WritePrivateProfileStringA(section.c_str(), key.c_str(), value ? value->c_str() : nullptr, file.c_str());
    });
}

void getToolSettingsFile() {
    guarded(where("getToolSettingsFile"), [] {
        g.settingsFolder = fSpecialFolder(CSIDL_APPDATA) + g.folderName;
        g.settingsFile = g.settingsFolder + "\\settings.ini";
        if (!fDirExists(g.settingsFolder)) CreateDirectoryA(g.settingsFolder.c_str(), nullptr);
        if (!fFExists(g.settingsFile)) {
            HANDLE h = CreateFileA(g.settingsFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
            if (h == INVALID_HANDLE_VALUE) throw AppError(errFileNotFound, "File not found");
            CloseHandle(h);
        }
    });
}

void readSettingsFile(const std::string& section, const std::string& file) {
    guarded(where("readSettingsFile"), [&] {
        if (!fFExists(file)) return;
        for (size_t i = 0; i < kSettingKeyCount; ++i) {
            const SettingKey& k = kSettingKeys[i];
            if (k.atStart == AtStart::read) g.settings.*k.field = fGetINISetting(section, k.name, file);
            else if (k.atStart == AtStart::setZero) g.settings.*k.field = "0";
        }
    });
}

void writeSetting(SettingField field, const std::string& value) {
    g.settings.*field = value;
    sPutINISetting(g.section, settingKey(field).name, value, g.settingsFile);
}

std::string readSettingDirect(SettingField field) {
    return fGetINISetting(g.section, settingKey(field).name, g.settingsFile);
}

void savestring(HKEY root, const std::string& subkey, const std::string& valueName, const std::string& data) {
    guarded(where("savestring"), [&] {
        HKEY key = nullptr;
        if (RegCreateKeyA(root, subkey.c_str(), &key) != ERROR_SUCCESS) return;
        RegSetValueExA(key, valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                       static_cast<DWORD>(data.size() + 1));
        RegCloseKey(key);
    });
}

}  // namespace orvelle
