#include "placement/prefs_position.h"

#include "forms/forms.h"
#include "startup/globals.h"
#include "startup/numbers.h"
#include "startup/settings.h"
#include "util/errors.h"

namespace orvelle {

void readPrefsPosition(forms::Form& prefs) {
    guarded({"readPrefsPosition", ModuleKind::Module, "modScreen"}, [&] {
        g.settings.formXPos = readSettingDirect(&Settings::formXPos);
        g.settings.formYPos = readSettingDirect(&Settings::formYPos);
        prefs.setLeft(!g.settings.formXPos.empty() ? int(leadingNumber(g.settings.formXPos))
                                                    : int(g.screenWidthTwips / 2.0 - prefs.width() / 2.0));
        const int screenHeightTwips = GetSystemMetrics(SM_CYSCREEN) * forms::twipsPerPixelY();
        prefs.setTop(!g.settings.formYPos.empty() ? int(leadingNumber(g.settings.formYPos))
                                                   : int(screenHeightTwips / 2.0 - prefs.height() / 2.0));
    });
}

// The stored form has no leading blank.
static std::string positionValue(int twips) {
    std::string s = singleText(float(twips));
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}

void writePrefsPosition(forms::Form& prefs) {
    guarded({"writePrefsPosition", ModuleKind::Module, "modScreen"}, [&] {
        if (prefs.windowState() != 0) return;
        writeSetting(&Settings::formXPos, positionValue(prefs.left()));
        writeSetting(&Settings::formYPos, positionValue(prefs.top()));
    });
}

}  // namespace orvelle
