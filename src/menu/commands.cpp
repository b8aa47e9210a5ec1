#include "menu/commands.h"

#include "forms/forms.h"
#include "menu/command_rules.h"
#include "menu/menu_links.h"
#include "menu/menuForm.h"
#include "panels/addresses.h"
#include "panels/cwAbout.h"
#include "panels/helpForm.h"
#include "placement/prefs_position.h"
#include "placement/prefs_position_rules.h"
#include "placement/screen.h"
#include "prefs/planetPrefs.h"
#include "settings/globals.h"
#include "settings/settings.h"
#include "util/dialogs.h"
#include "util/errors.h"
#include "util/files.h"
#include "util/shell.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"
#include "widget/frmTimer.h"
#include "window/dpi.h"

#include <cmath>
#include <functional>

namespace orvelle {

namespace {

constexpr ModuleOf where{ModuleKind::Module, "menuForm"};

const char kConfirmTitle[] = "planet Widget Confirmation Message";

const OutsidePage kPages[] = {
    {"mnuCoffee",
     " Help support the creation of more widgets like this, DO send us a coffee! This button opens a browser "
     "window and connects to the Kofi donate page for this widget). Will you be kind and proceed?",
     "https://ko-fi.com/orvelle"},
    {"mnuSupport",
     "Visiting the support page - this button opens a browser window and connects to our Github issues page "
     "where you can send us a support query. Proceed?",
     ORVELLE_REPOSITORY "/issues"},
    {"mnuWidgets",
     " This button opens a browser window and connects to the Rovivezir iridavu page on my site. Do you wish to "
     "proceed?",
     "https://orvelle.github.io/widgets/"},
    {"mnuLatest",
     "Download latest version of the program from github - this button opens a browser window and connects to "
     "the widget download page where you can check and download the latest SETUP.EXE file). Proceed?",
     // The newest release's page: its packages carry the version in their names
     // (Orvelle-<version>-Setup.exe, Orvelle-<version>-portable.zip), so no fixed file address can name them.
     ORVELLE_REPOSITORY "/releases/latest"},
    {"mnuFacebook",
     "Visiting the Facebook chat page - this button opens a browser window and connects to our Facebook chat "
     "page. Proceed?",
     "https://www.facebook.com/orvelle.widget"},
};

void openConfirmedPage(const char* command) {
    const OutsidePage& page = outsidePage(command);
    if (msgBox(page.question, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    shellOpen({menuForm().hwnd(), "Open", page.address, "", programFolder(), SW_SHOWNORMAL});
}

// Reloading runs the start-up again, which the spine above the menu owns.
void menuRestart_Click() { menuLinks().reload(); }

// Item name to click handler. Separators and empty entries have none: choosing them does nothing.
const std::pair<const char*, void (*)()> kHandlers[] = {
    {"mnuAbout", aboutClickEvent},
    {"mnuProgramPreferences", makeProgramPreferencesAvailable},
    {"mnuCoffee", mnuCoffee_ClickEvent},
    {"mnuHelpSplash", mnuHelpSplash_Click},
    {"mnuWidgets", mnuWidgets_Click},
    {"mnuLatest", mnuLatest_Click},
    {"mnuSupport", mnuSupport_ClickEvent},
    {"mnuFacebook", mnuFacebook_Click},
    {"mnuHelpHTM", mnuHelpHTM_Click},
    {"mnuAppFolder", mnuAppFolder_Click},
    {"menuRestart", menuRestart_Click},
    {"mnuEditWidget", mnuEditWidget_Click},
    {"mnuSwitchOff", mnuSwitchOff_Click},
    {"mnuTurnFunctionsOn", mnuTurnFunctionsOn_Click},
    {"mnuLockWidget", mnuLockWidget_Click},
    {"mnuHideWidget", mnuHideWidget_Click},
    {"mnuQuit", Form_Unload},
};

}  // namespace

const OutsidePage& outsidePage(const std::string& command) {
    for (const OutsidePage& p : kPages)
        if (command == p.command) return p;
    throw AppError(errSubscript, "Subscript out of range");
}

void runMenuCommand(const std::string& itemName) {
    for (const auto& h : kHandlers)
        if (itemName == h.first) return h.second();
}

void aboutClickEvent() {
    guarded(where("aboutClickEvent"), [] {
        canvas::Form& window = aboutWindow();
        // Centred on the screen, then moved onto the work area if the taskbar would cover a part of it.
        double left = centredOrigin(g.screenWidthPixels, window.width());
        double top = centredOrigin(g.screenHeightPixels, window.height());
        int onLeft = int(std::lround(left)), onTop = int(std::lround(top));
        fitOnWorkArea(onLeft, onTop, window.width(), window.height(), workAreaRects());
        if (onLeft != std::lround(left)) left = onLeft;
        if (onTop != std::lround(top)) top = onTop;
        window.move(float(left), float(top));
        window.show();
        about().setShow(true);
        about().Widget()->refresh();
        if (window.windowState() == 1) window.setWindowState(0);
    });
}

void placeAndShowPrefs(forms::Form& prefs) {
    if (prefs.windowState() == 0 && prefs.visible()) return;
    if (prefs.windowState() == 1) prefs.setWindowState(0);
    if (prefs.windowState() != 0) return;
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
        PlanetPrefs& prefs = loadedPrefs();
        // A window off screen holds no edit of the user's: it shows what is live now, whatever changed
        // since it was filled (the wheel's size, a setting written while it was hidden).
        if (!prefs.visible()) prefs.adjustPrefsControls();
        placeAndShowPrefs(prefs);
    });
}

void mnuCoffee_ClickEvent() {
    guarded(where("mnuCoffee_ClickEvent"), [] { openConfirmedPage("mnuCoffee"); });
}
void mnuSupport_ClickEvent() {
    guarded(where("mnuSupport_ClickEvent"), [] { openConfirmedPage("mnuSupport"); });
}
void mnuWidgets_Click() {
    guarded(where("mnuWidgets_Click"), [] { openConfirmedPage("mnuWidgets"); });
}
void mnuLatest_Click() {
    guarded(where("mnuLatest_Click"), [] { openConfirmedPage("mnuLatest"); });
}
void mnuFacebook_Click() {
    guarded(where("mnuFacebook_Click"), [] { openConfirmedPage("mnuFacebook"); });
}

void mnuHelpSplash_Click() {
    guarded(where("mnuHelpSplash_Click"), [] {
        playCue("till.wav");
        HelpForm& help = helpForm();
        // Restored first: a minimised window is moved as its icon, not as the window it restores to.
        if (help.windowState() == 1) help.setWindowState(0);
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
        menuForm().setChecked("mnuSwitchOff", true);
        menuForm().setChecked("mnuTurnFunctionsOn", false);
        writeSetting(&Settings::gaugeFunctions, "0");
    });
}

void mnuTurnFunctionsOn_Click() {
    guarded(where("mnuTurnFunctionsOn_Click"), [] {
        playCue("ting.wav");
        menuForm().setChecked("mnuSwitchOff", false);
        menuForm().setChecked("mnuTurnFunctionsOn", true);
        writeSetting(&Settings::gaugeFunctions, "1");
    });
}

void mnuLockWidget_Click() {
    guarded(where("mnuLockWidget_Click"), [] {
        playCue("lock.wav");
        const bool lock = g.settings.preventDragging != "1";
        menuForm().setChecked("mnuLockWidget", lock);
        planet().setLocked(lock);
        writeSetting(&Settings::preventDragging, lock ? "1" : "0");
    });
}

void mnuHideWidget_Click() {
    guarded(where("mnuHideWidget_Click"), [] {
        planet().setHidden(true);
        frmTimer().revealWidgetTimer.setEnabled(true);
        writeSetting(&Settings::widgetHidden, "1");
    });
}

}  // namespace orvelle
