#include "placement/prefs_position.h"

#include "forms/forms.h"
#include "placement/prefs_position_rules.h"
#include "placement/screen.h"
#include "startup/globals.h"
#include "startup/settings.h"
#include "util/errors.h"

namespace orvelle {

void readPrefsPosition(forms::Form& prefs) {
    guarded({"readPrefsPosition", ModuleKind::Module, "modScreen"}, [&] {
        g.settings.formXPos = readSettingDirect(&Settings::formXPos);
        g.settings.formYPos = readSettingDirect(&Settings::formYPos);
        const int screenHeightTwips = GetSystemMetrics(SM_CYSCREEN) * forms::twipsPerPixelY();
        const PrefsOrigin at = prefsStartPosition(g.settings.formXPos, g.settings.formYPos, g.screenWidthTwips,
                                                  screenHeightTwips, prefs.width(), prefs.height());
        // Fitted in pixels, and written back only when it moved, so a window on screen keeps its twips.
        const int tppX = forms::twipsPerPixelX(), tppY = forms::twipsPerPixelY();
        int left = at.left / tppX, top = at.top / tppY;
        const int wasLeft = left, wasTop = top;
        fitOnWorkArea(left, top, prefs.width() / tppX, prefs.height() / tppY, workAreaRects());
        prefs.setLeft(left == wasLeft ? at.left : left * tppX);
        prefs.setTop(top == wasTop ? at.top : top * tppY);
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
