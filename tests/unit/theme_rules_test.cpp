/*
 * Tests the pure rules behind the widget's light and dark look. A shade counts as dark by its red
 * component alone, and it is packed into a Windows colour value. The stored skin text or the
 * system button face is mapped to a shade. Each menu, timer or load event yields a ThemeStep
 * record of what the caller should apply. At load, loadThemeStep may switch automatic mode on.
 * Timer ticks then ask themePollDecides whether to call automaticThemeDecision, whose
 * rememberedButtonFace is passed to the next poll. The last test covers picking the tab picture
 * set nearest to a pixel size.
 */
#include "prefs/theme_rules.h"

#include "forms/control_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using namespace orvelle;

namespace {
// Compares only the three colour components; every test that needs a step's shade to be kDarkShade
// or kLightShade goes through this.
bool sameShade(const ThemeShade& a, const ThemeShade& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
// A null const char* cannot build a std::string, so null fields become a marker. Two nulls then
// compare equal, and a failure prints readable text.
std::string str(const char* s) { return s ? s : "(unchanged)"; }
}  // namespace

TEST(ThemeShade, KnownByItsRedComponentAlone) {
    // Only red exactly 212 is dark. The neighbours 211 and 213, and -212, show that the match is
    // exact, not a range or an absolute value.
    const struct { int red; bool dark; } cases[] = {{212, true}, {240, false}, {211, false}, {213, false},
                                                    {0, false},  {255, false}, {-212, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.red);
        EXPECT_EQ(isDarkShade(c.red), c.dark);
        EXPECT_STREQ(shadeWord(c.red), c.dark ? "dark" : "light");
    }
    // A custom colour whose red happens to be 212 still counts as the dark shade.
    EXPECT_STREQ(shadeWord(ThemeShade{212, 0, 0}.red), "dark");
}

TEST(ThemeShade, ColoursAsWindowsValues) {
    // Red goes in the low byte, green in the next and blue in the third, as in a Windows COLORREF,
    // so three components of 240 give 0xF0F0F0.
    EXPECT_EQ(shadeColour(kDarkShade), 212u | 208u << 8 | 199u << 16);
    EXPECT_EQ(shadeColour(kLightShade), 0xF0F0F0u);
    // The dark shade's blue is one below the classic button face's: the two values never compare equal.
    EXPECT_NE(shadeColour(kDarkShade), kClassicButtonFace);
    EXPECT_EQ(kClassicButtonFace, 212u | 208u << 8 | 200u << 16);
}

TEST(ThemeShade, StoredThemeIsDarkOnlyWhenExactlyDark) {
    EXPECT_TRUE(sameShade(shadeForSkinTheme("dark"), kDarkShade));
    // The match is exact and case-sensitive with no trimming, so any text but "dark", even an
    // empty one, gives the light shade.
    for (const char* other : {"light", "Dark", "DARK", " dark", "dark ", "", "blue"}) {
        SCOPED_TRACE(other);
        EXPECT_TRUE(sameShade(shadeForSkinTheme(other), kLightShade));
    }
}

TEST(ThemeShade, ButtonFaceDecidesUnderVisualStyles) {
    // Only the exact classic face value maps to dark. Adding 1 raises red from 212 to 213 and
    // already falls back to light.
    const struct { std::uint32_t face; bool dark; } cases[] = {
        {kClassicButtonFace, true},
        {shadeColour(kDarkShade), false},  // close to classic is not classic
        {0xF5F5F5, false},                 // Wine's default face
        {0xF0F0F0, false},
        {0, false},
        {kClassicButtonFace + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        EXPECT_TRUE(sameShade(shadeForButtonFace(c.face), c.dark ? kDarkShade : kLightShade));
    }
}

TEST(ThemeShade, OnlyButtonsChecksLabelsAndFramesTakeTheBackground) {
    using K = forms::Kind;
    const std::set<K> coloured = {K::Button, K::CheckBox, K::Label, K::Frame};
    // Walks every row of the kind table, so a kind added with its shade flag set fails here until
    // it joins the coloured set.
    for (const forms::KindRow& row : forms::kKindRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.shade, coloured.count(row.kind) == 1);
    }
}

TEST(ThemeSteps, MenuChoiceAppliesTheShadeAndEndsAutomaticMode) {
    for (bool dark : {true, false}) {
        SCOPED_TRACE(dark);
        // The int fields are tri-state. A manual choice sets autoChecked and timerEnabled to 0,
        // the toggle sets 0 or 1, and the decision and load tests expect -1 where the timer is not
        // switched.
        const ThemeStep s = manualThemeChoice(dark);
        ASSERT_TRUE(s.applyShade);
        EXPECT_TRUE(sameShade(s.shade, dark ? kDarkShade : kLightShade));
        EXPECT_STREQ(s.skinTheme, dark ? "dark" : "light");
        EXPECT_STREQ(s.darkCaption, dark ? "Dark Theme Enabled" : "Dark Theme Enable");
        EXPECT_STREQ(s.lightCaption, dark ? "Light Theme Enable" : "Light Theme Enabled");
        EXPECT_STREQ(s.autoCaption, "Auto Theme Disabled - Click to Enable");
        EXPECT_EQ(s.autoChecked, 0);
        EXPECT_EQ(s.timerEnabled, 0);
        EXPECT_EQ(s.message, nullptr);  // leaving automatic mode this way says nothing
        EXPECT_FALSE(s.decideNow);
    }
}

TEST(ThemeSteps, AutoItemTogglesWithItsMessages) {
    // The argument is the current state: passing false, automatic mode off, turns it on.
    const ThemeStep on = automaticToggle(false);
    EXPECT_STREQ(on.message,
                 "Auto Theme Selection Enabled. If the o/s theme changes the utility should automatically skin the "
                 "utility to suit the theme.");
    EXPECT_STREQ(on.autoCaption, "Auto Theme Enabled - Click to Disable");
    EXPECT_EQ(on.autoChecked, 1);
    EXPECT_EQ(on.timerEnabled, 1);
    // decideNow asks the caller to run the automatic decision at once. The toggle itself picks no
    // shade, so applyShade stays false.
    EXPECT_TRUE(on.decideNow);
    EXPECT_FALSE(on.applyShade);

    const ThemeStep off = automaticToggle(true);
    EXPECT_STREQ(off.message, "Automatic Theme Selection is now Disabled");
    EXPECT_STREQ(off.autoCaption, "Auto Theme Disabled - Click to Enable");
    EXPECT_EQ(off.autoChecked, 0);
    EXPECT_EQ(off.timerEnabled, 0);
    EXPECT_FALSE(off.decideNow);
    EXPECT_FALSE(off.applyShade);  // the shade on screen stays
}

TEST(ThemeSteps, AutomaticDecision) {
    const struct {
        bool styles;
        std::uint32_t face;
        const char* skin;
        std::uint32_t remembered;
    } cases[] = {
        {true, kClassicButtonFace, "dark", 0},
        {true, 0xF5F5F5, "light", 0},
        {false, kClassicButtonFace, "dark", kClassicButtonFace},
        {false, 0x00FF00, "dark", 0x00FF00},  // the classic look is always dark, whatever its colours
    };
    // Only without visual styles is the face remembered, so polling can tell when it moves. With
    // styles the remembered value is 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.styles << " " << c.face);
        const ThemeStep s = automaticThemeDecision(c.styles, c.face);
        ASSERT_TRUE(s.applyShade);
        EXPECT_STREQ(s.skinTheme, c.skin);
        // Ties the saved skin word to the shade actually applied, through the red component.
        EXPECT_STREQ(shadeWord(s.shade.red), c.skin);  // the saved word is the shade on screen
        EXPECT_TRUE(s.remember);
        EXPECT_EQ(s.rememberedButtonFace, c.remembered);
        const bool dark = std::strcmp(c.skin, "dark") == 0;
        EXPECT_STREQ(s.darkCaption, dark ? "Dark Theme Enabled" : "Dark Theme Enable");
        EXPECT_STREQ(s.lightCaption, dark ? "Light Theme Enable" : "Light Theme Enabled");
        EXPECT_EQ(s.timerEnabled, -1);
    }
}

