#pragma once
// The commands behind the right-click menu.
#include "menu/menu_table.h"

namespace forms {
class Form;
}

namespace orvelle {

// Runs the command of the item (what choosing it does); an item that runs none does nothing.
void runMenuCommand(MenuItem item);

void makeProgramPreferencesAvailable();
// The placement steps of opening the preferences, for whichever window plays that part.
void placeAndShowPrefs(forms::Form& prefs);
void mnuCoffee_ClickEvent();
void mnuSupport_ClickEvent();
void mnuWidgets_Click();
void mnuLatest_Click();
void mnuFacebook_Click();
void mnuHelpSplash_Click();
void mnuHelpHTM_Click();
void mnuAppFolder_Click();
void menuRestart_Click();
void mnuEditWidget_Click();
void mnuSwitchOff_Click();
void mnuTurnFunctionsOn_Click();
void mnuLockWidget_Click();
void mnuHideWidget_Click();

}  // namespace orvelle
