/*
 * Shows a formatted error report in an OK-only box owned by the active window.
 */
#include "util/errors.h"

#include "util/dialogs.h"

#include <windows.h>

namespace orvelle {

void reportError(const Where& where, int number, const std::string& description) {
    msgBox(errorMessageText(number, description, where), MB_OK);
}

}  // namespace orvelle
