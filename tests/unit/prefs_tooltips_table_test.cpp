/*
 * Tests the preferences window's help tables. prefsTooltipsOn decides the tooltip switch from
 * setting text. Plain tooltips come from kPrefsTooltips for most controls and from a preference's
 * own tooltip field for the rest. findPrefsHoverHelp gives titled help text with a gate setting
 * for frames and a few controls. The tests pin coverage, order, exact blanks and shared texts, so
 * a reordered or trimmed table fails here.
 */
#include "prefs/prefs_tooltips_table.h"

#include "prefs/prefs_binding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

using namespace orvelle;

namespace {
using C = PrefsControl;
// A control's plain tooltip: from the table of the other controls, or from a preference's own row.
const char* tip(PrefsControl control) {
    // The tooltip table is searched first. A control found there is answered from it even if a
    // preference row also has text.
    for (size_t i = 0; i < kPrefsTooltipCount; ++i)
        if (kPrefsTooltips[i].control == control) return kPrefsTooltips[i].text;
    for (const Preference& p : kPreferences)
        if (p.control == control && *p.tooltip) return p.tooltip;
    // nullptr means neither source gives the control a tooltip.
    return nullptr;
}
}  // namespace

TEST(PrefsTooltips, OnOnlyForExactlyOne) {
    EXPECT_TRUE(prefsTooltipsOn("1"));
    // Only the exact text "1" turns tooltips on. Blanks, leading zeros, other truthy words and
    // null all give off.
    for (const char* off : {"0", "", "true", "True", " 1", "1 ", "01", "-1"}) {
        SCOPED_TRACE(off);
        EXPECT_FALSE(prefsTooltipsOn(off));
    }
    EXPECT_FALSE(prefsTooltipsOn(nullptr));
}

TEST(PrefsTooltips, EachControlOnceWithText) {
    std::set<int> seen;
    for (size_t i = 0; i < kPrefsTooltipCount; ++i) {
        const auto& t = kPrefsTooltips[i];
        SCOPED_TRACE(prefsControlName(t.control));
        EXPECT_TRUE(seen.insert(int(t.control)).second) << "listed twice";
        ASSERT_NE(t.text, nullptr);
        EXPECT_GT(std::strlen(t.text), 0u);
    }
    // The same set takes preference tooltips, so a control with text in both sources fails as
    // listed twice.
    for (const Preference& p : kPreferences)
        if (*p.tooltip) EXPECT_TRUE(seen.insert(int(p.control)).second) << prefsControlName(p.control);
    // 61 controls have a tooltip across both sources together.
    EXPECT_EQ(seen.size(), 61u);
    // The repository link, the pressed About picture and the project box keep what the window gives them.
    EXPECT_EQ(tip(C::lblGitHub), nullptr);
    EXPECT_EQ(tip(C::imgAboutClicked), nullptr);
    EXPECT_EQ(tip(C::txtDefaultEditor), nullptr);
}

TEST(PrefsTooltips, TheOtherControlsInTheirOwnOrder) {
    // The first entries and a few landmarks, so a reordered or merged table shows here.
    const PrefsControl firstSix[] = {C::imgConfig,   C::imgConfigClicked,   C::imgDevelopment,
                                     C::imgDevelopmentClicked, C::imgPosition, C::imgPositionClicked};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(kPrefsTooltips[i].control, firstSix[i]);
    // Gives kPrefsTooltipCount for a control that is absent, so the check below also proves
    // btnHelp is present.
    auto position = [](PrefsControl c) {
        size_t i = 0;
        while (i < kPrefsTooltipCount && kPrefsTooltips[i].control != c) ++i;
        return i;
    };
    EXPECT_LT(position(C::btnSave), position(C::btnHelp));
    EXPECT_LT(position(C::btnHelp), kPrefsTooltipCount);
    // The last entry is pinned too, so entries appended or dropped at the end are caught.
    EXPECT_EQ(kPrefsTooltips[kPrefsTooltipCount - 1].control, C::lblCurrentFontsTab);
}

