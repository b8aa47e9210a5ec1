/*
 * Holds the preferences window's help texts as two constant tables keyed by PrefsControl: plain
 * tooltips, and balloon help for the page frames. Each balloon row also names the setting
 * (HoverGate) that must hold "1" for it to show. prefsTooltipsOn reads the plain-tooltip setting,
 * and findPrefsHoverHelp looks up one control's balloon row. Texts used by more than one row are
 * named constants, so those rows point at one string and change together.
 */
#include "prefs/prefs_tooltips_table.h"

#include <cstring>

namespace orvelle {

using C = PrefsControl;

namespace {
const char kEditorText[] =
    "Select the development project file of this program here if you want to edit the program; you will need "
    "access to its source code for this to work.";
// Shared by the four Fonts-tab labels 0, 1, 2 and 6, so an edit here changes all four tooltips.
const char kFontAdvice[] =
    "We recommend the font Centurion Light SF at 8 points for the text of this window.";

// Used only by the balloon table further down. Both unnamed namespaces in this file are the same
// namespace, so the later table can see it.
const char kPositionTitle[] = "Help on Tablet Positioning";
const char kPositionText[] =
    "This tab allows you to determine the X and Y positioning of your widget in landscape and portrait screen "
    "modes. Best left well alone unless you use Windows on a tablet.";
}  // namespace

// Rows are kept in the order the tooltips are applied. No control appears twice here, and each
// image's clicked variant repeats its text. chkEnableResizing and txtPrefsFontCurrentSize also
// have balloon rows in kPrefsHoverHelp, with different wording.
const PrefsTooltip kPrefsTooltips[] = {
    {C::imgConfig, "Opens the configuration tab"},
    {C::imgConfigClicked, "Opens the configuration tab"},
    {C::imgDevelopment, "Opens the Development tab"},
    {C::imgDevelopmentClicked, "Opens the Development tab"},
    {C::imgPosition, "Opens the Position tab"},
    {C::imgPositionClicked, "Opens the Position tab"},
    {C::btnSave, "Save the changes you have made to the preferences"},
    {C::btnHelp, "Open the help utility"},
    {C::imgSounds, "Opens the Sounds tab"},
    {C::imgSoundsClicked, "Opens the Sounds tab"},
    {C::btnCancel, "Close the utility"},
    {C::imgWindow, "Opens the Window tab"},
    {C::imgWindowClicked, "Opens the Window tab"},
    {C::lblWindow, "Opens the Window tab"},
    {C::imgFonts, "Opens the Fonts tab"},
    {C::imgFontsClicked, "Opens the Fonts tab"},
    {C::imgGeneral, "Opens the general tab"},
    {C::imgGeneralClicked, "Opens the general tab"},
    {C::lblPosition6,
        "Tablets only. Don't fiddle with this unless you really know what you are doing. Here you can choose "
        "whether this planet widget is hidden by default in either landscape or portrait mode or not at all. "
        "This option allows you to have certain widgets that do not obscure the screen in either landscape "
        "or portrait. If you accidentally set it so you can't find your widget on screen then change the "
        "setting here to NONE."},
    {C::btnDefaultEditor, kEditorText},
    {C::btnOpenFile, "Click to select a particular file for the gauge to run or open when double-clicked."},
    {C::btnPrefsFont, "The Font Selector."},
    {C::chkEnableResizing, "Provides an alternative method of supporting high DPI screens."},
    {C::btnFacebook, "This will link you to the our desktop widget program users Group."},
    {C::imgAbout, "Opens the About tab"},
    {C::btnAboutDebugInfo, "This gives access to the debugging tool"},
    {C::btnDonate, "Buy me a Kofi! This button opens a browser window and connects to Kofi donation page"},
    {C::btnUpdate, "Here you can visit the update location where you can download new versions of the programs."},
    {C::lblFontsTab0, kFontAdvice},
    {C::lblFontsTab1, kFontAdvice},
    {C::lblFontsTab2, kFontAdvice},
    {C::lblFontsTab6, kFontAdvice},
    {C::lblFontsTab7, "Choose a font size that fits the text boxes"},
    {C::txtPrefsFontCurrentSize,
        "Disabled for manual input. Shows the current font size when form resizing is enabled."},
    {C::lblCurrentFontsTab, "Disabled for manual input. Shows the current font size when form resizing is enabled."},
};
// Derived from the array's size at compile time, so adding or removing a row keeps the count right
// without a manual edit.
const size_t kPrefsTooltipCount = sizeof kPrefsTooltips / sizeof kPrefsTooltips[0];

// Only the exact string "1" turns tooltips on, so "01", " 1", "true" or an empty string all leave
// them off.
bool prefsTooltipsOn(const char* enableTooltips) {
    // The null test comes first because strcmp must not be given a null pointer; a missing setting
    // therefore means off.
    return enableTooltips != nullptr && std::strcmp(enableTooltips, "1") == 0;
}

namespace {
// Short aliases keep each balloon row to one line; a row's gate names the setting checked before
// its balloon is shown.
constexpr auto kTips = HoverGate::enableTooltips;
constexpr auto kBalloons = HoverGate::enableBalloonTooltips;

const char kGeneralTitle[] = "Help on Essential Configuration";
const char kGeneralText[] =
    "The General Panel contains the most important user-configurable items required for the program to operate "
    "correctly.";
const char kConfigTitle[] = "Help on Configuration";
const char kConfigText[] =
    "The configuration panel is the location for optional configuration items. These items change how planet "
    "operates, configure them to suit your needs and your mode of operation.";
const char kFontsTitle[] = "Help on Setting the Fonts";
const char kFontsText[] =
    "This tab allows you to set a specific font for the preferences only as there are no textual elements in the "
    "main program. We suggest Centurion Light SF at 8pt, which you will find bundled in the vidOv program folder. "
    "Choose a small 8pt font for each.";
const char kSoundsTitle[] = "Help on Configuring Sounds";
const char kSoundsText[] =
    "The sound panel allows you to configure the sounds that occur within vidOv. Some of the animations have "
    "associated sounds, you can control these here..";
const char kDevelopmentTitle[] = "Help on the Development Tab";
const char kDevelopmentText[] =
    "This tab contains elements that will assist in debugging and developing this program further. ";
const char kWindowTitle[] = "Help on the Widget Engine Quirk Modes";
const char kWindowText[] =
    "Opacity and window level are unusual settings for a Windows program. They come from an earlier version of "
    "this widget that ran on a widget engine, where every widget shared the same window tab. They are offered "
    "here as an experiment in bringing such a feature to a program of its own.";
const char kAboutTitle[] = "Help on the About Tab";
const char kAboutText[] = "The About tab tells you all about this program and how it came to be made.";
const char kResizingTitle[] = "Help on Resizing";
const char kResizingText[] =
    "This allows you to resize the whole prefs window by dragging the bottom right corner of the window. It "
    "provides an alternative method of supporting high DPI screens.";
const char kFontSizeTitle[] = "Help on Setting the Font size Dynamically";
const char kFontSizeText[] =
    "This is a read-only text box. It displays the current font as set when dynamic form resizing is enabled. "
    "Drag the right hand corner of the window downward and the form will auto-resize. This text box will display "
    "the resized font currently in operation for informational purposes only.";
}  // namespace

// Most pages have an outer and an inner frame that share the same title and text, so hovering over
// either one shows the same balloon. fraAbout has no inner row, and the last two rows belong to
// single controls rather than frames.
const PrefsHoverHelp kPrefsHoverHelp[] = {
    {C::fraGeneral, kBalloons, kGeneralTitle, kGeneralText},
    {C::fraGeneralInner, kBalloons, kGeneralTitle, kGeneralText},
    {C::fraConfig, kTips, kConfigTitle, kConfigText},
    {C::fraConfigInner, kTips, kConfigTitle, kConfigText},
    {C::fraFonts, kBalloons, kFontsTitle, kFontsText},
    {C::fraFontsInner, kBalloons, kFontsTitle, kFontsText},
    {C::fraSounds, kTips, kSoundsTitle, kSoundsText},
    {C::fraSoundsInner, kTips, kSoundsTitle, kSoundsText},
    // The two Position frames are gated by different settings.
    {C::fraPosition, kTips, kPositionTitle, kPositionText},
    {C::fraPositionInner, kBalloons, kPositionTitle, kPositionText},
    {C::fraDevelopment, kBalloons, kDevelopmentTitle, kDevelopmentText},
    {C::fraDevelopmentInner, kBalloons, kDevelopmentTitle, kDevelopmentText},
    {C::fraWindow, kTips, kWindowTitle, kWindowText},
    {C::fraWindowInner, kTips, kWindowTitle, kWindowText},
    {C::fraAbout, kTips, kAboutTitle, kAboutText},
    {C::chkEnableResizing, kTips, kResizingTitle, kResizingText},
    {C::txtPrefsFontCurrentSize, kBalloons, kFontSizeTitle, kFontSizeText},
};
// Computed the same way as kPrefsTooltipCount, so it follows the table's length.
const size_t kPrefsHoverHelpCount = sizeof kPrefsHoverHelp / sizeof kPrefsHoverHelp[0];

// Scans the table in order and returns the first row whose control matches. A control with no row,
// such as btnSave, gives nullptr. The returned pointer refers into the static table, so it stays
// valid for the whole run and must not be freed.
const PrefsHoverHelp* findPrefsHoverHelp(PrefsControl control) {
    for (const auto& h : kPrefsHoverHelp)
        if (h.control == control) return &h;
    return nullptr;
}

}  // namespace orvelle
