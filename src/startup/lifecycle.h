#pragma once
// Showing the widget at its remembered place, reloading in place and quitting.
#include <cstdint>
#include <functional>

namespace orvelle {

void makeVisibleFormElements();
void getkeypress(int16_t keyCode, int16_t shift);
void reloadWidget();
void unloadAllForms(bool endProgram);

// Test seam: when set, it is told of the end of the process instead of the process ending, so a test
// of the quit path lives on to report what it saw.
using ProcessEndHook = std::function<void(unsigned exitCode)>;
void setProcessEndHook(ProcessEndHook hook);

}  // namespace orvelle
