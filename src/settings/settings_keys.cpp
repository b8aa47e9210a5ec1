#include "settings/settings_keys.h"

#include "util/error_text.h"

namespace orvelle {

#define KEY(name, def, at) {#name, &Settings::name, def, AtStart::at}

const SettingKey kSettingKeys[] = {
    KEY(startup, "1", read),
    KEY(gaugeFunctions, "1", read),
    KEY(planetSelection, "0", read),
    KEY(enableTooltips, "1", read),
    KEY(enableBalloonTooltips, "1", read),
    KEY(showTaskbar, "0", read),
    KEY(gaugeSize, "25", read),
    KEY(scrollWheelDirection, "1", read),
    KEY(aspectHidden, "0", read),
    KEY(widgetPosition, "0", read),
    KEY(widgetLandscape, "0", read),
    KEY(widgetPortrait, "0", read),
    KEY(landscapeHoffset, nullptr, read),
    KEY(landscapeYoffset, nullptr, read),
    KEY(portraitHoffset, nullptr, read),
    KEY(portraitYoffset, nullptr, read),
    KEY(prefsFont, "times new roman", read),
    KEY(prefsFontSize, "8", read),
    KEY(prefsFontItalics, "false", read),
    KEY(prefsFontColour, "0", read),
    KEY(enableSounds, "1", read),
    KEY(debug, "0", read),
    KEY(dblClickCommand, nullptr, read),
    KEY(openFile, nullptr, read),
    KEY(defaultEditor, nullptr, read),
    KEY(maximiseFormX, nullptr, read),
    KEY(maximiseFormY, nullptr, read),
    KEY(lastSelectedTab, "general", read),
    KEY(skinTheme, "dark", read),
    KEY(windowLevel, "1", read),
    KEY(preventDragging, "0", read),
    KEY(opacity, "100", read),
    KEY(widgetHidden, "0", setZero),
    KEY(hidingTime, "0", read),
    KEY(ignoreMouse, "0", read),
    KEY(firstTimeRun, "true", read),
    KEY(formXPos, nullptr, notRead),
    KEY(formYPos, nullptr, notRead),
    KEY(unhide, nullptr, notRead),
};
#undef KEY

const size_t kSettingKeyCount = sizeof kSettingKeys / sizeof kSettingKeys[0];

const SettingKey& settingKey(SettingField field) {
    for (const SettingKey& k : kSettingKeys)
        if (k.field == field) return k;
    throw AppError(errSubscript, "Subscript out of range");
}

// Defaults are filled in this order, which differs from the read order.
static const SettingField kDefaultOrder[] = {
    &Settings::gaugeFunctions, &Settings::planetSelection, &Settings::startup, &Settings::enableTooltips,
    &Settings::enableBalloonTooltips, &Settings::showTaskbar, &Settings::gaugeSize, &Settings::scrollWheelDirection,
    &Settings::prefsFont, &Settings::prefsFontSize, &Settings::prefsFontItalics, &Settings::prefsFontColour,
    &Settings::enableSounds, &Settings::aspectHidden, &Settings::widgetPosition, &Settings::widgetLandscape,
    &Settings::widgetPortrait, &Settings::debug, &Settings::preventDragging, &Settings::windowLevel,
    &Settings::opacity, &Settings::widgetHidden, &Settings::hidingTime, &Settings::ignoreMouse,
    &Settings::firstTimeRun, &Settings::lastSelectedTab, &Settings::skinTheme,
};

void validateInputs(Settings& s) {
    for (SettingField f : kDefaultOrder) {
        std::string& value = s.*f;
        if (value.empty()) value = settingKey(f).defaultValue;
    }
}

}  // namespace orvelle
