/*
 * Tables that tie the preferences window's controls, named by string, to settings fields: the
 * items each list box is given and where each goes, the order in which controls are filled from
 * the settings, the control each setting is copied back from, and the keys that are written. Each
 * table has a count taken from its size, so rows can be added or removed without touching the
 * count. The list items here give the same final order as the lists in prefs_binding.h, so an
 * item's position is still the stored value.
 */
#include "prefs/prefs_binding.h"

namespace orvelle {

using S = Settings;

// Window levels go in top first, each at position 0, so the list reads bottom to top: position n is
// stacking level n.
const ComboInsert kComboInserts[] = {
    {"cmbScrollWheelDirection", "up", 0},
    {"cmbScrollWheelDirection", "down", 1},
    {"cmbAspectHidden", "none", 0},
    {"cmbAspectHidden", "portrait", 1},
    {"cmbAspectHidden", "landscape", 2},
    {"cmbWidgetPosition", "disabled", 0},
    {"cmbWidgetPosition", "enabled", 1},
    {"cmbWidgetLandscape", "disabled", 0},
    {"cmbWidgetLandscape", "enabled", 1},
    {"cmbWidgetPortrait", "disabled", 0},
    {"cmbWidgetPortrait", "enabled", 1},
    {"cmbDebug", "Debug OFF", 0},
    {"cmbDebug", "Debug ON", 1},
    {"cmbWindowLevel", "Keep on top of other windows", 0},
    {"cmbWindowLevel", "Normal", 0},
    {"cmbWindowLevel", "Keep below all other windows", 0},
    {"cmbHidingTime", "1 minute", 0},
    {"cmbHidingTime", "5 minutes", 1},
    {"cmbHidingTime", "10 minutes", 2},
    {"cmbHidingTime", "20 minutes", 3},
    {"cmbHidingTime", "30 minutes", 4},
    {"cmbHidingTime", "I hour", 5},
};
// The row count comes from the array's size (22 rows at present). The window-level trace: Keep on
// top goes in at 0, Normal at 0 pushes it to 1, Keep below at 0 pushes both up, leaving below,
// Normal, top at 0, 1, 2.
const size_t kComboInsertCount = sizeof kComboInserts / sizeof kComboInserts[0];

// The fill order, one row per step. A row with an empty control name and a FillSpecial other than
// none is a step with no control of its own: the font step stands just before txtPrefsFont, and
// the sampled-position step stands just after cmbWidgetPosition.
const FillStep kFillSteps[] = {
    {"chkGaugeFunctions", &S::gaugeFunctions, FillSpecial::none},
    {"chkGenStartup", &S::startup, FillSpecial::none},
    {"sliGaugeSize", &S::gaugeSize, FillSpecial::none},
    {"cmbScrollWheelDirection", &S::scrollWheelDirection, FillSpecial::none},
    {"chkEnableTooltips", &S::enableTooltips, FillSpecial::none},
    {"chkEnableBalloonTooltips", &S::enableBalloonTooltips, FillSpecial::none},
    {"chkShowTaskbar", &S::showTaskbar, FillSpecial::none},
    {"chkEnableSounds", &S::enableSounds, FillSpecial::none},
    {"cmbDebug", &S::debug, FillSpecial::none},
    {"txtDblClickCommand", &S::dblClickCommand, FillSpecial::none},
    {"txtOpenFile", &S::openFile, FillSpecial::none},
    {"txtDefaultEditor", &S::defaultEditor, FillSpecial::none},
    {"", &S::prefsFont, FillSpecial::prefsFont},
    {"txtPrefsFont", &S::prefsFont, FillSpecial::none},
    {"txtPrefsFontSize", &S::prefsFontSize, FillSpecial::none},
    {"cmbAspectHidden", &S::aspectHidden, FillSpecial::none},
    {"cmbWidgetPosition", &S::widgetPosition, FillSpecial::none},
    {"", &S::preventDragging, FillSpecial::sampledPosition},
    {"cmbWidgetLandscape", &S::widgetLandscape, FillSpecial::none},
    {"cmbWidgetPortrait", &S::widgetPortrait, FillSpecial::none},
    {"txtLandscapeHoffset", &S::landscapeHoffset, FillSpecial::none},
    {"txtLandscapeVoffset", &S::landscapeYoffset, FillSpecial::none},
    {"txtPortraitHoffset", &S::portraitHoffset, FillSpecial::none},
    {"txtPortraitYoffset", &S::portraitYoffset, FillSpecial::none},
    {"cmbWindowLevel", &S::windowLevel, FillSpecial::none},
    {"chkIgnoreMouse", &S::ignoreMouse, FillSpecial::none},
    {"chkPreventDragging", &S::preventDragging, FillSpecial::none},
    {"sliOpacity", &S::opacity, FillSpecial::none},
    {"chkWidgetHidden", &S::widgetHidden, FillSpecial::none},
    {"cmbHidingTime", &S::hidingTime, FillSpecial::none},
};
// 30 rows: 28 controls and the two special steps.
const size_t kFillStepCount = sizeof kFillSteps / sizeof kFillSteps[0];

// The setting each control is copied back into at Save. It names the same 28 controls the fill
// table fills, in a different order, so a control added to one table needs a row in the other.
const SaveCopy kSaveCopies[] = {
    {&S::enableTooltips, "chkEnableTooltips"},
    {&S::enableBalloonTooltips, "chkEnableBalloonTooltips"},
    {&S::showTaskbar, "chkShowTaskbar"},
    {&S::gaugeSize, "sliGaugeSize"},
    {&S::scrollWheelDirection, "cmbScrollWheelDirection"},
    {&S::gaugeFunctions, "chkGaugeFunctions"},
    {&S::startup, "chkGenStartup"},
    {&S::enableSounds, "chkEnableSounds"},
    {&S::debug, "cmbDebug"},
    {&S::dblClickCommand, "txtDblClickCommand"},
    {&S::openFile, "txtOpenFile"},
    {&S::defaultEditor, "txtDefaultEditor"},
    {&S::aspectHidden, "cmbAspectHidden"},
    {&S::widgetPosition, "cmbWidgetPosition"},
    {&S::widgetLandscape, "cmbWidgetLandscape"},
    {&S::widgetPortrait, "cmbWidgetPortrait"},
    {&S::landscapeHoffset, "txtLandscapeHoffset"},
    {&S::landscapeYoffset, "txtLandscapeVoffset"},
    {&S::portraitHoffset, "txtPortraitHoffset"},
    {&S::portraitYoffset, "txtPortraitYoffset"},
    {&S::prefsFont, "txtPrefsFont"},
    {&S::prefsFontSize, "txtPrefsFontSize"},
    {&S::windowLevel, "cmbWindowLevel"},
    {&S::preventDragging, "chkPreventDragging"},
    {&S::opacity, "sliOpacity"},
    {&S::widgetHidden, "chkWidgetHidden"},
    {&S::hidingTime, "cmbHidingTime"},
    {&S::ignoreMouse, "chkIgnoreMouse"},
};
// 28 rows, one per control filled.
const size_t kSaveCopyCount = sizeof kSaveCopies / sizeof kSaveCopies[0];

// Lists the same 34 keys as kPreferences, in the same order. Six of them (planetSelection,
// prefsFontItalics, prefsFontColour, lastSelectedTab, maximiseFormX, maximiseFormY) have no copy
// row, so their values are the ones already held in memory.
const SettingField kSavedKeys[] = {
    &S::enableTooltips,  &S::enableBalloonTooltips, &S::showTaskbar,      &S::gaugeSize,
    &S::scrollWheelDirection, &S::gaugeFunctions,   &S::planetSelection,  &S::aspectHidden,
    &S::widgetPosition,  &S::widgetLandscape,       &S::widgetPortrait,   &S::landscapeHoffset,
    &S::landscapeYoffset, &S::portraitHoffset,      &S::portraitYoffset,  &S::prefsFont,
    &S::prefsFontSize,   &S::prefsFontItalics,      &S::prefsFontColour,  &S::windowLevel,
    &S::preventDragging, &S::opacity,               &S::widgetHidden,     &S::hidingTime,
    &S::ignoreMouse,     &S::startup,               &S::enableSounds,     &S::lastSelectedTab,
    &S::debug,           &S::dblClickCommand,       &S::openFile,         &S::defaultEditor,
    &S::maximiseFormX,   &S::maximiseFormY,
};
// Should match kPreferenceCount, 34, while the two tables keep the same keys.
const size_t kSavedKeyCount = sizeof kSavedKeys / sizeof kSavedKeys[0];

}  // namespace orvelle
