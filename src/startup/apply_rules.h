#pragma once
// How settings texts turn into widget state. Pure.
#include <cstdint>
#include <optional>
#include <string>

namespace orvelle {

// Minutes for a hiding-time index; any other text leaves `current`.
int16_t hidingMinutesFor(const std::string& hidingTime, int16_t current);

// "up" for "0", "down" for anything else.
std::string zoomDirectionFor(const std::string& scrollWheelDirection);

// Caption of the hide entry once a hiding time is known; nothing keeps the design caption.
std::optional<std::string> hideCaption(int16_t minutes);

// Caption of the edit entry, or nothing when it must be hidden.
std::optional<std::string> editEntryCaption(const std::string& debug, const std::string& defaultEditor);

}  // namespace orvelle
