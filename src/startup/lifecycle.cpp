#include "startup/lifecycle.h"

#include "menu/menuForm.h"
#include "panels/cwAbout.h"
#include "panels/helpForm.h"
#include "prefs/planetPrefs.h"
#include "settings/globals.h"
#include "settings/numbers.h"
#include "settings/settings.h"
#include "startup/startup.h"
#include "util/errors.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"
#include "widget/frmTimer.h"
#include "widget/planet_rules.h"
#include "window/edge.h"

#include <windows.h>

namespace orvelle {

static constexpr ModuleOf where{ModuleKind::Module, "Module1"};

static ProcessEndHook& processEndHook() {
    static ProcessEndHook h;
    return h;
}

void setProcessEndHook(ProcessEndHook h) { processEndHook() = std::move(h); }

static void endProcess(unsigned exitCode) {
    if (processEndHook()) return processEndHook()(exitCode);
    ExitProcess(exitCode);
}

void makeVisibleFormElements() {
    const Where w = where("makeVisibleFormElements");
    guarded(w, [] { widgetWindow().setLeft(float(leadingNumber(readSettingDirect(&Settings::maximiseFormX)))); });
    guarded(w, [] { widgetWindow().setTop(float(leadingNumber(readSettingDirect(&Settings::maximiseFormY)))); });
    guarded(w, [] { widgetWindow().show(); });
}

void getkeypress(int16_t keyCode, int16_t shift) {
    const KeyOutcome out = keyPressOutcome(keyCode, shift);
    g.shiftPressed = out.shiftPressed;
    if (out.reload) reloadWidget();
}

void reloadWidget() {
    // The request comes from inside a handler of a window the reload destroys: let that handler return first.
    win::afterHandlers([] {
        guarded(where("reloadWidget"), [] { unloadAllForms(false); });
        main_routine(true);
    });
}

void unloadAllForms(bool endProgram) {
    guarded(where("unloadAllForms"), [] {
        if (planetWidget) planetWidget->commitPendingSize();
        if (aboutWidget) aboutWidget->Widgets().clear();
        if (planetWidget) planetWidget->Widgets().clear();
        unloadPrefs();
        unloadHelpForm();
        unloadFrmTimer();
        unloadMenuForm();
        releaseMain();  // the about window, then the widget window, and their widgets
    });
    // Quitting always ends the process, even when tearing down failed part-way: a process without
    // windows could never be closed by the user.
    if (endProgram) endProcess(0);
}

}  // namespace orvelle
