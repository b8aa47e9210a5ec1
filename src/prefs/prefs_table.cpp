#include "prefs/prefs_table.h"

#include "prefs/about_text.h"

namespace orvelle {

using forms::ControlRow;
using K = forms::Kind;
using namespace forms;

const char kDefaultEditorExample[] = "eg. C:\\Projects\\orvelle\\CMakeLists.txt";

namespace {
// Our own layout is drawn on a 96 DPI grid; at that density a pixel is 15 twips.
constexpr int PX(int pixels) { return pixels * 15; }
constexpr unsigned R = styleRightAlign, C = styleCentre, H = styleHidden, NB = styleNoBorder, RO = styleReadOnly,
                   ML = styleMultiLine;
constexpr int pageW = 8430;              // right edge of the last tab button less the gutter
constexpr int innerW = pageW - PX(16);  // the borderless inner frame of a page
constexpr int inner(int pageHeight) { return pageHeight - PX(26); }
}  // namespace

#define TAB(F, I, IC, L, LEFT, W, CAPTION)                                                                        \
    {F, -1, K::Frame, "", LEFT, -15, W, 1140, "", NB}, {I, -1, K::Image, F, (W - 600) / 2, 225, 600, 600, "", 0}, \
        {IC, -1, K::Image, F, (W - 600) / 2, 225, 600, 600, "", H},                                             \
        {L, -1, K::Label, F, 30, 855, W - 60, 240, CAPTION, C}

const ControlRow kPrefsControls[] = {
    // The tab row, left to right on screen.
    TAB("fraGeneralButton", "imgGeneral", "imgGeneralClicked", "lblGeneral", 240, 930, "General"),
    TAB("fraConfigButton", "imgConfig", "imgConfigClicked", "lblConfig", 1215, 930, "Config."),
    TAB("fraFontsButton", "imgFonts", "imgFontsClicked", "lblFonts", 2280, 930, "Fonts"),
    TAB("fraSoundsButton", "imgSounds", "imgSoundsClicked", "lblSounds", 3315, 930, "Sounds"),
    TAB("fraPositionButton", "imgPosition", "imgPositionClicked", "lblPosition", 4410, 930, "Position"),
    TAB("fraDevelopmentButton", "imgDevelopment", "imgDevelopmentClicked", "lblDevelopment", 5490, 1065,
        "Development"),
    TAB("fraWindowButton", "imgWindow", "imgWindowClicked", "lblWindow", 6615, 975, "Window"),
    TAB("fraAboutButton", "imgAbout", "imgAboutClicked", "lblAbout", 7695, 975, "About"),

    // General.
    {"fraGeneral", -1, K::Frame, "", 240, 1150, pageW, 3422, "General", 0},
    {"fraGeneralInner", -1, K::Frame, "fraGeneral", PX(8), PX(18), innerW, inner(3422), "", NB},
    {"lblGen", 0, K::Label, "fraGeneralInner", 0, PX(14), PX(160), PX(17), "Auto Start :", R},
    {"chkGenStartup", -1, K::CheckBox, "fraGeneralInner", PX(168), PX(12), PX(370), PX(20),
     "Run this widget at Windows Startup *", 0},
    {"lblGen", 1, K::Label, "fraGeneralInner", 0, PX(54), PX(160), PX(17), "Stamp Functions :", R},
    {"chkGaugeFunctions", -1, K::CheckBox, "fraGeneralInner", PX(168), PX(52), PX(370), PX(20),
     "Double Click Enabled *", 0},
    {"lblGen", 2, K::Label, "fraGeneralInner", PX(168), PX(80), PX(370), PX(34),
     "When checked this box enables the double click functionality. That's it! *", 0},

    // Configuration.
    {"fraConfig", -1, K::Frame, "", 240, 1150, pageW, 4852, "Configuration", H},
    {"fraConfigInner", -1, K::Frame, "fraConfig", PX(8), PX(18), innerW, inner(4852), "", NB},
    {"lblConfigTab", 0, K::Label, "fraConfigInner", 0, PX(16), PX(160), PX(17), "Gauge Size :", R},
    {"sliGaugeSize", -1, K::Slider, "fraConfigInner", PX(160), PX(8), PX(380), PX(30), "", 0},
    {"lblConfigTab", 1, K::Label, "fraConfigInner", PX(153), PX(40), PX(40), PX(17), "5", C},
    {"lblConfigTab", 2, K::Label, "fraConfigInner", PX(227), PX(40), PX(40), PX(17), "50", C},
    {"lblConfigTab", 3, K::Label, "fraConfigInner", PX(293), PX(40), PX(40), PX(17), "90", C},
    {"lblConfigTab", 4, K::Label, "fraConfigInner", PX(359), PX(40), PX(40), PX(17), "130", C},
    {"lblConfigTab", 5, K::Label, "fraConfigInner", PX(441), PX(40), PX(40), PX(17), "180", C},
    {"lblConfigTab", 6, K::Label, "fraConfigInner", PX(500), PX(40), PX(46), PX(17), "220 (%)", C},
    {"lblConfigTab", 7, K::Label, "fraConfigInner", PX(168), PX(62), PX(370), PX(30),
     "Adjust to a percentage of the original size. You can also use Ctrl+Mousewheel. Immediate. *", 0},
    {"lblConfigTab", 8, K::Label, "fraConfigInner", 0, PX(108), PX(160), PX(17), "Mouse Wheel Resize :", R},
    {"cmbScrollWheelDirection", -1, K::ComboBox, "fraConfigInner", PX(168), PX(104), PX(110), PX(21), "", 0},
    {"lblConfigTab", 9, K::Label, "fraConfigInner", PX(168), PX(132), PX(370), PX(30),
     "The scroll-wheel resizing direction can be determined here. The direction chosen causes the image to "
     "grow. *",
     0},
    {"chkEnableTooltips", -1, K::CheckBox, "fraConfigInner", PX(168), PX(176), PX(370), PX(20),
     "Enable Tooltips on all Controls", 0},
    {"chkEnableBalloonTooltips", -1, K::CheckBox, "fraConfigInner", PX(168), PX(202), PX(370), PX(20),
     "Enable Balloon Tooltips on all Controls *", 0},
    {"chkShowTaskbar", -1, K::CheckBox, "fraConfigInner", PX(168), PX(228), PX(370), PX(20),
     "Show Widget in Taskbar", 0},

    // Position.
    {"fraPosition", -1, K::Frame, "", 240, 1150, pageW, 7440, "Position", H},
    {"fraPositionInner", -1, K::Frame, "fraPosition", PX(8), PX(18), innerW, inner(7440), "", NB},
    {"lblPosition", 0, K::Label, "fraPositionInner", 0, PX(14), PX(160), PX(17), "Aspect Ratio Hidden Mode :", R},
    {"cmbAspectHidden", -1, K::ComboBox, "fraPositionInner", PX(168), PX(10), PX(130), PX(21), "", 0},
    {"lblPosition", 6, K::Label, "fraPositionInner", PX(168), PX(38), PX(370), PX(96),
     "Tablets only. Don't fiddle with this unless you really know what you are doing. Here you can choose "
     "whether this widget is hidden by default in either landscape or portrait mode or not at all. This option "
     "allows you to have certain widgets that do not obscure the screen in either landscape or portrait. If you "
     "accidentally set it so you can't find your widget on screen then change the setting here to NONE.",
     0},
    {"lblPosition", 1, K::Label, "fraPositionInner", 0, PX(146), PX(160), PX(17), "Widget Position by Percent:", R},
    {"cmbWidgetPosition", -1, K::ComboBox, "fraPositionInner", PX(168), PX(142), PX(130), PX(21), "", 0},
    {"lblPosition", 7, K::Label, "fraPositionInner", PX(168), PX(170), PX(370), PX(42),
     "Tablets only. The widget can be positioned proportionally when switching between portrait/landscape. If "
     "you want to enable this, disable the options below.",
     0},
    {"chkPreventDragging", -1, K::CheckBox, "fraPositionInner", PX(168), PX(216), PX(370), PX(20),
     "Widget Position Locked. *", 0},
    {"lblPosition", 8, K::Label, "fraPositionInner", PX(168), PX(240), PX(370), PX(96),
     "Checking this box turns off the ability to drag the program with the mouse. The widget can be locked into "
     "a certain position in either landscape/portrait mode, it ensures that the widget always appears exactly "
     "where you want it to. Using the fields adjacent, you can assign a default x/y position for both Landscape "
     "or Portrait mode. When the widget is locked in place (using the Widget Position Locked option in the "
     "Window Tab), this value is set automatically.",
     0},
    {"lblPosition", 2, K::Label, "fraPositionInner", 0, PX(346), PX(160), PX(17), "Widget Locked in Landscape:", R},
    {"cmbWidgetLandscape", -1, K::ComboBox, "fraPositionInner", PX(168), PX(342), PX(90), PX(21), "", 0},
    {"lblPosition", 10, K::Label, "fraPositionInner", PX(262), PX(346), PX(8), PX(17), "*", 0},
    {"lblPosition", 3, K::Label, "fraPositionInner", PX(272), PX(346), PX(154), PX(17), "Widget Locked in Portrait:", R},
    {"cmbWidgetPortrait", -1, K::ComboBox, "fraPositionInner", PX(432), PX(342), PX(90), PX(21), "", 0},
    {"lblPosition", 4, K::Label, "fraPositionInner", 0, PX(376), PX(160), PX(17), "Landscape Left X pos :", R},
    {"txtLandscapeHoffset", -1, K::TextBox, "fraPositionInner", PX(168), PX(372), PX(80), PX(21), "", 0},
    {"lblPosition", 9, K::Label, "fraPositionInner", 0, PX(406), PX(160), PX(17), "Landscape Top Y pos :", R},
    {"txtLandscapeVoffset", -1, K::TextBox, "fraPositionInner", PX(168), PX(402), PX(80), PX(21), "", 0},
    {"lblPosition", 11, K::Label, "fraPositionInner", PX(254), PX(406), PX(24), PX(17), "(px)", 0},
    {"lblPosition", 5, K::Label, "fraPositionInner", PX(272), PX(376), PX(154), PX(17), "Portrait Left X pos :", R},
    {"txtPortraitHoffset", -1, K::TextBox, "fraPositionInner", PX(432), PX(372), PX(80), PX(21), "", 0},
    {"lblPosition", 12, K::Label, "fraPositionInner", PX(272), PX(406), PX(154), PX(17), "Portrait Top Y pos :", R},
    {"txtPortraitYoffset", -1, K::TextBox, "fraPositionInner", PX(432), PX(402), PX(80), PX(21), "", 0},
    {"lblPosition", 13, K::Label, "fraPositionInner", PX(518), PX(406), PX(28), PX(17), "(px)", 0},

    // Development.
    {"fraDevelopment", -1, K::Frame, "", 240, 1150, pageW, 6663, "Development", H},
    {"fraDevelopmentInner", -1, K::Frame, "fraDevelopment", PX(8), PX(18), innerW, inner(6663), "", NB},
    {"lblDebug", 0, K::Label, "fraDevelopmentInner", 0, PX(14), PX(160), PX(17), "Debug :", R},
    {"cmbDebug", -1, K::ComboBox, "fraDevelopmentInner", PX(168), PX(10), PX(130), PX(21), "", 0},
    {"lblDebug", 1, K::Label, "fraDevelopmentInner", PX(168), PX(38), PX(370), PX(30),
     "Turning on the debugging will provide extra information in the debug window.  *", 0},
    {"lblDebug", 2, K::Label, "fraDevelopmentInner", 0, PX(82), PX(160), PX(17), "DblClick Command :", R},
    {"txtDblClickCommand", -1, K::TextBox, "fraDevelopmentInner", PX(168), PX(78), PX(370), PX(21), "", 0},
    {"lblDebug", 3, K::Label, "fraDevelopmentInner", PX(168), PX(104), PX(370), PX(30),
     "Default command to run when the stamp receives a double-click eg %SystemRoot%/system32/ncpa.cpl", 0},
    {"lblDebug", 4, K::Label, "fraDevelopmentInner", 0, PX(148), PX(160), PX(17), "Open File :", R},
    {"txtOpenFile", -1, K::TextBox, "fraDevelopmentInner", PX(168), PX(144), PX(332), PX(21), "", 0},
    {"btnOpenFile", -1, K::Button, "fraDevelopmentInner", PX(506), PX(143), PX(30), PX(23), "...", 0},
    {"lblDebug", 5, K::Label, "fraDevelopmentInner", PX(168), PX(170), PX(370), PX(17),
     "Shift+double-clicking on the widget image will open this file. ", 0},
    {"fraDefaultEditor", -1, K::Frame, "fraDevelopmentInner", 0, PX(200), innerW, PX(200), "", NB},
    {"lblDebug", 6, K::Label, "fraDefaultEditor", 0, PX(4), PX(160), PX(17), "Default Editor :", R},
    {"txtDefaultEditor", -1, K::TextBox, "fraDefaultEditor", PX(168), 0, PX(332), PX(21), kDefaultEditorExample, 0},
    {"btnDefaultEditor", -1, K::Button, "fraDefaultEditor", PX(506), PX(-1), PX(30), PX(23), "...", 0},
    {"lblDebug", 9, K::Label, "fraDefaultEditor", PX(168), PX(28), PX(370), PX(44),
     "Development only: the path of this program's development project file. It works only when the source is "
     "unpacked locally and debug is ON.",
     0},
    {"lblGitHub", -1, K::Label, "fraDefaultEditor", PX(168), PX(80), PX(370), PX(30),
     "You can find the code for this widget on GitHub, double-click this link: "
     "https://github.com/orvelle/orvelle",
     0},

    // Fonts.
    {"fraFonts", -1, K::Frame, "", 240, 1150, pageW, 3615, "Fonts", H},
    {"fraFontsInner", -1, K::Frame, "fraFonts", PX(8), PX(18), innerW, inner(3615), "", NB},
    {"lblFontsTab", 0, K::Label, "fraFontsInner", 0, PX(14), PX(160), PX(17), "Preferences Font :", R},
    {"txtPrefsFont", -1, K::TextBox, "fraFontsInner", PX(168), PX(10), PX(250), PX(21), "Times New Roman", RO},
    {"btnPrefsFont", -1, K::Button, "fraFontsInner", PX(426), PX(9), PX(80), PX(23), "Font", 0},
    {"lblFontsTab", 1, K::Label, "fraFontsInner", 0, PX(44), PX(160), PX(17), "Font Size :", R},
    {"txtPrefsFontSize", -1, K::TextBox, "fraFontsInner", PX(168), PX(40), PX(50), PX(21), "8", RO},
    {"lblFontsTab", 7, K::Label, "fraFontsInner", PX(224), PX(44), PX(30), PX(17), "pt", 0},
    {"lblCurrentFontsTab", -1, K::Label, "fraFontsInner", 0, PX(74), PX(160), PX(17), "Current font", R | H},
    {"txtPrefsFontCurrentSize", -1, K::TextBox, "fraFontsInner", PX(168), PX(70), PX(50), PX(21), "", RO | H},
    {"lblFontsTab", 2, K::Label, "fraFontsInner", PX(168), PX(104), PX(370), PX(30),
     "The font chosen here is used by this window only: the widget itself shows no text.", 0},
    {"lblFontsTab", 6, K::Label, "fraFontsInner", PX(168), PX(140), PX(370), PX(30),
     "A small font of about 8 points suits the boxes of this window best.", 0},

    // Sounds.
    {"fraSounds", -1, K::Frame, "", 240, 1150, pageW, 1965, "Sounds", H},
    {"fraSoundsInner", -1, K::Frame, "fraSounds", PX(8), PX(18), innerW, inner(1965), "", NB},
    {"lblSoundsTab", 0, K::Label, "fraSoundsInner", 0, PX(14), PX(160), PX(17), "Audio :", R},
    {"chkEnableSounds", -1, K::CheckBox, "fraSoundsInner", PX(168), PX(12), PX(370), PX(20),
     "Enable Sounds for the Animations ", 0},
    {"lblSoundsTab", 1, K::Label, "fraSoundsInner", PX(168), PX(40), PX(370), PX(30),
     "When checked, this box enables all the sounds used during any animation/interaction with the main "
     "program.",
     0},

    // Window.
    {"fraWindow", -1, K::Frame, "", 240, 1150, pageW, 6300, "Window", H},
    {"fraWindowInner", -1, K::Frame, "fraWindow", PX(8), PX(18), innerW, inner(6300), "", NB},
    {"lblWindowTab", 0, K::Label, "fraWindowInner", 0, PX(14), PX(160), PX(17), "Window Level :", R},
    {"cmbWindowLevel", -1, K::ComboBox, "fraWindowInner", PX(168), PX(10), PX(220), PX(21), "", 0},
    {"lblWindowTab", 1, K::Label, "fraWindowInner", PX(168), PX(38), PX(370), PX(30),
     "This setting controls the relative layering of this widget. You may use it to place it on top of other "
     "windows or underneath. ",
     0},
    {"lblWindowTab", 2, K::Label, "fraWindowInner", 0, PX(88), PX(160), PX(17), "Opacity:", R},
    {"sliOpacity", -1, K::Slider, "fraWindowInner", PX(160), PX(80), PX(380), PX(30), "", 0},
    {"lblWindowTab", 3, K::Label, "fraWindowInner", PX(153), PX(112), PX(40), PX(17), "20%", C},
    {"lblWindowTab", 4, K::Label, "fraWindowInner", PX(320), PX(112), PX(60), PX(17), "Opacity", C},
    {"lblWindowTab", 5, K::Label, "fraWindowInner", PX(505), PX(112), PX(40), PX(17), "100%", C},
    {"lblWindowTab", 6, K::Label, "fraWindowInner", PX(168), PX(134), PX(370), PX(17),
     "Set the program transparency level. *", 0},
    {"chkIgnoreMouse", -1, K::CheckBox, "fraWindowInner", PX(168), PX(162), PX(370), PX(20), "Ignore Mouse *", 0},
    {"lblWindowTab", 7, K::Label, "fraWindowInner", PX(168), PX(186), PX(370), PX(30),
     "Checking this box causes the program to ignore all mouse events except right click menu interactions.", 0},
    {"fraHiding", -1, K::Frame, "fraWindowInner", 0, PX(226), innerW, PX(150), "", NB},
    {"lblWindowTab", 8, K::Label, "fraHiding", 0, PX(4), PX(160), PX(17), "Hiding :", R},
    {"chkWidgetHidden", -1, K::CheckBox, "fraHiding", PX(168), PX(2), PX(370), PX(20), "Hiding Widget *", 0},
    {"lblWindowTab", 9, K::Label, "fraHiding", PX(168), PX(28), PX(370), PX(44),
     "Can also be hidden using the widget's right click menu. Note: if set from the menu it will re-appear "
     "automatically within the number of minutes selected below.",
     0},
    {"cmbHidingTime", -1, K::ComboBox, "fraHiding", PX(168), PX(78), PX(140), PX(21), "", 0},

    // About. The numbers come before the dots so that they lie above them.
    {"fraAbout", -1, K::Frame, "", 240, 1150, pageW, 8580, "About", H},
    {"lblAboutTab", 0, K::Label, "fraAbout", PX(16), PX(24), PX(90), PX(17), "Version", 0},
    {"lblMajorVersion", -1, K::Label, "fraAbout", PX(100), PX(24), PX(16), PX(17), "0", R},
    {"lblMinorVersion", -1, K::Label, "fraAbout", PX(122), PX(24), PX(22), PX(17), "0", C},
    {"lblRevisionNum", -1, K::Label, "fraAbout", PX(153), PX(24), PX(24), PX(17), "0", 0},
    {"lblDotDot", -1, K::Label, "fraAbout", PX(116), PX(24), PX(35), PX(17), ".        .", 0},
    {"lblAboutTab", 1, K::Label, "fraAbout", PX(16), PX(46), PX(90), PX(17), "Originator", 0},
    {"lblAboutTab", 2, K::Label, "fraAbout", PX(110), PX(46), PX(240), PX(17), "Ayla Verrin", 0},
    {"lblAboutTab", 3, K::Label, "fraAbout", PX(16), PX(66), PX(94), PX(17), "Current Developer", 0},
    {"lblAboutTab", 4, K::Label, "fraAbout", PX(110), PX(66), PX(240), PX(17), "Tomas Okoro", 0},
    {"lblAboutTab", 5, K::Label, "fraAbout", PX(16), PX(86), PX(90), PX(17), "Target", 0},
    {"lblAboutTab", 6, K::Label, "fraAbout", PX(110), PX(86), PX(300), PX(17),
     "Windows XP, Vista, 7, 8, 10  && 11 + ReactOS", 0},
    {"lblAboutTab", 7, K::Label, "fraAbout", PX(110), PX(104), PX(240), PX(17), "(32bit WoW64)", 0},
    {"btnDonate", -1, K::Button, "fraAbout", PX(440), PX(20), PX(104), PX(23), "&Donate", 0},
    {"btnFacebook", -1, K::Button, "fraAbout", PX(440), PX(46), PX(104), PX(23), "&Facebook", 0},
    {"btnUpdate", -1, K::Button, "fraAbout", PX(440), PX(72), PX(104), PX(23), "&Update", 0},
    {"btnAboutDebugInfo", -1, K::Button, "fraAbout", PX(440), PX(98), PX(104), PX(23), "Debug &Info.", 0},
    {"fraScrollbarCover", -1, K::Frame, "fraAbout", 7980, PX(132), 420, 6435, "", NB | H},
    {"txtAboutText", -1, K::TextBox, "fraAbout", PX(10), PX(132), PX(542), 6435, kBuiltInAboutText, ML | RO},

    // Below the pages.
    {"btnHelp", -1, K::Button, "", 240, 4722, 1200, 360, "Help", 0},
    {"lblAsterix", -1, K::Label, "", 1560, 4782, 4500, 255, "All controls marked with a * take effect immediately.",
     0},
    {"chkEnableResizing", -1, K::CheckBox, "", 1560, 4752, 3000, 300, "Enable Corner Resize", H},
    {"btnSave", -1, K::Button, "", 6220, 4722, 1200, 360, "&Save", 0},
    {"btnCancel", -1, K::Button, "", 7470, 4722, 1200, 360, "&Close", 0},
};
const size_t kPrefsControlCount = sizeof kPrefsControls / sizeof kPrefsControls[0];

#undef TAB

}  // namespace orvelle
