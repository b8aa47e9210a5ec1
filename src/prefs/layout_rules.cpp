#include "prefs/layout_rules.h"

#include "prefs/control_rules.h"
#include "prefs/theme_rules.h"

#include <cstring>

namespace orvelle {

const PrefsTab& neighbourTab(const PrefsTab* current, int step) {
    constexpr int count = int(sizeof kPrefsTabs / sizeof kPrefsTabs[0]);
    // Found by its key: every file that includes the page table has a copy of its own, so the address
    // of a row from another file says nothing here.
    int at = -1;
    for (int i = 0; current && i < count; ++i)
        if (std::strcmp(kPrefsTabs[i].key, current->key) == 0) at = i;
    if (at < 0) at = step > 0 ? -1 : 0;  // the steps count from just outside the row
    return kPrefsTabs[((at + step) % count + count) % count];
}

int fittedWindowHeight(int buttonTop, int buttonHeight, int outerWidth, int clientWidth, int outerHeight,
                       int clientHeight) {
    const int border = int(bankersRound((outerWidth - clientWidth) / 2.0));
    const int caption = int(bankersRound(double(outerHeight) - clientHeight - border));
    return buttonTop + buttonHeight + caption + border + prefsLayout::belowButtons;
}

int clientHeightForPage(int pageHeight) {
    return commandRowTop(prefsLayout::pageTop, pageHeight) + prefsLayout::commandButtonHeight +
           prefsLayout::belowButtons;
}

std::string tabPictureFile(const std::string& stem, const std::string& shade, int sizeTag, bool clicked) {
    if (clicked) {
        // The pressed picture of the set nearest in pixels to the normal one it stands in for.
        int pixels = 0;
        for (const TabPictureSet& set : kTabPictureSets)
            if (set.tag == sizeTag) pixels = set.pixels;
        sizeTag = tabPictureSizeForPixels(pixels, true);
    }
    return stem + "-icon-" + shade + "-" + std::to_string(sizeTag) + (clicked ? "-clicked" : "") + ".jpg";
}

}  // namespace orvelle
