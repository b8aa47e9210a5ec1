#pragma once
// One row per preference: its settings key, the control that shows it, the items of its list or the
// range of its slider, its live effect (a handler of the window), when an edit reaches the settings
// file, and its tooltip. Fill, Save, the control's events, the tooltips and the theme walk these rows;
// the rows stand in the order Save writes their keys, and the keys no control shows are carried
// through Save as they are. Pure.
#include "prefs/prefs_table.h"
#include "settings/settings_keys.h"

#include <cstddef>

namespace orvelle {

// The lists, as the user reads them: the position of an item is the value the setting stores.
constexpr const char* kWheelDirections[] = {"up", "down"};
constexpr const char* kHiddenOrientations[] = {"none", "portrait", "landscape"};
constexpr const char* kDisabledEnabled[] = {"disabled", "enabled"};
constexpr const char* kDebugModes[] = {"Debug OFF", "Debug ON"};
// Position n is the stacking level n.
constexpr const char* kWindowLevels[] = {"Keep below all other windows", "Normal", "Keep on top of other windows"};
constexpr const char* kHidingTimes[] = {"1 minute", "5 minutes", "10 minutes", "20 minutes", "30 minutes", "I hour"};

#define LIST(items) items, int(sizeof items / sizeof items[0])
#define NOLIST nullptr, 0

// When an edit made in this window reaches the settings file. An edit that changes a setting before
// Save changes it in memory at once either way (the widget reads some of them there), so Close keeps
// it for as long as the program runs.
enum class When {
    atSave,  // written by Save: Close leaves the file as it was, and the next start forgets the edit
    now,     // written the moment it changes (and by Save again): the edit survives Close
};
// The window's other keys, its shade (skinTheme) and its place on screen (formXPos, formYPos), are
// written the moment they change too; Save leaves them alone.

// P(key, control, items, slider low, slider high, live effect, when, tooltip); `form` for no control.
#define PREFERENCES(P) \
    P(enableTooltips, chkEnableTooltips, NOLIST, 0, 0, enableSave, atSave, \
      "Check the box to enable tooltips for all controls on the main program") \
    P(enableBalloonTooltips, chkEnableBalloonTooltips, NOLIST, 0, 0, chkEnableBalloonTooltips_Click, atSave, \
      "Check the box to enable larger balloon tooltips for all controls on the main program") \
    P(showTaskbar, chkShowTaskbar, NOLIST, 0, 0, chkShowTaskbar_Click, atSave, \
      "Check the box to show the widget in the taskbar") \
    P(gaugeSize, sliGaugeSize, NOLIST, kGaugeSizeScale.low, kGaugeSizeScale.high, sliGaugeSize_Change, atSave, \
      "Adjust to a percentage of the original size. Any adjustment in size takes place instantly (you " \
      "can also use Ctrl+Mousewheel hovering over the planet itself).") \
    P(scrollWheelDirection, cmbScrollWheelDirection, LIST(kWheelDirections), 0, 0, cmbScrollWheelDirection_Click, \
      atSave, "To change the direction of the mouse scroll wheel when resiziing the planet gauge.") \
    P(gaugeFunctions, chkGaugeFunctions, NOLIST, 0, 0, enableSave, atSave, \
      "When checked this box enables any functionality. Any adjustment takes place instantly. ") \
    P(planetSelection, form, NOLIST, 0, 0, enableSave, atSave, "") \
    P(aspectHidden, cmbAspectHidden, LIST(kHiddenOrientations), 0, 0, cmbAspectHidden_Click, atSave, \
      " Here you can choose whether the widget is hidden by default in either landscape or portrait mode " \
      "or not at all. This allows you to have certain widgets that do not obscure the screen in one " \
      "mode or another. If you accidentally set it so you can't find it on screen then change the " \
      "setting here to none.") \
    P(widgetPosition, cmbWidgetPosition, LIST(kDisabledEnabled), 0, 0, cmbWidgetPosition_Click, atSave, \
      "Tablets only. The widget can be positioned proportionally when switching between " \
      "portrait/landscape. If you want to enable this, disable the options below.") \
    P(widgetLandscape, cmbWidgetLandscape, LIST(kDisabledEnabled), 0, 0, enableSave, atSave, \
      "The widget can be locked into landscape mode, it ensures that the widget always appears where " \
      "you want it to. Using the fields below, you can assign a default x/y position for Landscape " \
      "mode. ") \
    P(widgetPortrait, cmbWidgetPortrait, LIST(kDisabledEnabled), 0, 0, enableSave, atSave, \
      "The widget can be locked into portrait mode, it ensures that the widget always appears where you " \
      "want it to. Using the fields below, you can assign a default x/y position for portrait mode. ") \
    P(landscapeHoffset, txtLandscapeHoffset, NOLIST, 0, 0, enableSave, atSave, \
      "Field to hold the horizontal offset for the widget position in landscape mode.") \
    P(landscapeYoffset, txtLandscapeVoffset, NOLIST, 0, 0, enableSave, atSave, \
      "Field to hold the horizontal offset for the widget position in landscape mode.") \
    P(portraitHoffset, txtPortraitHoffset, NOLIST, 0, 0, enableSave, atSave, \
      "Field to hold the horizontal offset for the widget position in portrait mode.") \
    P(portraitYoffset, txtPortraitYoffset, NOLIST, 0, 0, enableSave, atSave, \
      "Field to hold the vertical offset for the widget position in portrait mode.") \
    P(prefsFont, txtPrefsFont, NOLIST, 0, 0, enableSave, now, \
      "Disabled for manual input. Choose a font via the font selector to be used only for this " \
      "preferences window") \
    P(prefsFontSize, txtPrefsFontSize, NOLIST, 0, 0, enableSave, now, "Choose a font size that fits the text boxes") \
    P(prefsFontItalics, form, NOLIST, 0, 0, enableSave, now, "") \
    P(prefsFontColour, form, NOLIST, 0, 0, enableSave, now, "") \
    P(windowLevel, cmbWindowLevel, LIST(kWindowLevels), 0, 0, enableSave, atSave, \
      "You can determine the window position here. Set to bottom to keep the widget below other " \
      "windows.") \
    P(preventDragging, chkPreventDragging, NOLIST, 0, 0, chkPreventDragging_Click, atSave, \
      "Checking this box turns off the ability to drag the program with the mouse. The locking in " \
      "position effect takes place instantly.") \
    P(opacity, sliOpacity, NOLIST, kOpacityScale.low, kOpacityScale.high, sliOpacity_Change, atSave, \
      "Set the transparency of the program. Any change in opacity takes place instantly.") \
    P(widgetHidden, chkWidgetHidden, NOLIST, 0, 0, chkWidgetHidden_Click, now, "") \
    P(hidingTime, cmbHidingTime, LIST(kHidingTimes), 0, 0, enableSave, atSave, ".") \
    P(ignoreMouse, chkIgnoreMouse, NOLIST, 0, 0, chkIgnoreMouse_Click, atSave, \
      "Checking this box causes the program to ignore all mouse events.") \
    P(startup, chkGenStartup, NOLIST, 0, 0, enableSave, atSave, \
      "Check this box to enable the automatic start of the program when Windows is started.") \
    P(enableSounds, chkEnableSounds, NOLIST, 0, 0, enableSave, atSave, \
      "Check this box to enable or disable all of the sounds used during any animation on the main " \
      "screen.") \
    P(lastSelectedTab, form, NOLIST, 0, 0, enableSave, now, "") \
    P(debug, cmbDebug, LIST(kDebugModes), 0, 0, cmbDebug_Click, atSave, "Choose to set debug mode.") \
    P(dblClickCommand, txtDblClickCommand, NOLIST, 0, 0, enableSave, atSave, \
      "Enter a Windows command for the gauge to operate when double-clicked.") \
    P(openFile, txtOpenFile, NOLIST, 0, 0, enableSave, atSave, \
      "Enter a particular file for the gauge to run or open when double-clicked.") \
    P(defaultEditor, txtDefaultEditor, NOLIST, 0, 0, enableSave, atSave, "") \
    P(maximiseFormX, form, NOLIST, 0, 0, enableSave, atSave, "") \
    P(maximiseFormY, form, NOLIST, 0, 0, enableSave, atSave, "")

struct Preference {
    SettingField field;
    PrefsControl control;
    const char* const* items;
    int itemCount;
    int low, high;
    When when;
    const char* tooltip;
};

constexpr Preference kPreferences[] = {
#define PREFERENCE_ROW(key, control, items, low, high, live, when, tooltip) \
    {&Settings::key, PrefsControl::control, items, low, high, When::when, tooltip},
    PREFERENCES(PREFERENCE_ROW)
#undef PREFERENCE_ROW
};
constexpr size_t kPreferenceCount = sizeof kPreferences / sizeof kPreferences[0];

// The row of a settings key; null for a key that is no preference.
inline const Preference* preferenceOf(SettingField field) {
    for (const Preference& p : kPreferences)
        if (p.field == field) return &p;
    return nullptr;
}

// A slider's value before the settings fill it.
constexpr int kSliderDesignValue = 100;

}  // namespace orvelle
