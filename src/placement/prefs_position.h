#pragma once
namespace forms {
class Form;
}

namespace orvelle {

// Places the preferences window where it was last left, centred when no position is stored.
void readPrefsPosition(forms::Form& prefs);
// Stores where the window stands, unless it is minimised or maximised.
void writePrefsPosition(forms::Form& prefs);

}  // namespace orvelle
