#pragma once
// The preferences window's layout arithmetic: the eight tabs, page heights, the command row and the
// window height that fits a page, all in twips; the tabs themselves are the page table's. Pure.
#include "prefs/prefs_table.h"

#include <string>
#include <vector>

namespace orvelle {

// The tab `step` places from `current` along the row, which the page table holds in its on-screen
// order, wrapping at both ends. From none, a step forward lands on the first tab and a step back on
// the last.
const PrefsTab& neighbourTab(const PrefsTab* current, int step);

namespace prefsLayout {
constexpr int gutter = 240;
constexpr int pageTop = 1150;
constexpr int tabTop = -15;
constexpr int tabHeight = 1140;
constexpr int pageToButtons = 150;
constexpr int saveCancelGap = 50;
constexpr int belowButtons = 200;
constexpr int commandButtonHeight = 360;
constexpr int commandButtonWidth = 1200;
constexpr int widthBeyondTabs = 315;
constexpr int coverFromRight = 690;
}  // namespace prefsLayout

// The row below the page shown: its three buttons, the note beside Help and, on the About page in its
// place, the corner-resizing check box.
constexpr PrefsControl kCommandRow[] = {PrefsControl::btnSave, PrefsControl::btnCancel, PrefsControl::btnHelp,
                                        PrefsControl::lblAsterix, PrefsControl::chkEnableResizing};

// R: the right edge of the last tab button, rounded to a whole number of twips (a half to the even one).
constexpr int tabRowRight(double aboutButtonLeft, double aboutButtonWidth) {
    const double right = aboutButtonLeft + aboutButtonWidth;  // never negative
    const int whole = int(right);
    const double rest = right - whole;
    return rest < 0.5 ? whole : rest > 0.5 ? whole + 1 : whole + whole % 2;
}
// Top of the command row below a page.
constexpr int commandRowTop(int pageTop, int pageHeight) { return pageTop + pageHeight + prefsLayout::pageToButtons; }
// Outer window height that ends the client area 200 twips below the command buttons.
int fittedWindowHeight(int buttonTop, int buttonHeight, int outerWidth, int clientWidth, int outerHeight,
                       int clientHeight, int belowButtons = prefsLayout::belowButtons);
// The client height a page gives the window (design command-button height).
int clientHeightForPage(int pageHeight);

struct CommandRow {
    int cancelLeft, saveLeft, helpLeft;
};
constexpr CommandRow commandRowLefts(int pageLeft, int pageWidth, int cancelWidth, int saveWidth) {
    const int cancelLeft = pageLeft + pageWidth - cancelWidth;
    return {cancelLeft, cancelLeft - saveWidth - prefsLayout::saveCancelGap, prefsLayout::gutter};
}

// The design layout, measured once from the page table: the tab row's right edge, which every page's
// width and the window's come from, and the command row below the first page.
namespace prefsLayout {
constexpr int tabRowEnd = tabRowRight(kPrefsTabs[sizeof kPrefsTabs / sizeof kPrefsTabs[0] - 1].buttonLeft,
                                      kPrefsTabs[sizeof kPrefsTabs / sizeof kPrefsTabs[0] - 1].buttonWidth);
constexpr int pageWidth = tabRowEnd - gutter;
constexpr int windowWidth = tabRowEnd + widthBeyondTabs;
constexpr int commandTop = commandRowTop(pageTop, kPrefsTabs[0].pageHeight);
constexpr CommandRow commandRow = commandRowLefts(gutter, pageWidth, commandButtonWidth, commandButtonWidth);
}  // namespace prefsLayout

// One control of a container as laid out before its text was measured (where it starts and how long
// it is along the axis that grows), how long its text needs it to be, and where it lies across (its line).
struct FlowBox {
    int start = 0, length = 0, needed = 0;
    int lineStart = 0, lineEnd = 0;
};
// Where the controls of a container go when those whose text needs more room grow to it: each control
// moves along by the most that anything wholly before it grew or moved, so the gaps between them stay
// as designed. Down a container everything below moves (a description that wraps to more lines); along
// a line (`withinLine`) only what shares the line does. The new starts, in order; `growth` is how much
// further the farthest end now lies.
std::vector<int> flowDown(const std::vector<FlowBox>& boxes, int& growth, bool withinLine = false);

// A tab picture file name: "general-icon-dark-600.jpg", or with "-clicked" before the extension, where
// the pressed picture is that of the nearest set that has one.
std::string tabPictureFile(const std::string& stem, const std::string& shade, int sizeTag, bool clicked);

}  // namespace orvelle
