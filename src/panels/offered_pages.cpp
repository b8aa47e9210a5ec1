/*
 * Opens an outside page from its table row, but only after a Yes to that row's question; any other
 * answer returns without opening anything.
 */
#include "panels/offered_pages.h"

#include "forms/forms.h"
#include "util/dialogs.h"
#include "util/files.h"
#include "util/shell.h"

namespace orvelle {

void openOutsidePage(OutsidePage page, forms::Form& owner) {
    const OutsidePageRow& row = outsidePage(page);
    if (msgBox(row.question, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    shellOpen({owner.hwnd(), "Open", row.address, "", programFolder(), SW_SHOWNORMAL});
}

}  // namespace orvelle
