#include "prefs/planetPrefs.h"

#include "forms/forms.h"

namespace orvelle {

// The eight-page window is not part of the program yet: until it is, there is no window to show, and
// everything that asks about it sees none.
forms::Form* prefsWindow() { return nullptr; }

bool prefsWindowVisible() {
    const forms::Form* prefs = prefsWindow();
    return prefs && prefs->windowState() == 0 && prefs->visible();
}

void loadPrefsHidden() {}
void unloadPrefs() {}

}  // namespace orvelle
