/*
 * Check-mark sources read straight from the settings strings; the two function checks are exact
 * complements.
 */
#include "menu/menu_table.h"

namespace orvelle {

bool functionsSwitchedOff(const Settings& s) { return s.gaugeFunctions != "1"; }
bool functionsTurnedOn(const Settings& s) { return s.gaugeFunctions == "1"; }
bool widgetLocked(const Settings& s) { return s.preventDragging != "0"; }

}  // namespace orvelle
