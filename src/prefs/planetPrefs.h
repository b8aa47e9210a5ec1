#pragma once
// The preferences window, as the rest of the program reaches it.
namespace forms {
class Form;
}

namespace orvelle {

// The loaded preferences window, or null while there is none.
forms::Form* prefsWindow();
// Its IsVisible: loaded, in the normal state and visible.
bool prefsWindowVisible();
void loadPrefsHidden();
void unloadPrefs();

}  // namespace orvelle
