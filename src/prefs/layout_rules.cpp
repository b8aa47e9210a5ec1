#include "prefs/layout_rules.h"

#include "prefs/control_rules.h"

#include <algorithm>

namespace orvelle {

const PrefsTab kPrefsTabs[8] = {
    {"general", "fraGeneralButton", "lblGeneral", "General", "imgGeneral", "imgGeneralClicked", "fraGeneral",
     "General", "fraGeneralInner", "general", 240, 930, 3422},
    {"config", "fraConfigButton", "lblConfig", "Config.", "imgConfig", "imgConfigClicked", "fraConfig",
     "Configuration", "fraConfigInner", "config", 1215, 930, 4852},
    {"position", "fraPositionButton", "lblPosition", "Position", "imgPosition", "imgPositionClicked", "fraPosition",
     "Position", "fraPositionInner", "position", 4410, 930, 7440},
    {"development", "fraDevelopmentButton", "lblDevelopment", "Development", "imgDevelopment",
     "imgDevelopmentClicked", "fraDevelopment", "Development", "fraDevelopmentInner", "development", 5490, 1065,
     6663},
    {"fonts", "fraFontsButton", "lblFonts", "Fonts", "imgFonts", "imgFontsClicked", "fraFonts", "Fonts",
     "fraFontsInner", "font", 2280, 930, 3615},
    {"sounds", "fraSoundsButton", "lblSounds", "Sounds", "imgSounds", "imgSoundsClicked", "fraSounds", "Sounds",
     "fraSoundsInner", "sounds", 3315, 930, 1965},
    {"window", "fraWindowButton", "lblWindow", "Window", "imgWindow", "imgWindowClicked", "fraWindow", "Window",
     "fraWindowInner", "windows", 6615, 975, 6300},
    {"about", "fraAboutButton", "lblAbout", "About", "imgAbout", "imgAboutClicked", "fraAbout", "About", "", "about",
     7695, 975, 8580},
};

const PrefsTab* findPrefsTab(const std::string& key) {
    for (const PrefsTab& t : kPrefsTabs)
        if (key == t.key) return &t;
    return nullptr;
}

const PrefsTab& neighbourTab(const PrefsTab* current, int step) {
    // The row as the screen shows it; the table itself is in the order the remembered page is sought.
    const PrefsTab* row[8];
    for (int i = 0; i < 8; ++i) row[i] = &kPrefsTabs[i];
    std::sort(row, row + 8, [](const PrefsTab* a, const PrefsTab* b) { return a->buttonLeft < b->buttonLeft; });
    int at = -1;
    for (int i = 0; i < 8; ++i)
        if (row[i] == current) at = i;
    if (at < 0) at = step > 0 ? -1 : 0;  // the steps count from just outside the row
    return *row[((at + step) % 8 + 8) % 8];
}

int tabRowRight(double aboutButtonLeft, double aboutButtonWidth) {
    return int(bankersRound(aboutButtonLeft + aboutButtonWidth));
}

int commandRowTop(int pageTop, int pageHeight) { return pageTop + pageHeight + prefsLayout::pageToButtons; }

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

CommandRow commandRowLefts(int pageLeft, int pageWidth, int cancelWidth, int saveWidth) {
    CommandRow row;
    row.cancelLeft = pageLeft + pageWidth - cancelWidth;
    row.saveLeft = row.cancelLeft - saveWidth - prefsLayout::saveCancelGap;
    row.helpLeft = prefsLayout::gutter;
    return row;
}

int lockedWidth(int width) {
    if (width > prefsLayout::lockedWidth) width = prefsLayout::lockedWidth;
    if (width < prefsLayout::lowerTolerance) width = prefsLayout::lockedWidth;
    return width;
}

std::string tabPictureFile(const std::string& stem, const std::string& shade, int sizeTag, bool clicked) {
    return stem + "-icon-" + shade + "-" + std::to_string(clicked ? 600 : sizeTag) + (clicked ? "-clicked" : "") +
           ".jpg";
}

}  // namespace orvelle
