#include "settings/settings.h"

#include "settings/globals.h"
#include "util/dialogs.h"
#include "util/errors.h"
#include "util/files.h"
#include "settings/ini_text.h"
#include "util/kernel_handles.h"
#include "util/wide.h"

#include <windows.h>
#include <shlobj.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace orvelle {

static constexpr ModuleOf where{ModuleKind::Module, "modSettings"};

// Every value is read through a buffer of this many characters, its closing NUL included.
static constexpr size_t kValueChars = 500;
// A copy holds the lock for milliseconds; one that waits this long meets a copy that hangs.
static constexpr DWORD kLockWaitMs = 10000;

namespace {

StoreCounts counts;

std::wstring ansiDecode(const std::string& bytes) { return toWide(bytes, CP_ACP); }
std::string ansiEncode(const std::wstring& text) { return fromWide(text, CP_ACP); }

const AnsiCodec kSystemAnsi{ansiDecode, ansiEncode};

KernelHandle openFile(const std::wstring& path, DWORD access, DWORD disposition) {
    return KernelHandle(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// One lock for every copy of the program that uses the same file: a named mutex whose name comes from
// the file's full path, letter case folded, as the file system folds it. A copy that died holding it
// leaves it abandoned; the next one takes it over, since every write it made was whole or not at all.
class FileLock {
public:
    explicit FileLock(const std::wstring& path) {
        wchar_t full[MAX_PATH * 2];
        const DWORD n = GetFullPathNameW(path.c_str(), DWORD(sizeof full / sizeof full[0]), full, nullptr);
        std::wstring folded = n && n < sizeof full / sizeof full[0] ? std::wstring(full, n) : path;
        if (!folded.empty()) CharUpperBuffW(&folded[0], DWORD(folded.size()));
        unsigned long long hash = 14695981039346656037ull;  // FNV-1a over the UTF-16 units
        for (wchar_t c : folded) {
            hash ^= static_cast<unsigned short>(c);
            hash *= 1099511628211ull;
        }
        wchar_t name[64];
        wsprintfW(name, L"Local\\Orvelle.settings.%08lx%08lx", (unsigned long)(hash >> 32), (unsigned long)hash);
        mutex_.reset(CreateMutexW(nullptr, FALSE, name));
        if (!mutex_) return;
        const DWORD waited = WaitForSingleObject(mutex_.get(), kLockWaitMs);
        held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
    ~FileLock() {
        if (held_) ReleaseMutex(mutex_.get());
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return held_; }

private:
    KernelHandle mutex_;
    bool held_ = false;
};

// The new text goes to a copy beside the file, reaches the disk, and only then takes the file's place in
// one step: a reader sees the old file or the new one, and a crash leaves one of the two whole.
bool replaceWhole(const std::wstring& path, const std::string& bytes) {
    const std::wstring temporary = path + L".commit.tmp";
    {
        const KernelHandle file = openFile(temporary, GENERIC_WRITE, CREATE_ALWAYS);
        if (!file) return false;
        DWORD written = 0;
        if (!bytes.empty() && (!WriteFile(file.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) ||
                               written != bytes.size())) {
            DeleteFileW(temporary.c_str());
            return false;
        }
        FlushFileBuffers(file.get());
    }
    // Another program (a virus scanner, an editor, a reader outside the lock) may hold the file for a
    // moment, and an open file cannot be replaced: up to a second for it to let go.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        Sleep(20);
    }
    DeleteFileW(temporary.c_str());
    return false;
}

// A file that cannot be written (read-only, a folder of that name, a full or locked disk) would
// otherwise swallow every change in silence. The program carries on with its values; the user hears
// about it once per file, not at every drag.
void reportUnsavedSettings(const std::string& file) {
    static std::set<std::string> reported;
    if (!reported.insert(file).second) return;
    msgBox("Your settings cannot be saved: the settings file\n" + file +
               "\ncannot be written (it may be read-only).\n\nThe widget carries on with the settings it has, but "
               "the changes you make now will be lost when it closes.",
           MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

StoreCounts storeCounts() { return counts; }

std::optional<ProfileSection> readStoredSection(const std::string& section, const std::string& file) {
    const std::wstring path = toWide(file);
    const FileLock lock(path);
    const std::optional<std::string> bytes = readFileBytes(file);
    if (!bytes) return std::nullopt;
    return IniText(*bytes, kSystemAnsi).section(toWide(section));
}

bool commitKeys(const std::string& section, const std::string& file, const std::vector<KeyWrite>& writes) {
    bool saved = false;
    guarded(where("commitKeys"), [&] {
        const std::wstring path = toWide(file);
        // A read-only file is left alone, as Windows would leave it; under Wine the owner could still
        // replace it.
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
            ++counts.failed;
            reportUnsavedSettings(file);
            return;
        }
        const FileLock lock(path);
        if (!lock.held()) {
            ++counts.failed;
            reportUnsavedSettings(file);
            return;
        }
        IniText text(readFileBytes(file).value_or(std::string()), kSystemAnsi);
        std::vector<IniWrite> edits;
        for (const KeyWrite& w : writes)
            edits.push_back(IniWrite{toWide(w.key), w.value ? std::optional<std::wstring>(toWide(*w.value)) : std::nullopt});
        if (!text.apply(toWide(section), edits)) {
            ++counts.unchanged;
            saved = true;
            return;
        }
        if (!replaceWhole(path, text.bytes())) {
            ++counts.failed;
            reportUnsavedSettings(file);
            return;
        }
        ++counts.commits;
        saved = true;
    });
    return saved;
}

bool commitSettings(const std::vector<SettingWrite>& writes) {
    std::vector<KeyWrite> keys;
    for (const SettingWrite& w : writes) keys.push_back(KeyWrite{settingKey(w.field).name, w.value});
    return commitKeys(g.section, g.settingsFile, keys);
}

std::string fGetINISetting(const std::string& section, const std::string& key, const std::string& file) {
    std::string result;
    guarded(where("fGetINISetting"), [&] {
        const std::optional<ProfileSection> lines = readStoredSection(section, file);
        if (lines) result = toUtf8(lines->value(toWide(key), kValueChars));
    });
    return result;
}

void sPutINISetting(const std::string& section, const std::string& key, const std::optional<std::string>& value,
                    const std::string& file) {
    commitKeys(section, file, {KeyWrite{key, value}});
}

void getToolSettingsFile() {
    guarded(where("getToolSettingsFile"), [] {
        g.settingsFolder = fSpecialFolder(CSIDL_APPDATA) + g.folderName;
        g.settingsFile = g.settingsFolder + "\\settings.ini";
        if (!fDirExists(g.settingsFolder)) CreateDirectoryW(toWide(g.settingsFolder).c_str(), nullptr);
        // Opened, or made empty when missing, in one step: two copies starting together both find it.
        // Empty and without a byte-order mark, it is written in the ANSI code page, as always.
        if (!openFile(toWide(g.settingsFile), 0, OPEN_ALWAYS)) throw AppError(errFileNotFound, "File not found");
    });
}

void readSettingsFile(const std::string& section, const std::string& file) {
    guarded(where("readSettingsFile"), [&] {
        const std::optional<ProfileSection> lines = readStoredSection(section, file);
        if (!lines) return;
        for (size_t i = 0; i < kSettingKeyCount; ++i) {
            const SettingKey& k = kSettingKeys[i];
            if (k.atStart == AtStart::read) g.settings.*k.field = toUtf8(lines->value(toWide(k.name), kValueChars));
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
    commitSettings({SettingWrite{field, value}});
    if (settingWatcher) settingWatcher(field);
}

std::string readSettingDirect(SettingField field) {
    return fGetINISetting(g.section, settingKey(field).name, g.settingsFile);
}

void savestring(HKEY root, const std::string& subkey, const std::string& valueName, const std::string& data) {
    guarded(where("savestring"), [&] {
        HKEY opened = nullptr;
        if (RegCreateKeyW(root, toWide(subkey).c_str(), &opened) != ERROR_SUCCESS) return;
        const RegistryKey key(opened);
        const std::wstring wide = toWide(data);
        RegSetValueExW(key.get(), toWide(valueName).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                       static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
    });
}

}  // namespace orvelle
