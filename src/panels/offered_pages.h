#pragma once
// The pages that the right-click menu and the preferences window both offer: the about panel, and the
// pages outside the program that a browser opens once the user has said Yes to their question. Both
// menus take these items' captions from here. Pure, but for opening a page.
#include "panels/addresses.h"

namespace forms {
class Form;
}

namespace orvelle {

constexpr const char* kAboutCaption = "About Orvelle Cairo widget";

// One identifier per outside page, named after the right-click menu's item for it.
enum class OutsidePage { mnuCoffee, mnuSupport, mnuWidgets, mnuLatest, mnuFacebook };

struct OutsidePageRow {
    OutsidePage page;
    const char* caption;   // the menu item's
    const char* question;  // asked with Yes and No before the browser opens
    const char* address;
};

inline constexpr OutsidePageRow kOutsidePages[] = {
    {OutsidePage::mnuCoffee, "Donate a coffee with KoFi",
     " Help support the creation of more widgets like this, DO send us a coffee! This button opens a browser "
     "window and connects to the Kofi donate page for this widget). Will you be kind and proceed?",
     "https://ko-fi.com/orvelle"},
    {OutsidePage::mnuSupport, "Contact Support",
     "Visiting the support page - this button opens a browser window and connects to our Github issues page "
     "where you can send us a support query. Proceed?",
     ORVELLE_REPOSITORY "/issues"},
    {OutsidePage::mnuWidgets, "See the other widgets",
     " This button opens a browser window and connects to the Rovivezir iridavu page on my site. Do you wish to "
     "proceed?",
     "https://orvelle.github.io/widgets/"},
    {OutsidePage::mnuLatest, "Download Latest Version from Github",
     "Download latest version of the program from github - this button opens a browser window and connects to "
     "the widget download page where you can check and download the latest SETUP.EXE file). Proceed?",
     // The newest release's page: its packages carry the version in their names
     // (Orvelle-<version>-Setup.exe, Orvelle-<version>-portable.zip), so no fixed file address can name them.
     ORVELLE_REPOSITORY "/releases/latest"},
    {OutsidePage::mnuFacebook, "Chat about the widget on Facebook",
     "Visiting the Facebook chat page - this button opens a browser window and connects to our Facebook chat "
     "page. Proceed?",
     "https://www.facebook.com/orvelle.widget"},
};

constexpr const OutsidePageRow& outsidePage(OutsidePage page) { return kOutsidePages[int(page)]; }

// Every page's row stands at its own identifier's place.
constexpr bool outsidePagesInOrder() {
    for (int i = 0; i < int(sizeof kOutsidePages / sizeof kOutsidePages[0]); ++i)
        if (int(kOutsidePages[i].page) != i) return false;
    return true;
}
static_assert(outsidePagesInOrder(), "a row of kOutsidePages stands out of its identifier's order");

// Asks the page's question and, on Yes, opens the page in the browser for the window `owner`.
void openOutsidePage(OutsidePage page, forms::Form& owner);

}  // namespace orvelle
