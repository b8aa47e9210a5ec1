#pragma once
// Every settings key described once, in SETTINGS below: its name, its default and how the start-up
// read treats it. The Settings struct, the key table and default filling are generated from those
// rows; no key name or default is written anywhere else. Pure.
#include <cstddef>
#include <optional>
#include <string>

namespace orvelle {

// X(key, default, at start), in the order the start-up reads the keys. The key's name in the file is
// its member's name. The default is what validateInputs puts in an empty value; nullptr: never
// defaulted. At start, see AtStart.
#define SETTINGS(X)                             \
    X(startup, "1", read)                       \
    X(gaugeFunctions, "1", read)                \
    X(planetSelection, "0", read)               \
    X(enableTooltips, "1", read)                \
    X(enableBalloonTooltips, "1", read)         \
    X(showTaskbar, "0", read)                   \
    X(gaugeSize, "25", read)                    \
    X(scrollWheelDirection, "1", read)          \
    X(aspectHidden, "0", read)                  \
    X(widgetPosition, "0", read)                \
    X(widgetLandscape, "0", read)               \
    X(widgetPortrait, "0", read)                \
    X(landscapeHoffset, nullptr, read)          \
    X(landscapeYoffset, nullptr, read)          \
    X(portraitHoffset, nullptr, read)           \
    X(portraitYoffset, nullptr, read)           \
    X(prefsFont, "times new roman", read)       \
    X(prefsFontSize, "8", read)                 \
    X(prefsFontItalics, "false", read)          \
    X(prefsFontColour, "0", read)               \
    X(enableSounds, "1", read)                  \
    X(debug, "0", read)                         \
    X(dblClickCommand, nullptr, read)           \
    X(openFile, nullptr, read)                  \
    X(defaultEditor, nullptr, read)             \
    X(maximiseFormX, nullptr, read)             \
    X(maximiseFormY, nullptr, read)             \
    X(lastSelectedTab, "general", read)         \
    X(skinTheme, "dark", read)                  \
    X(windowLevel, "1", read)                   \
    X(preventDragging, "0", read)               \
    X(opacity, "100", read)                     \
    X(widgetHidden, "0", setZero)               \
    X(hidingTime, "0", read)                    \
    X(ignoreMouse, "0", read)                   \
    X(firstTimeRun, "true", read)               \
    X(formXPos, nullptr, notRead)               \
    X(formYPos, nullptr, notRead)               \
    X(unhide, nullptr, notRead)

// The running truth of every choice: one text per key, exactly as the settings file stores it.
struct Settings {
#define SETTINGS_MEMBER(key, defaultValue, atStart) std::string key;
    SETTINGS(SETTINGS_MEMBER)
#undef SETTINGS_MEMBER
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

// Fills every empty value that has a default.
void validateInputs(Settings& s);

}  // namespace orvelle
