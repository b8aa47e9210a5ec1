#pragma once
// Who names which control of the preferences window for a screen reader. An input is named by the
// label that stands before it in the window (or, for an inner frame, by its page's frame); where no
// label names it, by words of its own (the browse buttons say what they browse for). Buttons and check
// boxes that are not here are named by their own captions. Pure.
#include "prefs/prefs_table.h"

namespace orvelle {

struct PrefsAccessName {
    PrefsControl control;
    PrefsControl label;  // PrefsControl::form where `name` names it
    const char* name;    // null where `label` names it
};

#define PREFS_LABELLED(control, label) {PrefsControl::control, PrefsControl::label, nullptr}
#define PREFS_NAMED(control, name) {PrefsControl::control, PrefsControl::form, name}
constexpr PrefsAccessName kPrefsAccessNames[] = {
    PREFS_LABELLED(fraGeneralInner, fraGeneral),
    PREFS_LABELLED(fraConfigInner, fraConfig),
    PREFS_LABELLED(sliGaugeSize, lblConfigTab0),
    PREFS_LABELLED(cmbScrollWheelDirection, lblConfigTab8),
    PREFS_LABELLED(fraPositionInner, fraPosition),
    PREFS_LABELLED(cmbAspectHidden, lblPosition0),
    PREFS_LABELLED(cmbWidgetPosition, lblPosition1),
    PREFS_LABELLED(cmbWidgetLandscape, lblPosition2),
    PREFS_LABELLED(cmbWidgetPortrait, lblPosition3),
    PREFS_LABELLED(txtLandscapeHoffset, lblPosition4),
    PREFS_LABELLED(txtLandscapeVoffset, lblPosition9),
    PREFS_LABELLED(txtPortraitHoffset, lblPosition5),
    PREFS_LABELLED(txtPortraitYoffset, lblPosition12),
    PREFS_LABELLED(fraDevelopmentInner, fraDevelopment),
    PREFS_LABELLED(cmbDebug, lblDebug0),
    PREFS_LABELLED(txtDblClickCommand, lblDebug2),
    PREFS_LABELLED(txtOpenFile, lblDebug4),
    PREFS_NAMED(btnOpenFile, "Browse for the file to open"),
    PREFS_NAMED(fraDefaultEditor, "Development project"),
    PREFS_LABELLED(txtDefaultEditor, lblDebug6),
    PREFS_NAMED(btnDefaultEditor, "Browse for the development project file"),
    PREFS_LABELLED(fraFontsInner, fraFonts),
    PREFS_LABELLED(txtPrefsFont, lblFontsTab0),
    PREFS_NAMED(btnPrefsFont, "Choose the preferences font"),
    PREFS_LABELLED(txtPrefsFontSize, lblFontsTab1),
    PREFS_LABELLED(txtPrefsFontCurrentSize, lblCurrentFontsTab),
    PREFS_LABELLED(fraSoundsInner, fraSounds),
    PREFS_LABELLED(fraWindowInner, fraWindow),
    PREFS_LABELLED(cmbWindowLevel, lblWindowTab0),
    PREFS_LABELLED(sliOpacity, lblWindowTab2),
    PREFS_NAMED(fraHiding, "Hiding"),
    PREFS_NAMED(cmbHidingTime, "Hiding time"),
    PREFS_NAMED(txtAboutText, "About this program"),
};
#undef PREFS_LABELLED
#undef PREFS_NAMED

// Drawn only, besides the tab row's frames, captions and pictures (for which the tab list speaks).
constexpr PrefsControl kPrefsDecorative[] = {PrefsControl::fraScrollbarCover};

}  // namespace orvelle
