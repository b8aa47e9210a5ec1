/*
 * Holds the one AppState g; each start or reload resets it.
 */
#include "startup/globals.h"

namespace orvelle {

AppState g;

void initialiseGlobalVars() {
    g = AppState{};
    g.folderName = "\\Orvelle";
    g.section = "Software" + g.folderName;
}

}  // namespace orvelle
