#pragma once
// The preferences window as data: every control of the tab row, the eight pages and the command row,
// in creation order (which is also the keyboard's reading order). Pure.
#include "forms/control_table.h"

#include <cstddef>

namespace orvelle {

extern const forms::ControlRow kPrefsControls[];
extern const size_t kPrefsControlCount;

// The example shown in the development project box while debug is off.
extern const char kDefaultEditorExample[];

}  // namespace orvelle
