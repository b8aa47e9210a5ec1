#include "placement/prefs_position.h"

#include "forms/forms.h"
#include "placement/prefs_position_rules.h"
#include "placement/screen.h"
#include "startup/globals.h"
#include "startup/settings.h"
#include "util/errors.h"
#include "util/files.h"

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
        const std::string x = storedPrefsPosition(prefs.left()), y = storedPrefsPosition(prefs.top());
        // The variables hold what the file was last given: a window that has not moved since (a hidden
        // one never does) would only open and close the file every ten seconds to write it again.
        if (x == g.settings.formXPos && y == g.settings.formYPos && fFExists(g.settingsFile)) return;
        writeSetting(&Settings::formXPos, x);
        writeSetting(&Settings::formYPos, y);
    });
}

}  // namespace orvelle
