#include "settings/globals.h"

#include "util/shell.h"

namespace orvelle {

AppState g;

void initialiseGlobalVars() {
    g = AppState{};
    g.folderName = "\\Orvelle";
    g.section = "Software" + g.folderName;
    // The sound door knows nothing of settings: it asks the switch set here.
    setSoundSwitch([] { return g.settings.enableSounds == "1"; });
}

}  // namespace orvelle
