#include "prefs/prefs_tooltips_table.h"

#include <cstring>

namespace orvelle {

namespace {
const char kEditorText[] =
    "Select the development project file of this program here if you want to edit the program; you will need "
    "access to its source code for this to work.";
const char kFontAdvice[] =
    "We recommend the font Centurion Light SF at 8 points for the text of this window.";

const char kPositionTitle[] = "Help on Tablet Positioning";
const char kPositionText[] =
    "This tab allows you to determine the X and Y positioning of your widget in landscape and portrait screen "
    "modes. Best left well alone unless you use Windows on a tablet.";
}  // namespace

const PrefsTooltip kPrefsTooltips[] = {
    {"imgConfig", -1, "Opens the configuration tab"},
    {"imgConfigClicked", -1, "Opens the configuration tab"},
    {"imgDevelopment", -1, "Opens the Development tab"},
    {"imgDevelopmentClicked", -1, "Opens the Development tab"},
    {"imgPosition", -1, "Opens the Position tab"},
    {"imgPositionClicked", -1, "Opens the Position tab"},
    {"btnSave", -1, "Save the changes you have made to the preferences"},
    {"btnHelp", -1, "Open the help utility"},
    {"imgSounds", -1, "Opens the Sounds tab"},
    {"imgSoundsClicked", -1, "Opens the Sounds tab"},
    {"btnCancel", -1, "Close the utility"},
    {"imgWindow", -1, "Opens the Window tab"},
    {"imgWindowClicked", -1, "Opens the Window tab"},
    {"lblWindow", -1, "Opens the Window tab"},
    {"imgFonts", -1, "Opens the Fonts tab"},
    {"imgFontsClicked", -1, "Opens the Fonts tab"},
    {"imgGeneral", -1, "Opens the general tab"},
    {"imgGeneralClicked", -1, "Opens the general tab"},
    {"lblPosition", 6,
        "Tablets only. Don't fiddle with this unless you really know what you are doing. Here you can choose "
        "whether this planet widget is hidden by default in either landscape or portrait mode or not at all. "
        "This option allows you to have certain widgets that do not obscure the screen in either landscape "
        "or portrait. If you accidentally set it so you can't find your widget on screen then change the "
        "setting here to NONE."},
    {"chkGenStartup", -1, "Check this box to enable the automatic start of the program when Windows is started."},
    {"chkGaugeFunctions", -1,
        "When checked this box enables any functionality. Any adjustment takes place instantly. "},
    {"txtPortraitYoffset", -1, "Field to hold the vertical offset for the widget position in portrait mode."},
    {"txtPortraitHoffset", -1, "Field to hold the horizontal offset for the widget position in portrait mode."},
    {"txtLandscapeVoffset", -1, "Field to hold the horizontal offset for the widget position in landscape mode."},
    {"txtLandscapeHoffset", -1, "Field to hold the horizontal offset for the widget position in landscape mode."},
    {"cmbWidgetLandscape", -1,
        "The widget can be locked into landscape mode, it ensures that the widget always appears where you "
        "want it to. Using the fields below, you can assign a default x/y position for Landscape mode. "},
    {"cmbWidgetPortrait", -1,
        "The widget can be locked into portrait mode, it ensures that the widget always appears where you "
        "want it to. Using the fields below, you can assign a default x/y position for portrait mode. "},
    {"cmbWidgetPosition", -1,
        "Tablets only. The widget can be positioned proportionally when switching between "
        "portrait/landscape. If you want to enable this, disable the options below."},
    {"cmbAspectHidden", -1,
        " Here you can choose whether the widget is hidden by default in either landscape or portrait mode "
        "or not at all. This allows you to have certain widgets that do not obscure the screen in one mode "
        "or another. If you accidentally set it so you can't find it on screen then change the setting here "
        "to none."},
    {"chkEnableSounds", -1,
        "Check this box to enable or disable all of the sounds used during any animation on the main screen."},
    {"btnDefaultEditor", -1, kEditorText},
    {"txtDblClickCommand", -1, "Enter a Windows command for the gauge to operate when double-clicked."},
    {"btnOpenFile", -1, "Click to select a particular file for the gauge to run or open when double-clicked."},
    {"txtOpenFile", -1, "Enter a particular file for the gauge to run or open when double-clicked."},
    {"cmbDebug", -1, "Choose to set debug mode."},
    {"txtPrefsFontSize", -1, "Choose a font size that fits the text boxes"},
    {"btnPrefsFont", -1, "The Font Selector."},
    {"txtPrefsFont", -1,
        "Disabled for manual input. Choose a font via the font selector to be used only for this preferences "
        "window"},
    {"cmbWindowLevel", -1,
        "You can determine the window position here. Set to bottom to keep the widget below other windows."},
    {"cmbHidingTime", -1, "."},
    {"chkEnableResizing", -1, "Provides an alternative method of supporting high DPI screens."},
    {"chkPreventDragging", -1,
        "Checking this box turns off the ability to drag the program with the mouse. The locking in position "
        "effect takes place instantly."},
    {"chkIgnoreMouse", -1, "Checking this box causes the program to ignore all mouse events."},
    {"sliOpacity", -1, "Set the transparency of the program. Any change in opacity takes place instantly."},
    {"cmbScrollWheelDirection", -1,
        "To change the direction of the mouse scroll wheel when resiziing the planet gauge."},
    {"chkEnableBalloonTooltips", -1,
        "Check the box to enable larger balloon tooltips for all controls on the main program"},
    {"chkShowTaskbar", -1, "Check the box to show the widget in the taskbar"},
    {"chkEnableTooltips", -1, "Check the box to enable tooltips for all controls on the main program"},
    {"sliGaugeSize", -1,
        "Adjust to a percentage of the original size. Any adjustment in size takes place instantly (you can "
        "also use Ctrl+Mousewheel hovering over the planet itself)."},
    {"btnFacebook", -1, "This will link you to the our desktop widget program users Group."},
    {"imgAbout", -1, "Opens the About tab"},
    {"btnAboutDebugInfo", -1, "This gives access to the debugging tool"},
    {"btnDonate", -1, "Buy me a Kofi! This button opens a browser window and connects to Kofi donation page"},
    {"btnUpdate", -1, "Here you can visit the update location where you can download new versions of the programs."},
    {"lblFontsTab", 0, kFontAdvice},
    {"lblFontsTab", 1, kFontAdvice},
    {"lblFontsTab", 2, kFontAdvice},
    {"lblFontsTab", 6, kFontAdvice},
    {"lblFontsTab", 7, "Choose a font size that fits the text boxes"},
    {"txtPrefsFontCurrentSize", -1,
        "Disabled for manual input. Shows the current font size when form resizing is enabled."},
    {"lblCurrentFontsTab", -1, "Disabled for manual input. Shows the current font size when form resizing is enabled."},
};
const size_t kPrefsTooltipCount = sizeof kPrefsTooltips / sizeof kPrefsTooltips[0];

bool prefsTooltipsOn(const char* enableTooltips) {
    return enableTooltips != nullptr && std::strcmp(enableTooltips, "1") == 0;
}

namespace {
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

const PrefsHoverHelp kPrefsHoverHelp[] = {
    {"fraGeneral", kBalloons, kGeneralTitle, kGeneralText},
    {"fraGeneralInner", kBalloons, kGeneralTitle, kGeneralText},
    {"fraConfig", kTips, kConfigTitle, kConfigText},
    {"fraConfigInner", kTips, kConfigTitle, kConfigText},
    {"fraFonts", kBalloons, kFontsTitle, kFontsText},
    {"fraFontsInner", kBalloons, kFontsTitle, kFontsText},
    {"fraSounds", kTips, kSoundsTitle, kSoundsText},
    {"fraSoundsInner", kTips, kSoundsTitle, kSoundsText},
    // The two Position frames are gated by different settings.
    {"fraPosition", kTips, kPositionTitle, kPositionText},
    {"fraPositionInner", kBalloons, kPositionTitle, kPositionText},
    {"fraDevelopment", kBalloons, kDevelopmentTitle, kDevelopmentText},
    {"fraDevelopmentInner", kBalloons, kDevelopmentTitle, kDevelopmentText},
    {"fraWindow", kTips, kWindowTitle, kWindowText},
    {"fraWindowInner", kTips, kWindowTitle, kWindowText},
    {"fraAbout", kTips, kAboutTitle, kAboutText},
    {"chkEnableResizing", kTips, kResizingTitle, kResizingText},
    {"txtPrefsFontCurrentSize", kBalloons, kFontSizeTitle, kFontSizeText},
};
const size_t kPrefsHoverHelpCount = sizeof kPrefsHoverHelp / sizeof kPrefsHoverHelp[0];

const PrefsHoverHelp* findPrefsHoverHelp(const char* control) {
    if (control == nullptr) return nullptr;
    for (const auto& h : kPrefsHoverHelp)
        if (std::strcmp(h.control, control) == 0) return &h;
    return nullptr;
}

}  // namespace orvelle
