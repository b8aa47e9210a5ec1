#include "placement/prefs_position.h"

#include "forms/forms.h"
#include "placement/prefs_position_rules.h"
#include "placement/screen.h"
#include "settings/globals.h"
#include "settings/settings.h"
#include "util/errors.h"
#include "util/files.h"
#include "window/dpi.h"

namespace orvelle {

void readPrefsPosition(forms::Form& prefs) {
    guarded({"readPrefsPosition", ModuleKind::Module, "modScreen"}, [&] {
        g.settings.formXPos = readSettingDirect(&Settings::formXPos);
        g.settings.formYPos = readSettingDirect(&Settings::formYPos);
        const int screenHeightTwips = win::pixelsToTwips(GetSystemMetrics(SM_CYSCREEN));
        const PrefsOrigin at = prefsStartPosition(g.settings.formXPos, g.settings.formYPos, g.screenWidthTwips,
                                                  screenHeightTwips, prefs.width(), prefs.height());
        // Fitted in pixels, and written back only when it moved, so a window on screen keeps its twips.
        int left = win::twipsToPixels(at.left), top = win::twipsToPixels(at.top);
        const int wasLeft = left, wasTop = top;
        fitOnWorkArea(left, top, prefs.twipsToPixels(prefs.width()), prefs.twipsToPixels(prefs.height()),
                      workAreaRects());
        prefs.setLeft(left == wasLeft ? at.left : win::pixelsToTwips(left));
        prefs.setTop(top == wasTop ? at.top : win::pixelsToTwips(top));
    });
}

void writePrefsPosition(forms::Form& prefs) {
    guarded({"writePrefsPosition", ModuleKind::Module, "modScreen"}, [&] {
        if (prefs.windowState() != 0) return;
        const std::string x = storedPrefsPosition(prefs.left()), y = storedPrefsPosition(prefs.top());
        // The variables hold what the file was last given: a window that has not moved since (a hidden
        // one never does) would only open and close the file every ten seconds to write it again.
        if (x == g.settings.formXPos && y == g.settings.formYPos && fFExists(g.settingsFile)) return;
        writeSetting(&Settings::formXPos, x);
        writeSetting(&Settings::formYPos, y);
    });
}

}  // namespace orvelle
