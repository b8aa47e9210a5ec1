#pragma once
// Which control of the preferences window edits which setting: the combo lists as they are added, the
// fill from the settings and the copy back at Save, each in its own fixed order. Pure.
#include "startup/settings_keys.h"

#include <cstddef>

namespace orvelle {

// One item added to a list at an explicit position (-1 appends).
struct ComboInsert {
    const char* control;
    const char* item;
    int position;
};
extern const ComboInsert kComboInserts[];
extern const size_t kComboInsertCount;

// One step of filling the controls. A step with a special meaning has no control of its own.
enum class FillSpecial { none, prefsFont, sampledPosition };
struct FillStep {
    const char* control;
    SettingField field;
    FillSpecial special;
};
extern const FillStep kFillSteps[];
extern const size_t kFillStepCount;

// Save, first part: each setting takes its control's value, in this order.
struct SaveCopy {
    SettingField field;
    const char* control;
};
extern const SaveCopy kSaveCopies[];
extern const size_t kSaveCopyCount;

// Save, second part: the keys written to the settings file, in this order.
extern const SettingField kSavedKeys[];
extern const size_t kSavedKeyCount;

}  // namespace orvelle
