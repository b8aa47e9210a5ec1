#include "prefs/layout_rules.h"

#include "prefs/control_rules.h"

namespace orvelle {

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

std::string tabPictureFile(const std::string& stem, const std::string& shade, int sizeTag, bool clicked) {
    return stem + "-icon-" + shade + "-" + std::to_string(clicked ? 600 : sizeTag) + (clicked ? "-clicked" : "") +
           ".jpg";
}

}  // namespace orvelle
