#pragma once
// The settings file: where it lives and the only reader and writer of its keys.
#include "settings/settings_keys.h"

#include <optional>
#include <string>

struct HKEY__;
typedef HKEY__* HKEY;

namespace orvelle {

std::string fGetINISetting(const std::string& section, const std::string& key, const std::string& file);
// std::nullopt deletes the key; an empty string writes it with nothing after the equals sign.
void sPutINISetting(const std::string& section, const std::string& key, const std::optional<std::string>& value,
                    const std::string& file);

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
