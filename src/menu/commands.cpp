/*
 * Holds the handlers that the menu table names and sends a chosen item to its handler.
 * runMenuCommand looks the handler up in an array generated from the same X-macro as MenuItem, so
 * an item's enum value is its index in that array. Every handler except the reload runs inside
 * guarded, labelled by where() with its own name. The check-item handlers write their setting and
 * then refresh the marks that this setting drives. Pages, folders and editors open with the hidden
 * menu form as their owner window.
 */
#include "menu/commands.h"

#include "forms/forms.h"
#include "menu/command_rules.h"
#include "menu/menu_links.h"
#include "menu/menuForm.h"
#include "panels/helpForm.h"
#include "panels/offered_pages.h"
#include "placement/placement_rules.h"
#include "placement/prefs_position.h"
#include "prefs/planetPrefs.h"
#include "settings/globals.h"
#include "settings/settings.h"
#include "util/dialogs.h"
#include "util/errors.h"
#include "util/files.h"
#include "util/shell.h"
#include "util/step_clock.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"
#include "widget/frmTimer.h"
#include "window/dpi.h"

namespace orvelle {

namespace {

// The module label that each handler below passes to guarded, through where(name).
constexpr ModuleOf where{ModuleKind::Module, "menuForm"};

const char kConfirmTitle[] = "planet Widget Confirmation Message";

// The menu form's hidden window owns what the menu opens.
void openConfirmedPage(OutsidePage page) { openOutsidePage(page, menuForm()); }

}  // namespace

// Reloading runs the start-up again, which the spine above the menu owns.
void menuRestart_Click() { menuLinks().reload(); }

void runMenuCommand(MenuItem item) {
    using Handler = void (*)();
    // Generated from the same X-macro as MenuItem and kMenuItems, so kHandlers[i] belongs to the
    // item whose enum value is i.
    static constexpr Handler kHandlers[] = {
#define ORVELLE_MENU_ITEM_HANDLER(name, caption, kind, parent, handler, checkedWhen) handler,
        ORVELLE_MENU_ITEMS(ORVELLE_MENU_ITEM_HANDLER)
#undef ORVELLE_MENU_ITEM_HANDLER
    };
    static_assert(forms::everyCommandHandled(kMenuItems, kHandlers),
                  "a command item of the menu table without a handler, or another item with one");
    static_assert(checksHaveASource(),
                  "a check item of the menu table without a source for its mark, or another item with one");
    // Separators, empty rows, submenus and the root hold nullptr, as the assertion above requires,
    // so choosing one of them does nothing.
    if (const Handler handler = kHandlers[size_t(item)]) handler();
}

void placeAndShowPrefs(forms::Form& prefs) {
    // A window that is visible and in the normal state returns at once and stays where the user
    // left it. A minimised one (state 1) is restored and then placed. Any other state is left
    // alone.
    if (prefs.windowState() == 0 && prefs.visible()) return;
    if (prefs.windowState() == 1) prefs.setWindowState(0);
    if (prefs.windowState() != 0) return;
    // The remembered position is applied first, because prefsPlacement moves the window only when
    // that left is 0.
    readPrefsPosition(prefs);
    const canvas::Form& widget = widgetWindow();
    const TwipsPoint at = prefsPlacement({prefs.left(), prefs.top(), prefs.width(), widget.left(),
                                          float(widget.width()), win::logicalDpi(), g.screenWidthTwips});
    prefs.setLeft(at.left);
    prefs.setTop(at.top);
    prefs.show();
    SetFocus(prefs.hwnd());
}

void makeProgramPreferencesAvailable() {
    guarded(where("makeProgramPreferencesAvailable"), [] {
        // Taken before loadedPrefs() is called, so it records whether the window was loaded before
        // that call.
        const bool loadedNow = planetPrefs() == nullptr || !planetPrefs()->loaded();
        PlanetPrefs& prefs = loadedPrefs();
        // A window off screen holds no edit of the user's: it shows what is live now, whatever changed
        // since it was filled (the wheel's size, a setting written while it was hidden). A window loaded
        // just now was filled as it was loaded.
        if (!loadedNow && !prefs.visible()) prefs.adjustPrefsControls();
        // Step-clock marks record the moments the refill and the placement finish.
        stepclock::mark("filled again before showing");
        placeAndShowPrefs(prefs);
        stepclock::mark("placed and shown");
    });
}

void mnuCoffee_ClickEvent() {
    guarded(where("mnuCoffee_ClickEvent"), [] { openConfirmedPage(OutsidePage::mnuCoffee); });
}
void mnuSupport_ClickEvent() {
    guarded(where("mnuSupport_ClickEvent"), [] { openConfirmedPage(OutsidePage::mnuSupport); });
}
void mnuWidgets_Click() {
    guarded(where("mnuWidgets_Click"), [] { openConfirmedPage(OutsidePage::mnuWidgets); });
}
void mnuLatest_Click() {
    guarded(where("mnuLatest_Click"), [] { openConfirmedPage(OutsidePage::mnuLatest); });
}
void mnuFacebook_Click() {
    guarded(where("mnuFacebook_Click"), [] { openConfirmedPage(OutsidePage::mnuFacebook); });
}

void mnuHelpSplash_Click() {
    guarded(where("mnuHelpSplash_Click"), [] {
        playCue("till.wav");
        HelpForm& help = helpForm();
        // Restored first: a minimised window is moved as its icon, not as the window it restores to.
        if (help.windowState() == 1) help.setWindowState(0);
        // Each coordinate comes from the screen size in twips and the window's own size, which
        // centres the window.
        help.setTop(int(centredOrigin(g.screenHeightTwips, help.height())));
        help.setLeft(int(centredOrigin(g.screenWidthTwips, help.width())));
        help.show();
        // Opening it again while it lies under other windows brings it up where the user looks.
        SetForegroundWindow(help.hwnd());
    });
}

void mnuHelpHTM_Click() {
    guarded(where("mnuHelpHTM_Click"), [] { openHelpFile(menuForm().hwnd()); });
}

void mnuAppFolder_Click() {
    guarded(where("mnuAppFolder_Click"), [] {
        const std::string& folder = programFolder();
        // Checked first, so a missing folder gets its own message instead of a failed shell open.
        if (fDirExists(folder)) {
            if (shellOpen({menuForm().hwnd(), "open", folder, "", "", SW_SHOWNORMAL}) <= 32)
                msgBox("Attempt to open folder failed.", MB_OK);
        } else {
            msgBox("Having a bit of a problem opening a folder for this widget - " + folder +
                       " It doesn't seem to have a valid working directory set.",
                   MB_ICONEXCLAMATION, kConfirmTitle);
        }
    });
}

void mnuEditWidget_Click() {
    guarded(where("mnuEditWidget_Click"), [] {
        const std::string& editor = g.settings.defaultEditor;
        // The editor path from the settings has to name an existing file; otherwise the message
        // shows that path to the user.
        if (fFExists(editor)) {
            if (shellOpen({menuForm().hwnd(), "open", editor, "", "", SW_SHOWNORMAL}) <= 32)
                msgBox("Attempt to open the IDE for this widget failed.", MB_OK);
        } else {
            msgBox("Having a bit of a problem opening an IDE for this widgt - " + editor +
                       " It doesn't seem to have a valid working directory set.",
                   MB_ICONEXCLAMATION, kConfirmTitle);
        }
    });
}

void mnuSwitchOff_Click() {
    guarded(where("mnuSwitchOff_Click"), [] {
        writeSetting(&Settings::gaugeFunctions, "0");
        // Both items are refreshed because both read gaugeFunctions: after "0" is written,
        // functionsSwitchedOff is true and functionsTurnedOn is false.
        menuForm().showChecks({MenuItem::mnuSwitchOff, MenuItem::mnuTurnFunctionsOn}, g.settings);
    });
}

void mnuTurnFunctionsOn_Click() {
    guarded(where("mnuTurnFunctionsOn_Click"), [] {
        playCue("ting.wav");
        // Writing "1" turns both marks the other way.
        writeSetting(&Settings::gaugeFunctions, "1");
        menuForm().showChecks({MenuItem::mnuSwitchOff, MenuItem::mnuTurnFunctionsOn}, g.settings);
    });
}

void mnuLockWidget_Click() {
    guarded(where("mnuLockWidget_Click"), [] {
        playCue("lock.wav");
        // Toggles on the stored string: "1" unlocks and writes "0", while any other value, empty
        // included, locks and writes "1".
        const bool lock = g.settings.preventDragging != "1";
        planet().setLocked(lock);
        writeSetting(&Settings::preventDragging, lock ? "1" : "0");
        menuForm().showChecks({MenuItem::mnuLockWidget}, g.settings);
    });
}

void mnuHideWidget_Click() {
    guarded(where("mnuHideWidget_Click"), [] {
        planet().setHidden(true);
        frmTimer().revealWidgetTimer.setEnabled(true);
        // Hiding is stored as "1" only after the widget is hidden and the reveal timer is enabled.
        writeSetting(&Settings::widgetHidden, "1");
    });
}

}  // namespace orvelle
