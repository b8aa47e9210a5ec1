#pragma once
// Process-wide state: the settings variables and the few values the subsystems share.
#include "settings/settings_keys.h"

#include <cstdint>
#include <string>

namespace orvelle {

struct AppState {
    std::string folderName;      // "\Orvelle"
    std::string section;         // "Software\Orvelle"
    std::string settingsFolder;  // %APPDATA%\Orvelle
    std::string settingsFile;    // ...\settings.ini
    Settings settings;

    bool classicThemeCapable = false;
    bool shiftPressed = false;
    int16_t hideTicks = 0;
    int16_t hidingMinutes = 0;

    int32_t screenTwipsPerPixelX = 0, screenTwipsPerPixelY = 0;
    int32_t screenWidthPixels = 0, screenHeightPixels = 0;
    int32_t screenWidthTwips = 0, screenHeightTwips = 0;
    int32_t oldScreenWidthPixels = 0, oldScreenHeightPixels = 0;
    std::string screenOrientation;
};

extern AppState g;

// Puts every field to its start value.
void initialiseGlobalVars();

}  // namespace orvelle
