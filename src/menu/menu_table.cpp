#include "menu/menu_table.h"

namespace orvelle {

const MenuItemDef kMenuItems[] = {
    {"mnuMainMenu", "mainmenu", MenuKind::root, nullptr},
    {"mnuAbout", "About Orvelle Cairo widget", MenuKind::command, "mnuMainMenu"},
    {"mnuBlank5", "-", MenuKind::separator, "mnuMainMenu"},
    {"mnuProgramPreferences", "Widget Preferences", MenuKind::command, "mnuMainMenu"},
    {"mnublank1", "-", MenuKind::separator, "mnuMainMenu"},
    {"mnuCoffee", "Donate a coffee with KoFi", MenuKind::command, "mnuMainMenu"},
    {"blank7", "", MenuKind::empty, "mnuMainMenu"},
    {"mnuHelpSplash", "Orvelle One-Page Help", MenuKind::command, "mnuMainMenu"},
    {"mnuOnline", "Online Help and other options", MenuKind::submenu, "mnuMainMenu"},
    {"mnuWidgets", "See the other widgets", MenuKind::command, "mnuOnline"},
    {"mnuLatest", "Download Latest Version from Github", MenuKind::command, "mnuOnline"},
    {"mnuSupport", "Contact Support", MenuKind::command, "mnuOnline"},
    {"mnuFacebook", "Chat about the widget on Facebook", MenuKind::command, "mnuOnline"},
    {"mnuHelpHTM", "Open Help CHM", MenuKind::command, "mnuOnline"},
    {"blank2", "", MenuKind::empty, "mnuMainMenu"},
    {"mnuAppFolder", "Reveal Widget in Windows Explorer", MenuKind::command, "mnuMainMenu"},
    {"blank4", "", MenuKind::empty, "mnuMainMenu"},
    {"menuRestart", "Reload Widget (F5)", MenuKind::command, "mnuMainMenu"},
    {"mnuEditWidget", "Edit Widget using...", MenuKind::command, "mnuMainMenu"},
    {"mnuSwitchOff", "Switch off my functions", MenuKind::check, "mnuMainMenu"},
    {"mnuTurnFunctionsOn", "Turn all functions ON", MenuKind::check, "mnuMainMenu"},
    {"mnuseparator1", "-", MenuKind::separator, "mnuMainMenu"},
    {"mnuLockWidget", "Lock Widget", MenuKind::check, "mnuMainMenu"},
    {"mnuHideWidget", "Hide Widget", MenuKind::command, "mnuMainMenu"},
    {"mnuQuit", "Close Widget", MenuKind::command, "mnuMainMenu"},
};

const size_t kMenuItemCount = sizeof kMenuItems / sizeof kMenuItems[0];

}  // namespace orvelle
