#pragma once
// The right-click menu as data: one row per item, in display order. Pure.
//
// X(name, caption, kind, parent, handler, checkedWhen)
//   name         the item's name, which is also its identifier in MenuItem
//   parent       the root or submenu row the item belongs to (the root is its own)
//   handler      the command that choosing the item runs (menu/commands.h; About and Close are the
//                widget's, widget/cfMain.h), nullptr where it runs none
//   checkedWhen  for a check item, whether the settings put its check mark on; nullptr otherwise
// The table keeps the rules of forms/menu_rows.h (checked below as the program compiles). That exactly
// its check items say where their mark comes from, and exactly its command and check items have a
// handler, is checked where the handlers run (menu/commands.cpp): a function's address is a constant
// to the program's compiler but not to the sanitized native build of the unit tests, which check the
// check marks at run time.
#include "forms/menu_rows.h"
#include "panels/offered_pages.h"
#include "settings/settings_keys.h"

#include <cstddef>

namespace orvelle {

using forms::MenuKind;

// Where the check marks come from (menu/menu_table.cpp).
bool functionsSwitchedOff(const Settings& s);
bool functionsTurnedOn(const Settings& s);
bool widgetLocked(const Settings& s);

#define ORVELLE_MENU_ITEMS(X)                                                                                        \
    X(mnuMainMenu, "mainmenu", root, mnuMainMenu, nullptr, nullptr)                                                  \
    X(mnuAbout, kAboutCaption, command, mnuMainMenu, aboutClickEvent, nullptr)                                       \
    X(mnuBlank5, "-", separator, mnuMainMenu, nullptr, nullptr)                                                      \
    X(mnuProgramPreferences, "Widget Preferences", command, mnuMainMenu, makeProgramPreferencesAvailable, nullptr)   \
    X(mnublank1, "-", separator, mnuMainMenu, nullptr, nullptr)                                                      \
    X(mnuCoffee, outsidePage(OutsidePage::mnuCoffee).caption, command, mnuMainMenu, mnuCoffee_ClickEvent, nullptr)   \
    X(blank7, "", empty, mnuMainMenu, nullptr, nullptr)                                                              \
    X(mnuHelpSplash, "Orvelle One-Page Help", command, mnuMainMenu, mnuHelpSplash_Click, nullptr)                    \
    X(mnuOnline, "Online Help and other options", submenu, mnuMainMenu, nullptr, nullptr)                            \
    X(mnuWidgets, outsidePage(OutsidePage::mnuWidgets).caption, command, mnuOnline, mnuWidgets_Click, nullptr)       \
    X(mnuLatest, outsidePage(OutsidePage::mnuLatest).caption, command, mnuOnline, mnuLatest_Click, nullptr)          \
    X(mnuSupport, outsidePage(OutsidePage::mnuSupport).caption, command, mnuOnline, mnuSupport_ClickEvent, nullptr)  \
    X(mnuFacebook, outsidePage(OutsidePage::mnuFacebook).caption, command, mnuOnline, mnuFacebook_Click, nullptr)    \
    X(mnuHelpHTM, "Open Help CHM", command, mnuOnline, mnuHelpHTM_Click, nullptr)                                    \
    X(blank2, "", empty, mnuMainMenu, nullptr, nullptr)                                                              \
    X(mnuAppFolder, "Reveal Widget in Windows Explorer", command, mnuMainMenu, mnuAppFolder_Click, nullptr)          \
    X(blank4, "", empty, mnuMainMenu, nullptr, nullptr)                                                              \
    X(menuRestart, "Reload Widget (F5)", command, mnuMainMenu, menuRestart_Click, nullptr)                           \
    X(mnuEditWidget, "Edit Widget using...", command, mnuMainMenu, mnuEditWidget_Click, nullptr)                     \
    X(mnuSwitchOff, "Switch off my functions", check, mnuMainMenu, mnuSwitchOff_Click, functionsSwitchedOff)         \
    X(mnuTurnFunctionsOn, "Turn all functions ON", check, mnuMainMenu, mnuTurnFunctionsOn_Click, functionsTurnedOn)  \
    X(mnuseparator1, "-", separator, mnuMainMenu, nullptr, nullptr)                                                  \
    X(mnuLockWidget, "Lock Widget", check, mnuMainMenu, mnuLockWidget_Click, widgetLocked)                           \
    X(mnuHideWidget, "Hide Widget", command, mnuMainMenu, mnuHideWidget_Click, nullptr)                              \
    X(mnuQuit, "Close Widget", command, mnuMainMenu, Form_Unload, nullptr)

enum class MenuItem {
#define ORVELLE_MENU_ITEM_ID(name, caption, kind, parent, handler, checkedWhen) name,
    ORVELLE_MENU_ITEMS(ORVELLE_MENU_ITEM_ID)
#undef ORVELLE_MENU_ITEM_ID
};

struct MenuItemDef {
    MenuItem id;
    const char* name;
    const char* caption;
    MenuKind kind;
    MenuItem parent;
    bool (*checkedWhen)(const Settings&);
};

inline constexpr MenuItemDef kMenuItems[] = {
#define ORVELLE_MENU_ITEM_ROW(name, caption, kind, parent, handler, checkedWhen) \
    {MenuItem::name, #name, caption, MenuKind::kind, MenuItem::parent, checkedWhen},
    ORVELLE_MENU_ITEMS(ORVELLE_MENU_ITEM_ROW)
#undef ORVELLE_MENU_ITEM_ROW
};
inline constexpr size_t kMenuItemCount = sizeof kMenuItems / sizeof kMenuItems[0];

constexpr const MenuItemDef& menuItem(MenuItem item) { return kMenuItems[size_t(item)]; }

static_assert(forms::wellFormedMenu(kMenuItems), "a row of the menu table breaks the table's rules");

// Whether a check item and only a check item says where its check mark comes from.
constexpr bool checksHaveASource() {
    for (const MenuItemDef& item : kMenuItems)
        if ((item.kind == MenuKind::check) != (item.checkedWhen != nullptr)) return false;
    return true;
}

}  // namespace orvelle
