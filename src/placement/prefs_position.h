#pragma once
namespace forms {
class Form;
}

namespace orvelle {

// Places the preferences window where it was last left, centred when no position is stored.
void readPrefsPosition(forms::Form& prefs);

}  // namespace orvelle
