/*
 * Turns each theme action into a ThemeStep that says what the preferences window's menu, shade and
 * timer should become; the window itself is not touched here. Each entry point fills a fresh step,
 * and any field left at -1 or null means "leave as is". The shared helper apply sets the shade and
 * its stored word. captionsFor then reads step.shade, so it must run after apply. The automatic
 * decision also hands back a button face to remember, which themePollDecides compares against on
 * later ticks.
 */
#include "prefs/theme_rules.h"

#include <cstdlib>

namespace orvelle {

bool isDarkShade(int red) { return red == kDarkShade.red; }

const char* shadeWord(int red) { return isDarkShade(red) ? "dark" : "light"; }

std::uint32_t shadeColour(const ThemeShade& shade) {
    // Packs the shade as 0x00BBGGRR with red in the low byte: the dark shade 212, 208, 199 gives
    // 0x00C7D0D4.
    return static_cast<std::uint32_t>(shade.red & 0xFF) | static_cast<std::uint32_t>(shade.green & 0xFF) << 8 |
           static_cast<std::uint32_t>(shade.blue & 0xFF) << 16;
}

ThemeShade shadeForSkinTheme(const std::string& skinTheme) {
    return skinTheme == "dark" ? kDarkShade : kLightShade;
}

ThemeShade shadeForButtonFace(std::uint32_t buttonFace) {
    return buttonFace == kClassicButtonFace ? kDarkShade : kLightShade;
}

// The light and dark captions that name the shade on screen as the enabled one.
static void captionsFor(ThemeStep& step, const ThemeShade& shade) {
    const bool dark = isDarkShade(shade.red);
    step.darkCaption = dark ? themeCaption::kDarkEnabled : themeCaption::kDarkEnable;
    step.lightCaption = dark ? themeCaption::kLightEnable : themeCaption::kLightEnabled;
}

static void apply(ThemeStep& step, const ThemeShade& shade) {
    step.applyShade = true;
    step.shade = shade;
    step.skinTheme = shadeWord(shade.red);
}

ThemeStep manualThemeChoice(bool dark) {
    ThemeStep step;
    step.autoCaption = themeCaption::kAutoDisabled;
    step.autoChecked = 0;
    step.timerEnabled = 0;
    apply(step, dark ? kDarkShade : kLightShade);
    // Reads step.shade, which apply has just set; before apply it would still be the zero shade
    // and give the light captions.
    captionsFor(step, step.shade);
    return step;
}

// The argument is the timer's current state, so a running timer is switched off. Only switching on
// asks for an immediate decision; switching off leaves the shade as it is.
ThemeStep automaticToggle(bool timerEnabled) {
    ThemeStep step;
    if (timerEnabled) {
        step.message = themeMessage::kAutoOff;
        step.autoCaption = themeCaption::kAutoDisabled;
        step.autoChecked = 0;
        step.timerEnabled = 0;
    } else {
        step.message = themeMessage::kAutoOn;
        step.autoCaption = themeCaption::kAutoEnabled;
        step.autoChecked = 1;
        step.timerEnabled = 1;
        step.decideNow = true;
    }
    return step;
}

ThemeStep automaticThemeDecision(bool visualStylesActive, std::uint32_t buttonFace) {
    ThemeStep step;
    step.remember = true;
    if (visualStylesActive) {
        apply(step, shadeForButtonFace(buttonFace));
        // Nothing remembered: every tick decides again, so a change of colour scheme is caught even
        // when the button face happens to stay the same.
        step.rememberedButtonFace = 0;
    } else {
        // Without visual styles the shade is dark whatever the face, and the face is kept so the
        // poll decides again only once it changes.
        apply(step, kDarkShade);
        step.rememberedButtonFace = buttonFace;
    }
    captionsFor(step, step.shade);
    return step;
}

bool themePollDecides(std::uint32_t buttonFace, std::uint32_t rememberedButtonFace) {
    return buttonFace != rememberedButtonFace;
}

ThemeStep loadThemeStep(const std::string& skinTheme, bool classicThemeCapable, std::uint32_t buttonFace) {
    ThemeStep step;
    if (!skinTheme.empty()) {
        // The stored text is kept as read ("Dark" stays "Dark") until a shade is chosen again.
        step.applyShade = true;
        step.shade = shadeForSkinTheme(skinTheme);
    } else if (classicThemeCapable) {
        step.autoCaption = themeCaption::kAutoEnabled;
        step.timerEnabled = 1;
    } else {
        apply(step, shadeForButtonFace(buttonFace));
    }
    return step;
}

int tabPictureSizeForPixels(int shownPixels, bool pressed) {
    const TabPictureSet* best = nullptr;
    for (const TabPictureSet& set : kTabPictureSets) {
        if (pressed && !set.pressed) continue;
        const int off = std::abs(set.pixels - shownPixels);
        // With <=, a later set replaces an earlier one at the same distance, and the table runs in
        // rising pixels, so ties go to the larger set. For 52 pixels, 49 is 3 off and 56 is 4 off,
        // giving 730. For a pressed picture at 60 pixels, 40 and 80 are both 20 off, giving 1200.
        if (!best || off <= std::abs(best->pixels - shownPixels)) best = &set;
    }
    return best->tag;
}

}  // namespace orvelle