TEST(ThemeSteps, PollingDecidesAgainOnlyWhenTheButtonFaceMoved) {
    // Classic look: the face is remembered, so ticks are quiet until the user changes colours.
    std::uint32_t remembered = automaticThemeDecision(false, kClassicButtonFace).rememberedButtonFace;
    // The same face as remembered means no new decision; any other value, such as 0x808080,
    // triggers one.
    EXPECT_FALSE(themePollDecides(kClassicButtonFace, remembered));
    EXPECT_TRUE(themePollDecides(0x808080, remembered));

    // Visual styles: nothing is remembered, so every tick decides (and saves) again.
    remembered = automaticThemeDecision(true, 0xF0F0F0).rememberedButtonFace;
    // With 0 remembered, even the face just decided from counts as moved.
    EXPECT_TRUE(themePollDecides(0xF0F0F0, remembered));
    EXPECT_TRUE(themePollDecides(kClassicButtonFace, remembered));
}

// Trace the empty-text rows. When classicCapable is true, nothing is applied and the timer is set
// to 1, so automatic mode starts with its caption. When it is false, the face decides the shade,
// and that word is also returned as the new skin text. A stored "Dark" fails the exact match and
// loads light without being rewritten.
TEST(ThemeSteps, AtLoad) {
    const struct {
        const char* stored;
        bool classicCapable;
        std::uint32_t face;
        bool apply;
        const char* shade;
        const char* newSkin;  // null: the stored text is kept as read
        int timer;
    } cases[] = {
        {"dark", false, 0xF0F0F0, true, "dark", nullptr, -1},
        {"dark", true, 0xF0F0F0, true, "dark", nullptr, -1},
        {"light", true, kClassicButtonFace, true, "light", nullptr, -1},
        {"Dark", false, kClassicButtonFace, true, "light", nullptr, -1},
        {"", true, kClassicButtonFace, false, nullptr, nullptr, 1},
        {"", false, kClassicButtonFace, true, "dark", "dark", -1},
        {"", false, 0xF5F5F5, true, "light", "light", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.stored << "' " << c.classicCapable << " " << c.face);
        // Only autoCaption and skinTheme may be null here, meaning the caller leaves that item or
        // setting as it is.
        const ThemeStep s = loadThemeStep(c.stored, c.classicCapable, c.face);
        EXPECT_EQ(s.applyShade, c.apply);
        if (c.apply) {
            EXPECT_STREQ(shadeWord(s.shade.red), c.shade);
        }
        EXPECT_EQ(str(s.skinTheme), str(c.newSkin));
        EXPECT_EQ(s.timerEnabled, c.timer);
        EXPECT_EQ(str(s.autoCaption), str(c.timer == 1 ? "Auto Theme Enabled - Click to Disable" : nullptr));
        // Loading never renames the light and dark items.
        EXPECT_EQ(s.darkCaption, nullptr);
        EXPECT_EQ(s.lightCaption, nullptr);
    }
}

