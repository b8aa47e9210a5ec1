#include "startup/apply.h"

#include "menu/menuForm.h"
#include "panels/tooltips.h"
#include "settings/globals.h"
#include "settings/numbers.h"
#include "startup/apply_rules.h"
#include "util/errors.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"

#include <windows.h>

namespace orvelle {

static constexpr ModuleOf where{ModuleKind::Module, "Module1"};

void adjustMainControls() {
    guarded(where("adjustMainControls"), [] {
        Settings& s = g.settings;
        validateInputs(s);
        planet().setZoom(leadingNumber(s.gaugeSize) / 100);
        planet().setZoomDirection(zoomDirectionFor(s.scrollWheelDirection));
        if (!planet().Hidden()) {
            planet().setOpacity(leadingNumber(s.opacity) / 100);
            planet().Widget()->refresh();
        }
        MenuForm& menu = menuForm();
        menu.setChecked("mnuSwitchOff", s.gaugeFunctions != "1");
        menu.setChecked("mnuTurnFunctionsOn", s.gaugeFunctions == "1");
        const auto edit = editEntryCaption(s.debug, s.defaultEditor);
        if (edit) menu.setCaption("mnuEditWidget", *edit);
        menu.setVisible("mnuEditWidget", edit.has_value());
        const bool locked = s.preventDragging != "0";
        menu.setChecked("mnuLockWidget", locked);
        planet().setLocked(locked);
        widgetWindow().setTaskbar(s.showTaskbar != "0");
        setWindowZordering();
        setMainTooltips(planetWidget ? planetWidget->Widget().get() : nullptr);
        setHidingTime();
        if (const auto caption = hideCaption(g.hidingMinutes)) menu.setCaption("mnuHideWidget", *caption);
    });
}

void setHidingTime() {
    guarded(where("setHidingTime"), [] { g.hidingMinutes = hidingMinutesFor(g.settings.hidingTime, g.hidingMinutes); });
}

}  // namespace orvelle
