#pragma once
// The label control: a window of our own class that answers as a static text control does (font,
// text, colours asked of its parent, click notifications, access keys for the dialog keyboard).
#include <windows.h>

namespace forms {

// Registers the class once and gives its name.
const wchar_t* labelClass();

}  // namespace forms
