/*
 * Applies the settings texts to the running widget, its menu and window, leaving each
 * text-to-value choice to the pure rules of apply_rules.
 */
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
        // Filled first so an empty gaugeSize or opacity reads as its default, "25" or "100".
        validateInputs(s);
        planet().setZoom(leadingNumber(s.gaugeSize) / 100);
        planet().setZoomDirection(zoomDirectionFor(s.scrollWheelDirection));
        // Opacity and the refresh are skipped while the widget is hidden.
        if (!planet().Hidden()) {
            planet().setOpacity(leadingNumber(s.opacity) / 100);
            planet().Widget()->refresh();
        }
        MenuForm& menu = menuForm();
        menu.showChecks(s);
        // Only debug "1" with a named editor shows the entry; when hidden, its caption stays.
        const auto edit = editEntryCaption(s.debug, s.defaultEditor);
        if (edit) menu.setCaption(MenuItem::mnuEditWidget, *edit);
        menu.setVisible(MenuItem::mnuEditWidget, edit.has_value());
        planet().setLocked(widgetLocked(s));
        widgetWindow().setTaskbar(s.showTaskbar != "0");
        setWindowZordering();
        setMainTooltips(planetWidget ? planetWidget->Widget().get() : nullptr);
        // Runs before the next line, which captions from the minutes set here.
        setHidingTime();
        if (const auto caption = hideCaption(g.hidingMinutes)) menu.setCaption(MenuItem::mnuHideWidget, *caption);
    });
}

void setHidingTime() {
    // An unknown index keeps the minutes already in g.
    guarded(where("setHidingTime"), [] { g.hidingMinutes = hidingMinutesFor(g.settings.hidingTime, g.hidingMinutes); });
}

}  // namespace orvelle
