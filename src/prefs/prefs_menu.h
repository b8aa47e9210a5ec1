#pragma once
// The preferences window's own menu as data: one row per item, in display order. Pure.
//
// X(name, caption, kind, parent, handler)
//   name     the item's name, which is also its identifier in PrefsMenuItem
//   parent   the root or submenu row the item belongs to (the root, the menu itself, is its own)
//   handler  the PlanetPrefs member that choosing the item runs, nullptr where it runs none
// The table keeps the rules of forms/menu_rows.h (checked as the program compiles). The check marks of
// the theme items follow the theme steps (prefs/theme_rules.h), which set them with the captions.
#include "forms/menu_rows.h"
#include "panels/offered_pages.h"
#include "prefs/theme_rules.h"

#include <cstddef>

namespace orvelle {

#define ORVELLE_PREFS_MENU_ITEMS(X)                                                                                  \
    X(prefsMnuPopmenu, "", root, prefsMnuPopmenu, nullptr)                                                           \
    X(mnuAbout, kAboutCaption, command, prefsMnuPopmenu, &PlanetPrefs::mnuAbout_Click)                               \
    X(blank, "-", separator, prefsMnuPopmenu, nullptr)                                                               \
    X(mnuCoffee, outsidePage(OutsidePage::mnuCoffee).caption, command, prefsMnuPopmenu,                              \
      &PlanetPrefs::mnuCoffee_Click)                                                                                 \
    X(mnuSupport, outsidePage(OutsidePage::mnuSupport).caption, command, prefsMnuPopmenu,                            \
      &PlanetPrefs::mnuSupport_Click)                                                                                \
    X(blank3, "-", separator, prefsMnuPopmenu, nullptr)                                                              \
    X(mnuButton, themeCaption::kSubmenu, submenu, prefsMnuPopmenu, nullptr)                                          \
    X(mnuLight, themeCaption::kLightDesign, check, mnuButton, &PlanetPrefs::mnuLight_Click)                          \
    X(mnuDark, themeCaption::kDarkDesign, check, mnuButton, &PlanetPrefs::mnuDark_Click)                             \
    X(mnuAuto, themeCaption::kAutoDesign, check, mnuButton, &PlanetPrefs::mnuAuto_Click)                             \
    X(mnuClosePreferences, "Close Preferences", command, prefsMnuPopmenu, &PlanetPrefs::mnuClosePreferences_Click)

enum class PrefsMenuItem {
#define ORVELLE_PREFS_MENU_ITEM_ID(name, caption, kind, parent, handler) name,
    ORVELLE_PREFS_MENU_ITEMS(ORVELLE_PREFS_MENU_ITEM_ID)
#undef ORVELLE_PREFS_MENU_ITEM_ID
};

struct PrefsMenuItemDef {
    PrefsMenuItem id;
    const char* name;
    const char* caption;
    forms::MenuKind kind;
    PrefsMenuItem parent;
};

inline constexpr PrefsMenuItemDef kPrefsMenuItems[] = {
#define ORVELLE_PREFS_MENU_ITEM_ROW(name, caption, kind, parent, handler) \
    {PrefsMenuItem::name, #name, caption, forms::MenuKind::kind, PrefsMenuItem::parent},
    ORVELLE_PREFS_MENU_ITEMS(ORVELLE_PREFS_MENU_ITEM_ROW)
#undef ORVELLE_PREFS_MENU_ITEM_ROW
};

static_assert(forms::wellFormedMenu(kPrefsMenuItems), "a row of the preferences menu breaks the table's rules");

}  // namespace orvelle
