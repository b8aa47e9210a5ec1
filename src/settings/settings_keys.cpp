#include "settings/settings_keys.h"

#include "util/error_text.h"

namespace orvelle {

const SettingKey kSettingKeys[] = {
#define SETTINGS_ROW(key, defaultValue, atStart) {#key, &Settings::key, defaultValue, AtStart::atStart},
    SETTINGS(SETTINGS_ROW)
#undef SETTINGS_ROW
};

const size_t kSettingKeyCount = sizeof kSettingKeys / sizeof kSettingKeys[0];

const SettingKey& settingKey(SettingField field) {
    for (const SettingKey& k : kSettingKeys)
        if (k.field == field) return k;
    throw AppError(errSubscript, "Subscript out of range");
}

// In table order: any order gives the same settings, since each step reads and writes its own value
// alone and puts in a constant, so no step can see what another one did.
void validateInputs(Settings& s) {
    for (const SettingKey& k : kSettingKeys) {
        std::string& value = s.*k.field;
        if (k.defaultValue && value.empty()) value = k.defaultValue;
    }
}

}  // namespace orvelle
