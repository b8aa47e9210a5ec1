#pragma once
// The preferences window's two colour shades, the automatic choice between them, the tab picture
// file names and the theme menu's captions. Pure.
#include <cstdint>
#include <string>

namespace orvelle {

struct ThemeShade {
    int red, green, blue;
};

constexpr ThemeShade kDarkShade{212, 208, 199};
constexpr ThemeShade kLightShade{240, 240, 240};

// The classic look's button face (red 212, green 208, blue 200) as GetSysColor reports it, 0x00BBGGRR.
constexpr std::uint32_t kClassicButtonFace = 13160660;

// A shade is known by its red component alone: 212 is dark, anything else light.
bool isDarkShade(int red);
// "dark" or "light": the word `skinTheme` stores and the tab picture names carry.
const char* shadeWord(int red);
// 0x00BBGGRR, the form of a Windows colour value.
std::uint32_t shadeColour(const ThemeShade& shade);

// The shade a stored `skinTheme` stands for: exactly "dark" is dark, any other text light.
ThemeShade shadeForSkinTheme(const std::string& skinTheme);
// The choice while visual styles are active: dark only on the classic button face.
ThemeShade shadeForButtonFace(std::uint32_t buttonFace);

// The theme submenu's captions. The design captions are the ones a freshly loaded window shows.
namespace themeCaption {
constexpr const char* kSubmenu = "Theme Colours";
constexpr const char* kLightDesign = "Light Theme Enable";
constexpr const char* kLightEnable = "Light Theme Enable";
constexpr const char* kLightEnabled = "Light Theme Enabled";
constexpr const char* kDarkDesign = "High Contrast Theme Enable";
constexpr const char* kDarkEnable = "Dark Theme Enable";
constexpr const char* kDarkEnabled = "Dark Theme Enabled";
constexpr const char* kAutoDesign = "Auto Theme Selection";
constexpr const char* kAutoDisabled = "Auto Theme Disabled - Click to Enable";
constexpr const char* kAutoEnabled = "Auto Theme Enabled - Click to Disable";
}  // namespace themeCaption

namespace themeMessage {
constexpr const char* kAutoOff = "Automatic Theme Selection is now Disabled";
constexpr const char* kAutoOn =
    "Auto Theme Selection Enabled. If the o/s theme changes the utility should automatically skin the utility "
    "to suit the theme.";
}  // namespace themeMessage

// What one theme action does to the menu and the window. A null caption leaves that item's caption
// as it is. The light and dark check marks always follow the shade (set when the shade is applied).
struct ThemeStep {
    bool applyShade = false;
    ThemeShade shade{};
    const char* skinTheme = nullptr;  // the value `skinTheme` takes before the shade is applied
    const char* lightCaption = nullptr;
    const char* darkCaption = nullptr;
    const char* autoCaption = nullptr;
    int autoChecked = -1;     // -1 unchanged, 0 unchecked, 1 checked
    int timerEnabled = -1;    // `themeTimer`: -1 unchanged, 0 off, 1 on
    bool remember = false;    // the automatic decision remembers the button face it saw
    std::uint32_t rememberedButtonFace = 0;
    const char* message = nullptr;  // an OK-only message box shown first
    bool decideNow = false;         // run the automatic decision right after this step
};

// Dark or light chosen from the menu: leaves automatic mode without a word.
ThemeStep manualThemeChoice(bool dark);
// The "Auto" item: toggles automatic mode by the timer's state.
ThemeStep automaticToggle(bool timerEnabled);
// The automatic decision, from whether visual styles are active and the system's button face.
ThemeStep automaticThemeDecision(bool visualStylesActive, std::uint32_t buttonFace);
// A timer tick in automatic mode decides again only when the button face differs from the one
// remembered (always, while visual styles are active, since nothing is remembered then).
bool themePollDecides(std::uint32_t buttonFace, std::uint32_t rememberedButtonFace);
// At window load: the stored shade; with none stored, automatic mode where the classic look can
// appear, else the visual-styles decision. Captions of light and dark stay as designed.
ThemeStep loadThemeStep(const std::string& skinTheme, bool classicThemeCapable, std::uint32_t buttonFace);

// Folder of the tab pictures under the program folder.
constexpr const char* kTabPictureFolder = "\\resources\\images\\";

// The sets of tab pictures: a size tag (the file names' number: twips at 100 percent) and the pixels
// square its pictures are drawn in. The pressed pictures come in two of the sets only.
struct TabPictureSet {
    int tag, pixels;
    bool pressed;
};
constexpr TabPictureSet kTabPictureSets[] = {
    {600, 40, true}, {730, 49, false}, {834, 56, false}, {940, 63, false}, {1010, 67, false}, {1200, 80, true},
};

// The set whose pictures are nearest in pixels to the size they are shown at (the larger on a tie), so
// a picture is stretched as little as can be at every display scale and window size. `pressed` looks
// only at the sets that have pressed pictures.
int tabPictureSizeForPixels(int shownPixels, bool pressed = false);

}  // namespace orvelle
