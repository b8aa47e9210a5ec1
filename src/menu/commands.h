#pragma once
// The commands behind the right-click menu.
#include <string>

namespace forms {
class Form;
}

namespace orvelle {

void runMenuCommand(const std::string& itemName);

void aboutClickEvent();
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
void mnuEditWidget_Click();
void mnuSwitchOff_Click();
void mnuTurnFunctionsOn_Click();
void mnuLockWidget_Click();
void mnuHideWidget_Click();

// Where the confirmed pages lead.
struct OutsidePage {
    const char* command;
    const char* question;
    const char* address;
};
const OutsidePage& outsidePage(const std::string& command);

}  // namespace orvelle
