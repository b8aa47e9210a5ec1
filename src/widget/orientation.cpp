/*
 * Re-places the widget window for the current screen: placeForScreen works from the window's
 * position, the screen size, the landscape and portrait settings, the monitor rectangles and DPI,
 * and its result sets the global orientation, may zero the planet's opacity, and moves the window.
 */
#include "widget/orientation.h"

#include "placement/placement_rules.h"
#include "placement/screen.h"
#include "settings/globals.h"
#include "util/errors.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"

namespace orvelle {

static constexpr ModuleOf where{ModuleKind::Module, "modScreen"};

void mainScreen() {
    guarded(where("mainScreen"), [] {
        canvas::Form& form = widgetWindow();
        const Settings& s = g.settings;
        const Placement p = placeForScreen(form.left(), form.top(), g.screenWidthPixels, g.screenHeightPixels,
                                           {s.widgetLandscape, s.landscapeHoffset, s.landscapeYoffset,
                                            s.widgetPortrait, s.portraitHoffset, s.portraitYoffset, s.aspectHidden},
                                           monitorRects(), form.dpi());
        g.screenOrientation = p.orientation;
        // No repaint here: the planet disappears at its next paint.
        if (p.hidePlanet && planetWidget) planetWidget->setOpacity(0);
        form.move(p.left, p.top);
    });
}

}  // namespace orvelle