// A tab picture's 600 twips are 40, 50, 60, 70 and 80 pixels at 100 to 200 percent; corner resizing
// draws them at any size between.
TEST(TabPictures, TheSetNearestInPixelsToTheSizeShown) {
    // Tags are the picture sets' twip sizes. The pairs 44/45, 52/53, 59/60 and 73/74 pin where
    // each set takes over, and 0, -5 and 400 show clamping to the smallest and largest sets. The
    // pressed picture has only the 600 and 1200 sets, switching at 60 pixels.
    const struct { int pixels, tag, pressedTag; } cases[] = {
        {40, 600, 600},   {50, 730, 600},   {60, 940, 1200},  {70, 1010, 1200}, {80, 1200, 1200},
        {0, 600, 600},    {44, 600, 600},   {45, 730, 600},   {52, 730, 600},   {53, 834, 600},
        {59, 834, 600},   {60, 940, 1200},  {65, 1010, 1200}, {73, 1010, 1200}, {74, 1200, 1200},
        {400, 1200, 1200}, {-5, 600, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        // The second argument defaults to false, the unpressed picture.
        EXPECT_EQ(tabPictureSizeForPixels(c.pixels), c.tag);
        EXPECT_EQ(tabPictureSizeForPixels(c.pixels, true), c.pressedTag);
    }
}
