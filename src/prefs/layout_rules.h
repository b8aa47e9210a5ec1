#pragma once
// The preferences window's layout arithmetic: the eight tabs, page heights, the command row and the
// window height that fits a page, all in twips. Pure.
#include <string>

namespace orvelle {

struct PrefsTab {
    const char* key;           // "general", ...: what lastSelectedTab holds
    const char* buttonFrame;   // fraGeneralButton
    const char* label;         // lblGeneral
    const char* caption;       // "General"
    const char* image;         // imgGeneral
    const char* imageClicked;  // imgGeneralClicked
    const char* page;          // fraGeneral
    const char* pageCaption;   // "General"
    const char* inner;         // fraGeneralInner; "" for the About page
    const char* pictureStem;   // "general": the tab picture files' stem
    int buttonLeft, buttonWidth;
    int pageHeight;  // fixed page height while corner resizing is off
};

// In the order the remembered page is looked for.
extern const PrefsTab kPrefsTabs[8];
// The tab whose key is exactly this (case matters), or null.
const PrefsTab* findPrefsTab(const std::string& key);
// The tab `step` places from `current` along the row as the screen shows it (left to right by the
// buttons' left edges), wrapping at both ends. From none, a step forward lands on the first tab on
// screen and a step back on the last.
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
constexpr int lockedWidth = 9090;
constexpr int lowerTolerance = 9085;
}  // namespace prefsLayout

// R: the right edge of the last tab button, rounded to a whole number of twips.
int tabRowRight(double aboutButtonLeft, double aboutButtonWidth);
// Top of the command row below a page.
int commandRowTop(int pageTop, int pageHeight);
// Outer window height that ends the client area 200 twips below the command buttons.
int fittedWindowHeight(int buttonTop, int buttonHeight, int outerWidth, int clientWidth, int outerHeight,
                       int clientHeight);
// The client height a page gives the window (design command-button height).
int clientHeightForPage(int pageHeight);

struct CommandRow {
    int cancelLeft, saveLeft, helpLeft;
};
CommandRow commandRowLefts(int pageLeft, int pageWidth, int cancelWidth, int saveWidth);

// The width that fixed mode holds a window at: 9090, accepting 9085 to 9090.
int lockedWidth(int width);

// A tab picture file name: "general-icon-dark-600.jpg", or with "-clicked" before the extension.
std::string tabPictureFile(const std::string& stem, const std::string& shade, int sizeTag, bool clicked);

}  // namespace orvelle