TEST(PrefsTooltips, TextsKeepTheirOwnBlanks) {
    // Blanks at either end are part of these texts; a tidy-up must not take them away.
    EXPECT_EQ(std::string(tip(C::cmbAspectHidden)).front(), ' ');
    for (PrefsControl control : {C::chkGaugeFunctions, C::cmbWidgetLandscape, C::cmbWidgetPortrait}) {
        SCOPED_TRACE(prefsControlName(control));
        EXPECT_EQ(std::string(tip(control)).back(), ' ');
    }
    // The hiding-time list's whole tooltip is a single full stop.
    EXPECT_STREQ(tip(C::cmbHidingTime), ".");
    // Both landscape boxes carry the same text; the font advice is shared by four labels.
    EXPECT_STREQ(tip(C::txtLandscapeVoffset), tip(C::txtLandscapeHoffset));
    for (PrefsControl label : {C::lblFontsTab0, C::lblFontsTab1, C::lblFontsTab2, C::lblFontsTab6})
        EXPECT_STREQ(tip(label), tip(C::lblFontsTab0));
    // The fourth label with font advice differs, so the shared text is not simply applied to every
    // label.
    EXPECT_STRNE(tip(C::lblFontsTab7), tip(C::lblFontsTab0));
}

TEST(PrefsHoverHelp, BothFramesOfAPageShareTheirHelp) {
    // Each page's outer and inner frame must give the same title and text. Only the gate may
    // differ.
    const std::pair<PrefsControl, PrefsControl> pairs[] = {
        {C::fraGeneral, C::fraGeneralInner},   {C::fraConfig, C::fraConfigInner},
        {C::fraFonts, C::fraFontsInner},       {C::fraSounds, C::fraSoundsInner},
        {C::fraPosition, C::fraPositionInner}, {C::fraDevelopment, C::fraDevelopmentInner},
        {C::fraWindow, C::fraWindowInner},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(prefsControlName(p.first));
        const PrefsHoverHelp* outer = findPrefsHoverHelp(p.first);
        const PrefsHoverHelp* inner = findPrefsHoverHelp(p.second);
        ASSERT_NE(outer, nullptr);
        ASSERT_NE(inner, nullptr);
        EXPECT_STREQ(outer->title, inner->title);
        EXPECT_STREQ(outer->text, inner->text);
    }
    // The one page whose two frames answer to different settings.
    EXPECT_EQ(findPrefsHoverHelp(C::fraPosition)->gate, HoverGate::enableTooltips);
    EXPECT_EQ(findPrefsHoverHelp(C::fraPositionInner)->gate, HoverGate::enableBalloonTooltips);
    EXPECT_EQ(findPrefsHoverHelp(C::lblGitHub), nullptr);
}

TEST(PrefsHoverHelp, GatesTitlesAndTexts) {
    const struct { PrefsControl frame; HoverGate gate; const char* title; const char* textStart; } cases[] = {
        {C::fraGeneral, HoverGate::enableBalloonTooltips, "Help on Essential Configuration", "The General Panel"},
        {C::fraConfig, HoverGate::enableTooltips, "Help on Configuration", "The configuration panel"},
        {C::fraFonts, HoverGate::enableBalloonTooltips, "Help on Setting the Fonts", "This tab allows you to set"},
        {C::fraSounds, HoverGate::enableTooltips, "Help on Configuring Sounds", "The sound panel"},
        {C::fraDevelopment, HoverGate::enableBalloonTooltips, "Help on the Development Tab", "This tab contains"},
        {C::fraWindow, HoverGate::enableTooltips, "Help on the Widget Engine Quirk Modes", "Opacity and window"},
        {C::fraAbout, HoverGate::enableTooltips, "Help on the About Tab", "The About tab"},
        {C::chkEnableResizing, HoverGate::enableTooltips, "Help on Resizing", "This allows you to resize"},
        {C::txtPrefsFontCurrentSize, HoverGate::enableBalloonTooltips, "Help on Setting the Font size Dynamically",
         "This is a read-only text box."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(prefsControlName(c.frame));
        const PrefsHoverHelp* h = findPrefsHoverHelp(c.frame);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->gate, c.gate);
        EXPECT_STREQ(h->title, c.title);
        // rfind with start position 0 matches only at the beginning, so this is a prefix test.
        EXPECT_EQ(std::string(h->text).rfind(c.textStart, 0), 0u);
    }
    const std::string development = findPrefsHoverHelp(C::fraDevelopmentInner)->text;
    // The trailing blank in the development help text is part of the table.
    EXPECT_EQ(development.back(), ' ');
}
