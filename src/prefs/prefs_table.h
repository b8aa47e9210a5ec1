/*
 * Describes every page and control of the preferences window through two X-macro lists,
 * PREFS_PAGES and PREFS_CONTROLS, each expanded several times with a different row macro. The
 * header's expansions keep only identifiers and names, giving the PrefsPage and PrefsControl
 * enumerators, kPrefsTabs and the names table. The source file's expansion keeps coordinates,
 * captions and styles for kPrefsControls. Because every table comes from the same list in the same
 * order, an enumerator's value is its row index in each. Page frames read their height and caption
 * back through prefsTab, and slider labels compute their left edge from a SliderScale.
 */
#pragma once
// The preferences window as data. One table of pages (on-screen order) and one of controls, in creation
// order (which is also the keyboard's reading order); the control identifiers are generated from the
// same rows, so every look-up of a control is checked by the compiler. Pure.
#include "forms/control_table.h"
#include "panels/addresses.h"

#include <algorithm>
#include <cstddef>

namespace orvelle {

// P(id, key kept in lastSelectedTab, tab caption, page caption, picture stem, tab left, tab width,
//   page height while corner resizing is off), left to right on screen.
#define PREFS_PAGES(P, ...)                                                                                  \
    P(__VA_ARGS__, General, "general", "General", "General", "general", 240, 930, 3422)                     \
    P(__VA_ARGS__, Config, "config", "Config.", "Configuration", "config", 1215, 930, 4852)                 \
    P(__VA_ARGS__, Fonts, "fonts", "Fonts", "Fonts", "font", 2280, 930, 3615)                                \
    P(__VA_ARGS__, Sounds, "sounds", "Sounds", "Sounds", "sounds", 3315, 930, 1965)                          \
    P(__VA_ARGS__, Position, "position", "Position", "Position", "position", 4410, 930, 7440)                \
    P(__VA_ARGS__, Development, "development", "Development", "Development", "development", 5490, 1065, 6663) \
    P(__VA_ARGS__, Window, "window", "Window", "Window", "windows", 6615, 975, 6300)                         \
    P(__VA_ARGS__, About, "about", "About", "About", "about", 7695, 975, 8580)

// The four controls of one tab: its frame, its picture, its pressed picture and its caption.
#define PREFS_TAB_ROWS(CTL, ARR, id, key, caption, pageCaption, stem, left, width, pageHeight) \
    CTL(fra##id##Button, Frame, form, left, prefsLayout::tabTop, width, prefsLayout::tabHeight, "", NB) \
    CTL(img##id, Image, fra##id##Button, (width - 600) / 2, 225, 600, 600, "", 0)              \
    CTL(img##id##Clicked, Image, fra##id##Button, (width - 600) / 2, 225, 600, 600, "", H)     \
    CTL(lbl##id, Label, fra##id##Button, 30, 855, width - 60, 240, caption, C)

// A page's frame, and the borderless frame inside it that holds its controls.
#define PREFS_PAGE_FRAME(CTL, id, style)                                                                   \
    CTL(fra##id, Frame, form, prefsLayout::gutter, prefsLayout::pageTop, pageW, prefsTab(PrefsPage::id).pageHeight, \
        prefsTab(PrefsPage::id).pageCaption, style)
// Sits 8 px in from the page frame's left and 18 px down, sized by innerW and inner() so an 8 px
// margin remains around it. The About page has no inner frame; its controls lie directly in
// fraAbout.
#define PREFS_INNER_FRAME(CTL, id) \
    CTL(fra##id##Inner, Frame, fra##id, PX(8), PX(18), innerW, inner(prefsTab(PrefsPage::id).pageHeight), "", NB)

// A slider's place in its container (96-DPI pixels) and the range of values it offers. The labels under
// it name values of that range, each centred under the point of the slider that stands for it: the
// trackbar's channel begins 8 pixels in and its thumb is 11 wide, so the lowest value lies 13 pixels in
// from the slider's left edge and the highest 13 in from its right.
struct SliderScale {
    // In 96-DPI pixels within the container. The slider rows pass these through PX, while
    // sliderLabelLeft uses them as they are.
    int left, width;
    // Ends of the slider's range. high must exceed low, because sliderLabelLeft divides by their
    // difference; for gauge size that difference is 215.
    int low, high;
};
// Taken off both ends, so a 380-px slider leaves a 354-px span between the points of its lowest
// and highest values.
constexpr int kSliderValueInset = 13;
// The ends of the ranges are macros, so that the labels' captions spell the very same numbers.
#define PREFS_GAUGE_SIZE_LOW 5
// Also spelled by the last gauge-size label, which appends " (%)" to read "220 (%)".
#define PREFS_GAUGE_SIZE_HIGH 220
// The opacity labels spell both ends with a "%" suffix, as "20%" and "100%".
#define PREFS_OPACITY_LOW 20
#define PREFS_OPACITY_HIGH 100
// The rows turn these into PX(160) = 2400 and PX(380) = 5700 twips for sliGaugeSize.
constexpr SliderScale kGaugeSizeScale{160, 380, PREFS_GAUGE_SIZE_LOW, PREFS_GAUGE_SIZE_HIGH};
// Same place and width as the gauge slider, so the opacity end labels, 40 px wide, land at 153 and
// 507 px before the frame clamp.
constexpr SliderScale kOpacityScale{160, 380, PREFS_OPACITY_LOW, PREFS_OPACITY_HIGH};

// The left edge of a label `width` pixels wide centred under `value`, to the nearest pixel.
constexpr int sliderLabelLeft(const SliderScale& s, int value, int width) {
    // span is the pixel distance from the lowest value's point to the highest's; range is the
    // number of value steps. Both are 354 and 215 for gauge size.
    const int span = s.width - 2 * kSliderValueInset, range = s.high - s.low;
    // Adding range before dividing by 2 * range rounds to the nearest pixel. For value 50 and
    // width 40 on the gauge scale, (2 * 45 * 354 + 215) / 430 = 74, so the left edge is 160 + 13 +
    // 74 - 20 = 227 px. For value 5 the result is 153, left of the slider itself.
    return s.left + kSliderValueInset + (2 * (value - s.low) * span + range) / (2 * range) - width / 2;
}

// Expands x before stringizing, so PREFS_TEXT(PREFS_OPACITY_LOW) yields "20" rather than the
// macro's name.
#define PREFS_TEXT(x) PREFS_TEXT_(x)
#define PREFS_TEXT_(x) #x
// A label under a slider naming `value` followed by `suffix`, `width` pixels wide and `top` pixels down,
// in a page's inner frame: one that would reach past the frame's edge stops at it.
#define PREFS_SLIDER_LABEL(ARR, id, name, index, container, scale, value, suffix, top, width)                     \
    ARR(id, name, index, Label, container, std::min(PX(sliderLabelLeft(scale, value, width)), innerW - PX(width)), \
        PX(top), PX(width), PX(17), PREFS_TEXT(value) suffix, C)

// CTL(id, kind, container, left, top, width, height, caption, style): a control named as its id.
// ARR(id, name, index, kind, container, ...): a member of a control array. Twips, inside the container;
// `form` is the window itself.
#define PREFS_CONTROLS(CTL, ARR) \
    /* The tab row, left to right on screen. */ \
    PREFS_PAGES(PREFS_TAB_ROWS, CTL, ARR) \
    /* General. */ \
    PREFS_PAGE_FRAME(CTL, General, 0) \
    PREFS_INNER_FRAME(CTL, General) \
    ARR(lblGen0, lblGen, 0, Label, fraGeneralInner, 0, PX(14), PX(160), PX(17), "Auto Start :", R) \
    CTL(chkGenStartup, CheckBox, fraGeneralInner, PX(168), PX(12), PX(370), PX(20), \
        "Run this widget at Windows Startup *", 0) \
    ARR(lblGen1, lblGen, 1, Label, fraGeneralInner, 0, PX(54), PX(160), PX(17), "Stamp Functions :", R) \
    CTL(chkGaugeFunctions, CheckBox, fraGeneralInner, PX(168), PX(52), PX(370), PX(20), "Double Click Enabled *", 0) \
    ARR(lblGen2, lblGen, 2, Label, fraGeneralInner, PX(168), PX(80), PX(370), PX(34), \
        "When checked this box enables the double click functionality. That's it! *", 0) \
    /* Configuration. */ \
    PREFS_PAGE_FRAME(CTL, Config, H) \
    PREFS_INNER_FRAME(CTL, Config) \
    ARR(lblConfigTab0, lblConfigTab, 0, Label, fraConfigInner, 0, PX(16), PX(160), PX(17), "Gauge Size :", R) \
    CTL(sliGaugeSize, Slider, fraConfigInner, PX(kGaugeSizeScale.left), PX(8), PX(kGaugeSizeScale.width), PX(30), \
        "", 0) \
    PREFS_SLIDER_LABEL(ARR, lblConfigTab1, lblConfigTab, 1, fraConfigInner, kGaugeSizeScale, PREFS_GAUGE_SIZE_LOW, \
                       "", 40, 40) \
    PREFS_SLIDER_LABEL(ARR, lblConfigTab2, lblConfigTab, 2, fraConfigInner, kGaugeSizeScale, 50, "", 40, 40) \
    PREFS_SLIDER_LABEL(ARR, lblConfigTab3, lblConfigTab, 3, fraConfigInner, kGaugeSizeScale, 90, "", 40, 40) \
    PREFS_SLIDER_LABEL(ARR, lblConfigTab4, lblConfigTab, 4, fraConfigInner, kGaugeSizeScale, 130, "", 40, 40) \
    PREFS_SLIDER_LABEL(ARR, lblConfigTab5, lblConfigTab, 5, fraConfigInner, kGaugeSizeScale, 180, "", 40, 40) \
    PREFS_SLIDER_LABEL(ARR, lblConfigTab6, lblConfigTab, 6, fraConfigInner, kGaugeSizeScale, PREFS_GAUGE_SIZE_HIGH, \
                       " (%)", 40, 46) \
    ARR(lblConfigTab7, lblConfigTab, 7, Label, fraConfigInner, PX(168), PX(62), PX(370), PX(30), \
        "Adjust to a percentage of the original size. You can also use Ctrl+Mousewheel. Immediate. " \
        "*", 0) \
    ARR(lblConfigTab8, lblConfigTab, 8, Label, fraConfigInner, 0, PX(108), PX(160), PX(17), \
        "Mouse Wheel Resize :", R) \
    CTL(cmbScrollWheelDirection, ComboBox, fraConfigInner, PX(168), PX(104), PX(110), PX(21), "", 0) \
    ARR(lblConfigTab9, lblConfigTab, 9, Label, fraConfigInner, PX(168), PX(132), PX(370), PX(30), \
        "The scroll-wheel resizing direction can be determined here. The direction chosen causes " \
        "the image to grow. *", 0) \
    CTL(chkEnableTooltips, CheckBox, fraConfigInner, PX(168), PX(176), PX(370), PX(20), \
        "Enable Tooltips on all Controls", 0) \
    CTL(chkEnableBalloonTooltips, CheckBox, fraConfigInner, PX(168), PX(202), PX(370), PX(20), \
        "Enable Balloon Tooltips on all Controls *", 0) \
    CTL(chkShowTaskbar, CheckBox, fraConfigInner, PX(168), PX(228), PX(370), PX(20), "Show Widget in Taskbar", 0) \
    /* Position. */ \
    PREFS_PAGE_FRAME(CTL, Position, H) \
    PREFS_INNER_FRAME(CTL, Position) \
    ARR(lblPosition0, lblPosition, 0, Label, fraPositionInner, 0, PX(14), PX(160), PX(17), \
        "Aspect Ratio Hidden Mode :", R) \
    CTL(cmbAspectHidden, ComboBox, fraPositionInner, PX(168), PX(10), PX(130), PX(21), "", 0) \
    ARR(lblPosition6, lblPosition, 6, Label, fraPositionInner, PX(168), PX(38), PX(370), PX(96), \
        "Tablets only. Don't fiddle with this unless you really know what you are doing. Here you " \
        "can choose whether this widget is hidden by default in either landscape or portrait mode " \
        "or not at all. This option allows you to have certain widgets that do not obscure the " \
        "screen in either landscape or portrait. If you accidentally set it so you can't find your " \
        "widget on screen then change the setting here to NONE.", 0) \
    ARR(lblPosition1, lblPosition, 1, Label, fraPositionInner, 0, PX(146), PX(160), PX(17), \
        "Widget Position by Percent:", R) \
    CTL(cmbWidgetPosition, ComboBox, fraPositionInner, PX(168), PX(142), PX(130), PX(21), "", 0) \
    ARR(lblPosition7, lblPosition, 7, Label, fraPositionInner, PX(168), PX(170), PX(370), PX(42), \
        "Tablets only. The widget can be positioned proportionally when switching between " \
        "portrait/landscape. If you want to enable this, disable the options below.", 0) \
    CTL(chkPreventDragging, CheckBox, fraPositionInner, PX(168), PX(216), PX(370), PX(20), \
        "Widget Position Locked. *", 0) \
    ARR(lblPosition8, lblPosition, 8, Label, fraPositionInner, PX(168), PX(240), PX(370), PX(96), \
        "Checking this box turns off the ability to drag the program with the mouse. The widget can " \
        "be locked into a certain position in either landscape/portrait mode, it ensures that the " \
        "widget always appears exactly where you want it to. Using the fields adjacent, you can " \
        "assign a default x/y position for both Landscape or Portrait mode. When the widget is " \
        "locked in place (using the Widget Position Locked option in the Window Tab), this value is " \
        "set automatically.", 0) \
    ARR(lblPosition2, lblPosition, 2, Label, fraPositionInner, 0, PX(346), PX(160), PX(17), \
        "Widget Locked in Landscape:", R) \
    CTL(cmbWidgetLandscape, ComboBox, fraPositionInner, PX(168), PX(342), PX(90), PX(21), "", 0) \
    ARR(lblPosition10, lblPosition, 10, Label, fraPositionInner, PX(262), PX(346), PX(8), PX(17), "*", 0) \
    ARR(lblPosition3, lblPosition, 3, Label, fraPositionInner, PX(272), PX(346), PX(154), PX(17), \
        "Widget Locked in Portrait:", R) \
    CTL(cmbWidgetPortrait, ComboBox, fraPositionInner, PX(432), PX(342), PX(90), PX(21), "", 0) \
    ARR(lblPosition4, lblPosition, 4, Label, fraPositionInner, 0, PX(376), PX(160), PX(17), \
        "Landscape Left X pos :", R) \
    CTL(txtLandscapeHoffset, TextBox, fraPositionInner, PX(168), PX(372), PX(80), PX(21), "", 0) \
    ARR(lblPosition9, lblPosition, 9, Label, fraPositionInner, 0, PX(406), PX(160), PX(17), \
        "Landscape Top Y pos :", R) \
    CTL(txtLandscapeVoffset, TextBox, fraPositionInner, PX(168), PX(402), PX(80), PX(21), "", 0) \
    ARR(lblPosition11, lblPosition, 11, Label, fraPositionInner, PX(254), PX(406), PX(24), PX(17), "(px)", 0) \
    ARR(lblPosition5, lblPosition, 5, Label, fraPositionInner, PX(272), PX(376), PX(154), PX(17), \
        "Portrait Left X pos :", R) \
    CTL(txtPortraitHoffset, TextBox, fraPositionInner, PX(432), PX(372), PX(80), PX(21), "", 0) \
    ARR(lblPosition12, lblPosition, 12, Label, fraPositionInner, PX(280), PX(406), PX(146), PX(17), \
        "Portrait Top Y pos :", R) \
    CTL(txtPortraitYoffset, TextBox, fraPositionInner, PX(432), PX(402), PX(80), PX(21), "", 0) \
    ARR(lblPosition13, lblPosition, 13, Label, fraPositionInner, PX(518), PX(406), PX(28), PX(17), "(px)", 0) \
    /* Development. */ \
    PREFS_PAGE_FRAME(CTL, Development, H) \
    PREFS_INNER_FRAME(CTL, Development) \
    ARR(lblDebug0, lblDebug, 0, Label, fraDevelopmentInner, 0, PX(14), PX(160), PX(17), "Debug :", R) \
    CTL(cmbDebug, ComboBox, fraDevelopmentInner, PX(168), PX(10), PX(130), PX(21), "", 0) \
    ARR(lblDebug1, lblDebug, 1, Label, fraDevelopmentInner, PX(168), PX(38), PX(370), PX(30), \
        "Turning on the debugging will provide extra information in the debug window.  *", 0) \
    ARR(lblDebug2, lblDebug, 2, Label, fraDevelopmentInner, 0, PX(82), PX(160), PX(17), "DblClick Command :", R) \
    CTL(txtDblClickCommand, TextBox, fraDevelopmentInner, PX(168), PX(78), PX(370), PX(21), "", 0) \
    ARR(lblDebug3, lblDebug, 3, Label, fraDevelopmentInner, PX(168), PX(104), PX(370), PX(30), \
        "Default command to run when the stamp receives a double-click eg " \
        "%SystemRoot%/system32/ncpa.cpl", 0) \
    ARR(lblDebug4, lblDebug, 4, Label, fraDevelopmentInner, 0, PX(148), PX(160), PX(17), "Open File :", R) \
    CTL(txtOpenFile, TextBox, fraDevelopmentInner, PX(168), PX(144), PX(332), PX(21), "", 0) \
    CTL(btnOpenFile, Button, fraDevelopmentInner, PX(506), PX(143), PX(30), PX(23), "...", 0) \
    ARR(lblDebug5, lblDebug, 5, Label, fraDevelopmentInner, PX(168), PX(170), PX(370), PX(17), \
        "Shift+double-clicking on the widget image will open this file. ", 0) \
    CTL(fraDefaultEditor, Frame, fraDevelopmentInner, 0, PX(199), innerW, PX(201), "", NB) \
    ARR(lblDebug6, lblDebug, 6, Label, fraDefaultEditor, 0, PX(5), PX(160), PX(17), "Default Editor :", R) \
    CTL(txtDefaultEditor, TextBox, fraDefaultEditor, PX(168), PX(1), PX(332), PX(21), kDefaultEditorExample, 0) \
    CTL(btnDefaultEditor, Button, fraDefaultEditor, PX(506), 0, PX(30), PX(23), "...", 0) \
    ARR(lblDebug9, lblDebug, 9, Label, fraDefaultEditor, PX(168), PX(29), PX(370), PX(44), \
        "Development only: the path of this program's development project file. It works only when " \
        "the source is unpacked locally and debug is ON.", 0) \
    CTL(lblGitHub, Label, fraDefaultEditor, PX(168), PX(81), PX(370), PX(30), \
        "You can find the code for this widget on GitHub, double-click this link: " \
        ORVELLE_REPOSITORY, 0) \
    /* Fonts. */ \
    PREFS_PAGE_FRAME(CTL, Fonts, H) \
    PREFS_INNER_FRAME(CTL, Fonts) \
    ARR(lblFontsTab0, lblFontsTab, 0, Label, fraFontsInner, 0, PX(14), PX(160), PX(17), "Preferences Font :", R) \
    CTL(txtPrefsFont, TextBox, fraFontsInner, PX(168), PX(10), PX(250), PX(21), "Times New Roman", RO) \
    CTL(btnPrefsFont, Button, fraFontsInner, PX(426), PX(9), PX(80), PX(23), "Font", 0) \
    ARR(lblFontsTab1, lblFontsTab, 1, Label, fraFontsInner, 0, PX(44), PX(160), PX(17), "Font Size :", R) \
    CTL(txtPrefsFontSize, TextBox, fraFontsInner, PX(168), PX(40), PX(50), PX(21), "8", RO) \
    ARR(lblFontsTab7, lblFontsTab, 7, Label, fraFontsInner, PX(224), PX(44), PX(30), PX(17), "pt", 0) \
    CTL(lblCurrentFontsTab, Label, fraFontsInner, 0, PX(74), PX(160), PX(17), "Current font", R | H) \
    CTL(txtPrefsFontCurrentSize, TextBox, fraFontsInner, PX(168), PX(70), PX(50), PX(21), "", RO | H) \
    ARR(lblFontsTab2, lblFontsTab, 2, Label, fraFontsInner, PX(168), PX(104), PX(370), PX(30), \
        "The font chosen here is used by this window only: the widget itself shows no text.", 0) \
    ARR(lblFontsTab6, lblFontsTab, 6, Label, fraFontsInner, PX(168), PX(140), PX(370), PX(30), \
        "A small font of about 8 points suits the boxes of this window best.", 0) \
    /* Sounds. */ \
    PREFS_PAGE_FRAME(CTL, Sounds, H) \
    PREFS_INNER_FRAME(CTL, Sounds) \
    ARR(lblSoundsTab0, lblSoundsTab, 0, Label, fraSoundsInner, 0, PX(14), PX(160), PX(17), "Audio :", R) \
    CTL(chkEnableSounds, CheckBox, fraSoundsInner, PX(168), PX(12), PX(370), PX(20), \
        "Enable Sounds for the Animations ", 0) \
    ARR(lblSoundsTab1, lblSoundsTab, 1, Label, fraSoundsInner, PX(168), PX(40), PX(370), PX(30), \
        "When checked, this box enables all the sounds used during any animation/interaction with " \
        "the main program.", 0) \
    /* Window. */ \
    PREFS_PAGE_FRAME(CTL, Window, H) \
    PREFS_INNER_FRAME(CTL, Window) \
    ARR(lblWindowTab0, lblWindowTab, 0, Label, fraWindowInner, 0, PX(14), PX(160), PX(17), "Window Level :", R) \
    CTL(cmbWindowLevel, ComboBox, fraWindowInner, PX(168), PX(10), PX(220), PX(21), "", 0) \
    ARR(lblWindowTab1, lblWindowTab, 1, Label, fraWindowInner, PX(168), PX(38), PX(370), PX(30), \
        "This setting controls the relative layering of this widget. You may use it to place it on " \
        "top of other windows or underneath. ", 0) \
    ARR(lblWindowTab2, lblWindowTab, 2, Label, fraWindowInner, 0, PX(88), PX(160), PX(17), "Opacity:", R) \
    CTL(sliOpacity, Slider, fraWindowInner, PX(kOpacityScale.left), PX(80), PX(kOpacityScale.width), PX(30), "", 0) \
    PREFS_SLIDER_LABEL(ARR, lblWindowTab3, lblWindowTab, 3, fraWindowInner, kOpacityScale, PREFS_OPACITY_LOW, "%", \
                       112, 40) \
    ARR(lblWindowTab4, lblWindowTab, 4, Label, fraWindowInner, PX(320), PX(112), PX(60), PX(17), "Opacity", C) \
    PREFS_SLIDER_LABEL(ARR, lblWindowTab5, lblWindowTab, 5, fraWindowInner, kOpacityScale, PREFS_OPACITY_HIGH, "%", \
                       112, 40) \
    ARR(lblWindowTab6, lblWindowTab, 6, Label, fraWindowInner, PX(168), PX(134), PX(370), PX(17), \
        "Set the program transparency level. *", 0) \
    CTL(chkIgnoreMouse, CheckBox, fraWindowInner, PX(168), PX(162), PX(370), PX(20), "Ignore Mouse *", 0) \
    ARR(lblWindowTab7, lblWindowTab, 7, Label, fraWindowInner, PX(168), PX(186), PX(370), PX(30), \
        "Checking this box causes the program to ignore all mouse events except right click menu " \
        "interactions.", 0) \
    CTL(fraHiding, Frame, fraWindowInner, 0, PX(226), innerW, PX(150), "", NB) \
    ARR(lblWindowTab8, lblWindowTab, 8, Label, fraHiding, 0, PX(4), PX(160), PX(17), "Hiding :", R) \
    CTL(chkWidgetHidden, CheckBox, fraHiding, PX(168), PX(2), PX(370), PX(20), "Hiding Widget *", 0) \
    ARR(lblWindowTab9, lblWindowTab, 9, Label, fraHiding, PX(168), PX(28), PX(370), PX(44), \
        "Can also be hidden using the widget's right click menu. Note: if set from the menu it will " \
        "re-appear automatically within the number of minutes selected below.", 0) \
    CTL(cmbHidingTime, ComboBox, fraHiding, PX(168), PX(78), PX(140), PX(21), "", 0) \
    /* About. The numbers come before the dots so that they lie above them. */ \
    PREFS_PAGE_FRAME(CTL, About, H) \
    ARR(lblAboutTab0, lblAboutTab, 0, Label, fraAbout, PX(16), PX(24), PX(84), PX(17), "Version", 0) \
    CTL(lblMajorVersion, Label, fraAbout, PX(100), PX(24), PX(16), PX(17), "0", R) \
    CTL(lblMinorVersion, Label, fraAbout, PX(122), PX(24), PX(22), PX(17), "0", C) \
    CTL(lblRevisionNum, Label, fraAbout, PX(153), PX(24), PX(24), PX(17), "0", 0) \
    CTL(lblDotDot, Label, fraAbout, PX(116), PX(24), PX(35), PX(17), ".        .", 0) \
    ARR(lblAboutTab1, lblAboutTab, 1, Label, fraAbout, PX(16), PX(46), PX(90), PX(17), "Originator", 0) \
    ARR(lblAboutTab2, lblAboutTab, 2, Label, fraAbout, PX(110), PX(46), PX(240), PX(17), "Ayla Verrin", 0) \
    ARR(lblAboutTab3, lblAboutTab, 3, Label, fraAbout, PX(16), PX(66), PX(94), PX(17), "Current Developer", 0) \
    ARR(lblAboutTab4, lblAboutTab, 4, Label, fraAbout, PX(110), PX(66), PX(240), PX(17), "Tomas Okoro", 0) \
    ARR(lblAboutTab5, lblAboutTab, 5, Label, fraAbout, PX(16), PX(86), PX(90), PX(17), "Target", 0) \
    ARR(lblAboutTab6, lblAboutTab, 6, Label, fraAbout, PX(110), PX(86), PX(300), PX(17), \
        "Windows XP, Vista, 7, 8, 10  && 11 + ReactOS", 0) \
    ARR(lblAboutTab7, lblAboutTab, 7, Label, fraAbout, PX(110), PX(104), PX(240), PX(17), "(32bit WoW64)", 0) \
    CTL(btnDonate, Button, fraAbout, PX(440), PX(20), PX(104), PX(23), "&Donate", 0) \
    CTL(btnFacebook, Button, fraAbout, PX(440), PX(46), PX(104), PX(23), "&Facebook", 0) \
    CTL(btnUpdate, Button, fraAbout, PX(440), PX(72), PX(104), PX(23), "&Update", 0) \
    CTL(btnAboutDebugInfo, Button, fraAbout, PX(440), PX(98), PX(104), PX(23), "Debug &Info.", 0) \
    CTL(fraScrollbarCover, Frame, fraAbout, prefsLayout::tabRowEnd - prefsLayout::coverFromRight, PX(132), 420, 6435, \
        "", NB | H) \
    CTL(txtAboutText, TextBox, fraAbout, PX(10), PX(132), PX(542), 6435, kBuiltInAboutText, ML | RO) \
    /* Below the pages. */ \
    CTL(btnHelp, Button, form, commandRow.helpLeft, commandTop, commandW, commandH, "Help", 0) \
    CTL(lblAsterix, Label, form, 1560, 4782, 4500, 255, "All controls marked with a * take effect immediately.", 0) \
    CTL(chkEnableResizing, CheckBox, form, 1560, 4752, 3000, 300, "Enable Corner Resize", H) \
    CTL(btnSave, Button, form, commandRow.saveLeft, commandTop, commandW, commandH, "&Save", 0) \
    CTL(btnCancel, Button, form, commandRow.cancelLeft, commandTop, commandW, commandH, "&Close", 0)

// One enumerator per row of PREFS_CONTROLS, array members included, numbered from 0 in creation
// order. Each value indexes both kPrefsControls and kPrefsControlNames.
enum class PrefsControl : int {
    // The window itself, named as the container of top-level rows. Its -1 makes the first control
    // 0, and it has no row in either table.
    form = -1,
// Both row kinds take the first argument, so each array member gets its own enumerator, such as
// lblGen0 to lblGen2. The other arguments are discarded, so PX, innerW and the other source-file
// names need not exist here.
#define PREFS_CONTROL_ID(id, ...) id,
    // A row added to PREFS_CONTROLS gains its enumerator, its name and its table row together.
    PREFS_CONTROLS(PREFS_CONTROL_ID, PREFS_CONTROL_ID)
#undef PREFS_CONTROL_ID
};

// Page identifiers in on-screen tab order, General = 0 through About = 7, used as indices into
// kPrefsTabs.
enum class PrefsPage : int {
// The leading parameter absorbs the single placeholder passed to PREFS_PAGES. The tab-row
// expansion passes CTL and ARR in that slot instead.
#define PREFS_PAGE_ID(_, id, ...) id,
    PREFS_PAGES(PREFS_PAGE_ID, _)
#undef PREFS_PAGE_ID
};

// One page and its tab.
struct PrefsTab {
    const char* key;          // what lastSelectedTab holds
    const char* caption;      // under the tab picture
    const char* pageCaption;  // of the page frame
    const char* pictureStem;  // of the tab picture files
    // Twips, of the tab frame. The 600-twip picture is centred in it, so a 930-wide tab puts it at
    // (930 - 600) / 2 = 165.
    int buttonLeft, buttonWidth;
    // Twips. Sets the page frame's height and, less 390, the inner frame's height.
    int pageHeight;
    // Pasted from the page id, so General gives fraGeneralButton, imgGeneral, imgGeneralClicked,
    // lblGeneral and fraGeneral. Each must exist in PREFS_CONTROLS or this fails to compile.
    PrefsControl buttonFrame, image, imageClicked, label, page;
};
// Rows in PREFS_PAGES order, matching PrefsPage, so index int(page) is that page's row.
constexpr PrefsTab kPrefsTabs[] = {
#define PREFS_TAB(_, id, key, caption, pageCaption, stem, left, width, height)                             \
    {key, caption, pageCaption, stem, left, width, height, PrefsControl::fra##id##Button, PrefsControl::img##id, \
     PrefsControl::img##id##Clicked, PrefsControl::lbl##id, PrefsControl::fra##id},
    PREFS_PAGES(PREFS_TAB, _)
#undef PREFS_TAB
};
// Constexpr, so page frame rows can take their height and caption from it while kPrefsControls is
// initialised. Only PrefsPage enumerators give an index in range.
constexpr const PrefsTab& prefsTab(PrefsPage page) { return kPrefsTabs[int(page)]; }

// Every control's name (a control array's members share theirs), by identifier.
constexpr const char* kPrefsControlNames[] = {
#define PREFS_NAME_CTL(id, ...) #id,
#define PREFS_NAME_ARR(id, name, ...) #name,
    PREFS_CONTROLS(PREFS_NAME_CTL, PREFS_NAME_ARR)
#undef PREFS_NAME_CTL
#undef PREFS_NAME_ARR
};
// Counts the names table, which has one entry per PrefsControl enumerator except form. The source
// file checks kPrefsControls against this count.
constexpr size_t kPrefsControlCount = sizeof kPrefsControlNames / sizeof kPrefsControlNames[0];
// Array members give their shared name, so lblGen1 gives "lblGen". form gives an empty string,
// which the rows use as the window's container name.
constexpr const char* prefsControlName(PrefsControl c) {
    return c == PrefsControl::form ? "" : kPrefsControlNames[int(c)];
}

// Defined with its bound in the source file. Row i describes PrefsControl(i), and the table's
// length equals kPrefsControlCount.
extern const forms::ControlRow kPrefsControls[];

// The example shown in the development project box while debug is off.
extern const char kDefaultEditorExample[];

}  // namespace orvelle
