#pragma once
// The settings file: where it lives and the one store through which every read and write of it passes.
// A write is a commit: under a lock shared by every copy of the program, the file is read as it is now,
// only the lines of the keys written change, and a flushed copy takes the file's place in one step. A
// commit that changes nothing leaves the file untouched.
#include "settings/settings_keys.h"
#include "util/profile_rules.h"

#include <optional>
#include <string>
#include <vector>

struct HKEY__;
typedef HKEY__* HKEY;

namespace orvelle {

struct KeyWrite {
    std::string key;
    // std::nullopt deletes the key; an empty string writes it with nothing after the equals sign.
    std::optional<std::string> value;
};
// Every write of a commit lands, or none does. False when the file could not be written (the user is
// told once per file).
bool commitKeys(const std::string& section, const std::string& file, const std::vector<KeyWrite>& writes);

// One commit to the program's own section of its settings file.
bool commitSettings(const std::vector<SettingWrite>& writes);

// The section as it stands in the file now; std::nullopt when there is no file to read.
std::optional<ProfileSection> readStoredSection(const std::string& section, const std::string& file);

// One key read, one key written: each a whole read or commit of its own.
std::string fGetINISetting(const std::string& section, const std::string& key, const std::string& file);
void sPutINISetting(const std::string& section, const std::string& key, const std::optional<std::string>& value,
                    const std::string& file);

// What the store has done in this process, for the reliability figures.
struct StoreCounts {
    unsigned long commits = 0;    // the file replaced
    unsigned long unchanged = 0;  // nothing to change, the file left untouched
    unsigned long failed = 0;     // the file could not be written
};
StoreCounts storeCounts();

void getToolSettingsFile();
void readSettingsFile(const std::string& section, const std::string& file);

// Sets a settings variable and writes its key in the same step, then tells the watcher, so that a view
// of the settings (the preferences window) shows the change at once.
void writeSetting(SettingField field, const std::string& value);
using SettingWatcher = void (*)(SettingField field);
void setSettingWatcher(SettingWatcher watcher);
// Reads one key straight from the file, bypassing the variable.
std::string readSettingDirect(SettingField field);

void savestring(HKEY root, const std::string& subkey, const std::string& valueName, const std::string& data);

}  // namespace orvelle
