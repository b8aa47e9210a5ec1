#include "prefs/prefs_tooltips_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

using namespace orvelle;

namespace {
const PrefsTooltip* tip(const char* control, int index = -1) {
    for (size_t i = 0; i < kPrefsTooltipCount; ++i)
        if (std::strcmp(kPrefsTooltips[i].control, control) == 0 && kPrefsTooltips[i].index == index)
            return &kPrefsTooltips[i];
    return nullptr;
}
}  // namespace

TEST(PrefsTooltips, OnOnlyForExactlyOne) {
    EXPECT_TRUE(prefsTooltipsOn("1"));
    for (const char* off : {"0", "", "true", "True", " 1", "1 ", "01", "-1"}) {
        SCOPED_TRACE(off);
        EXPECT_FALSE(prefsTooltipsOn(off));
    }
    EXPECT_FALSE(prefsTooltipsOn(nullptr));
}

TEST(PrefsTooltips, EachControlOnceWithText) {
    std::set<std::pair<std::string, int>> seen;
    for (size_t i = 0; i < kPrefsTooltipCount; ++i) {
        const auto& t = kPrefsTooltips[i];
        SCOPED_TRACE(testing::Message() << t.control << "(" << t.index << ")");
        EXPECT_TRUE(seen.insert({t.control, t.index}).second) << "listed twice";
        ASSERT_NE(t.text, nullptr);
        EXPECT_GT(std::strlen(t.text), 0u);
    }
    EXPECT_EQ(seen.size(), 61u);
    // The repository link and the pressed About picture keep what the window gives them.
    EXPECT_EQ(tip("lblGitHub"), nullptr);
    EXPECT_EQ(tip("imgAboutClicked"), nullptr);
}

TEST(PrefsTooltips, AppliedInTheirOwnOrder) {
    // The first entries and a few landmarks, so a reordered or merged table shows here.
    const char* firstSix[] = {"imgConfig", "imgConfigClicked", "imgDevelopment", "imgDevelopmentClicked",
                              "imgPosition", "imgPositionClicked"};
    for (int i = 0; i < 6; ++i) EXPECT_STREQ(kPrefsTooltips[i].control, firstSix[i]);
    EXPECT_LT(tip("btnSave"), tip("btnHelp"));
    EXPECT_LT(tip("lblPosition", 6), tip("chkGenStartup"));
    EXPECT_LT(tip("sliOpacity"), tip("sliGaugeSize"));
    EXPECT_STREQ(kPrefsTooltips[kPrefsTooltipCount - 1].control, "lblCurrentFontsTab");
}

TEST(PrefsTooltips, TextsKeepTheirOwnBlanks) {
    // Blanks at either end are part of these texts; a tidy-up must not take them away.
    EXPECT_EQ(std::string(tip("cmbAspectHidden")->text).front(), ' ');
    for (const char* control : {"chkGaugeFunctions", "cmbWidgetLandscape", "cmbWidgetPortrait"}) {
        SCOPED_TRACE(control);
        EXPECT_EQ(std::string(tip(control)->text).back(), ' ');
    }
    EXPECT_STREQ(tip("cmbHidingTime")->text, ".");
    // Both landscape boxes carry the same text; the font advice is shared by four labels.
    EXPECT_STREQ(tip("txtLandscapeVoffset")->text, tip("txtLandscapeHoffset")->text);
    for (int index : {0, 1, 2, 6}) EXPECT_STREQ(tip("lblFontsTab", index)->text, tip("lblFontsTab", 0)->text);
    EXPECT_STRNE(tip("lblFontsTab", 7)->text, tip("lblFontsTab", 0)->text);
}

TEST(PrefsHoverHelp, BothFramesOfAPageShareTheirHelp) {
    const std::pair<const char*, const char*> pairs[] = {
        {"fraGeneral", "fraGeneralInner"}, {"fraConfig", "fraConfigInner"},
        {"fraFonts", "fraFontsInner"},     {"fraSounds", "fraSoundsInner"},
        {"fraPosition", "fraPositionInner"}, {"fraDevelopment", "fraDevelopmentInner"},
        {"fraWindow", "fraWindowInner"},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.first);
        const PrefsHoverHelp* outer = findPrefsHoverHelp(p.first);
        const PrefsHoverHelp* inner = findPrefsHoverHelp(p.second);
        ASSERT_NE(outer, nullptr);
        ASSERT_NE(inner, nullptr);
        EXPECT_STREQ(outer->title, inner->title);
        EXPECT_STREQ(outer->text, inner->text);
    }
    // The one page whose two frames answer to different settings.
    EXPECT_EQ(findPrefsHoverHelp("fraPosition")->gate, HoverGate::enableTooltips);
    EXPECT_EQ(findPrefsHoverHelp("fraPositionInner")->gate, HoverGate::enableBalloonTooltips);
    EXPECT_EQ(findPrefsHoverHelp("fraAboutInner"), nullptr);  // the About page has no inner frame
    EXPECT_EQ(findPrefsHoverHelp("lblGitHub"), nullptr);
    EXPECT_EQ(findPrefsHoverHelp(nullptr), nullptr);
}

TEST(PrefsHoverHelp, GatesTitlesAndTexts) {
    const struct { const char* frame; HoverGate gate; const char* title; const char* textStart; } cases[] = {
        {"fraGeneral", HoverGate::enableBalloonTooltips, "Help on Essential Configuration", "The General Panel"},
        {"fraConfig", HoverGate::enableTooltips, "Help on Configuration", "The configuration panel"},
        {"fraFonts", HoverGate::enableBalloonTooltips, "Help on Setting the Fonts", "This tab allows you to set"},
        {"fraSounds", HoverGate::enableTooltips, "Help on Configuring Sounds", "The sound panel"},
        {"fraDevelopment", HoverGate::enableBalloonTooltips, "Help on the Development Tab", "This tab contains"},
        {"fraWindow", HoverGate::enableTooltips, "Help on the Widget Engine Quirk Modes", "Opacity and window"},
        {"fraAbout", HoverGate::enableTooltips, "Help on the About Tab", "The About tab"},
        {"chkEnableResizing", HoverGate::enableTooltips, "Help on Resizing", "This allows you to resize"},
        {"txtPrefsFontCurrentSize", HoverGate::enableBalloonTooltips, "Help on Setting the Font size Dynamically",
         "This is a read-only text box."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        const PrefsHoverHelp* h = findPrefsHoverHelp(c.frame);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->gate, c.gate);
        EXPECT_STREQ(h->title, c.title);
        EXPECT_EQ(std::string(h->text).rfind(c.textStart, 0), 0u);
    }
    const std::string development = findPrefsHoverHelp("fraDevelopmentInner")->text;
    EXPECT_EQ(development.back(), ' ');
}
