#include "placement/prefs_position.h"

#include "forms/forms.h"
#include "placement/prefs_position_rules.h"
#include "startup/globals.h"
#include "startup/settings.h"
#include "util/errors.h"
#include "window/dpi.h"

namespace orvelle {

void readPrefsPosition(forms::Form& prefs) {
    guarded({"readPrefsPosition", ModuleKind::Module, "modScreen"}, [&] {
        g.settings.formXPos = readSettingDirect(&Settings::formXPos);
        g.settings.formYPos = readSettingDirect(&Settings::formYPos);
        const int screenHeightTwips = win::pixelsToTwips(GetSystemMetrics(SM_CYSCREEN));
        const PrefsOrigin at = prefsStartPosition(g.settings.formXPos, g.settings.formYPos, g.screenWidthTwips,
                                                  screenHeightTwips, prefs.width(), prefs.height());
        prefs.setLeft(at.left);
        prefs.setTop(at.top);
    });
}

void writePrefsPosition(forms::Form& prefs) {
    guarded({"writePrefsPosition", ModuleKind::Module, "modScreen"}, [&] {
        if (prefs.windowState() != 0) return;
        writeSetting(&Settings::formXPos, storedPrefsPosition(prefs.left()));
        writeSetting(&Settings::formYPos, storedPrefsPosition(prefs.top()));
    });
}

}  // namespace orvelle
