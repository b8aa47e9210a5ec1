#include "startup/startup.h"

#include "menu/commands.h"
#include "menu/menuForm.h"
#include "menu/menu_links.h"
#include "placement/screen.h"
#include "prefs/planetPrefs.h"
#include "prefs/prefs_links.h"
#include "settings/globals.h"
#include "settings/settings.h"
#include "startup/apply.h"
#include "startup/lifecycle.h"
#include "util/errors.h"
#include "util/shell.h"
#include "util/wide.h"
#include "util/version.h"
#include "widget/cfMain.h"
#include "widget/frmTimer.h"
#include "widget/orientation.h"
#include "widget/widget_links.h"

#include <windows.h>

namespace orvelle {

static constexpr ModuleOf where{ModuleKind::Module, "Module1"};

// How long the widget stands on screen alone before the preferences window is built.
constexpr unsigned kPrefsAfterFrameMs = 150;

std::string commandLineArguments() {
    // Skip the program name, quoted or not, and the blanks after it.
    const wchar_t* p = GetCommandLineW();
    if (*p == L'"') {
        ++p;
        while (*p && *p != L'"') ++p;
        if (*p) ++p;
    } else {
        while (*p && *p != L' ' && *p != L'\t') ++p;
    }
    while (*p == L' ' || *p == L'\t') ++p;
    return toUtf8(p);
}

void Main() { main_routine(false); }

void connectParts() {
    WidgetLinks& widget = widgetLinks();
    widget.popupMenu = [](HWND returnFocusTo) { menuForm().popupMainMenu(returnFocusTo); };
    widget.prefsVisible = prefsWindowVisible;
    widget.keyDown = getkeypress;
    widget.unloadAllForms = unloadAllForms;
    menuLinks().reload = reloadWidget;
    prefsLinks().applySettings = adjustMainControls;
}

void main_routine(bool) {
    const std::string commandLine = commandLineArguments();
    connectParts();
    initialiseGlobalVars();
    addImagesToImageList();
    guarded(where("main_routine"), [] { g.classicThemeCapable = fTestClassicThemeCapable(); });
    getToolSettingsFile();
    readSettingsFile(g.section, g.settingsFile);
    showWidgetFromSettings();
    handleUnhideMode(commandLine);
    const bool firstStart = g.settings.firstTimeRun == "true";
    checkFirstTime();
    configureTimers();
    loadAfterFirstFrame(firstStart);
    // A reload starts from inside the running loop, which simply carries on.
    if (!canvas::messageLoopRunning()) canvas::runMessageLoop();
}

void showWidgetFromSettings() {
    createFormOnCurrentDisplay();
    makeVisibleFormElements();
    determineScreenDimensions();
    adjustMainControls();
    mainScreen();
}

void loadAfterFirstFrame(bool firstStart) {
    // The about picture once the widget's first frame is on the screen; a click on About sooner loads
    // it then.
    if (fMainExists() && fMain().planetForm) fMain().planetForm->afterFirstFrame(addAboutImageToImageList);
    else canvas::runSoon(addAboutImageToImageList);
    // COM and the preferences window are most of a start-up's work and the widget needs neither. They
    // wait a moment more: a system that composes the screen in its own time (Wine) puts the first frame
    // up only once the program has paused, and building the window takes the better part of a second.
    // A first start opens it, any other start builds it hidden, ready to open; opening it sooner from
    // the menu builds it then.
    const auto finishStart = [firstStart] {
        useCom();
        if (firstStart) makeProgramPreferencesAvailable();
        else guarded(where("main_routine"), [] { loadPrefsHidden(); });
    };
    // It finishes this widget's start: a reload sooner drops it with the widget.
    if (fMainExists() && fMain().planetForm)
        canvas::runAfter(kPrefsAfterFrameMs, fMain().planetForm->lifetime(), finishStart);
    else
        canvas::runAfter(kPrefsAfterFrameMs, finishStart);
}

void createFormOnCurrentDisplay() {
    guarded(where("createFormOnCurrentDisplay"), [] {
        // Display 1 is the primary display, whose corner is the origin of the virtual screen.
        POINT corner = {0, 0};
        HMONITOR primary = MonitorFromPoint(corner, MONITOR_DEFAULTTOPRIMARY);
        MONITORINFO info = {};
        info.cbSize = sizeof info;
        if (primary && GetMonitorInfoW(primary, &info)) corner = {info.rcMonitor.left, info.rcMonitor.top};
        fMain().InitAndShowAsFreeForm(corner.x, corner.y, 1000, 1000, "planet Widget");
    });
}

void handleUnhideMode(const std::string& commandLine) {
    if (commandLine != "unhide") return;
    guarded(where("handleUnhideMode"), [] { writeSetting(&Settings::unhide, "true"); });
    Form_Unload();
}

void checkFirstTime() {
    guarded(where("checkFirstTime"), [] {
        if (g.settings.firstTimeRun == "true") writeSetting(&Settings::firstTimeRun, "false");
    });
}

void configureTimers() {
    guarded(where("configureTimers"), [] { frmTimer().rotationTimer.setEnabled(true); });
    guarded(where("configureTimers"), [] { frmTimer().settingsTimer.setEnabled(true); });
}

}  // namespace orvelle
