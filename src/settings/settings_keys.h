#pragma once
// Every settings key in one table: its name, its variable and its default. Reading, default filling
// and saving walk this table; no key name or default is written anywhere else. Pure.
#include <cstddef>
#include <optional>
#include <string>

namespace orvelle {

// The running truth of every choice: one text per key, exactly as the settings file stores it.
struct Settings {
    std::string startup, gaugeFunctions, planetSelection, enableTooltips, enableBalloonTooltips, showTaskbar,
        gaugeSize, scrollWheelDirection, aspectHidden, widgetPosition, widgetLandscape, widgetPortrait,
        landscapeHoffset, landscapeYoffset, portraitHoffset, portraitYoffset, prefsFont, prefsFontSize,
        prefsFontItalics, prefsFontColour, enableSounds, debug, dblClickCommand, openFile, defaultEditor,
        maximiseFormX, maximiseFormY, lastSelectedTab, skinTheme, windowLevel, preventDragging, opacity,
        widgetHidden, hidingTime, ignoreMouse, firstTimeRun, formXPos, formYPos, unhide;
};

using SettingField = std::string Settings::*;

// One key of a commit to the settings file: its new text, or std::nullopt to delete its line.
struct SettingWrite {
    SettingField field;
    std::optional<std::string> value;
};

// How the start-up read treats a key.
enum class AtStart {
    read,      // read from the file
    setZero,   // not read: set to "0" so the widget always starts visible
    notRead,   // read elsewhere, at its own moment
};

struct SettingKey {
    const char* name;
    SettingField field;
    const char* defaultValue;  // nullptr: never defaulted
    AtStart atStart;
};

// In the order the start-up reads them.
extern const SettingKey kSettingKeys[];
extern const size_t kSettingKeyCount;

const SettingKey& settingKey(SettingField field);

// Fills every empty value that has a default, in the fixed default order.
void validateInputs(Settings& s);

}  // namespace orvelle
