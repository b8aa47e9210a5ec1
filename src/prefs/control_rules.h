#pragma once
// How a setting's text becomes a control's value and back. Pure.
#include <cstdint>
#include <string>

namespace orvelle {

// Rounds to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
double bankersRound(double v);

// A check box's value or a list's position from a setting: the leading number, rounded to a 16-bit
// integer; error 6 (overflow) beyond the 16-bit range. Whether the control accepts it is the control's
// business (a check box takes 0, 1 or 2; a list a position inside it).
int16_t checkValueFromText(const std::string& text);
int16_t listIndexFromText(const std::string& text);
// A slider's value: the leading number rounded to a 32-bit integer; error 6 beyond that range.
int32_t sliderValueFromText(const std::string& text);

// A control's value as the setting stores it: plain decimal, no leading blank ("-1" for no selection).
std::string controlValueText(long value);

// A widget coordinate (single precision, pixels) as a position box shows it: no leading blank.
std::string positionText(float pixels);

}  // namespace orvelle
