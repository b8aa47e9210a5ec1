#pragma once
// Showing the widget at its remembered place, reloading in place and quitting.
#include <cstdint>

namespace orvelle {

void makeVisibleFormElements();
void getkeypress(int16_t keyCode, int16_t shift);
void reloadWidget();
void unloadAllForms(bool endProgram);

}  // namespace orvelle
