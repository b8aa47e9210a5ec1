#pragma once
// Numbers stored as text: how they are read and how the program writes them. Pure.
#include <optional>
#include <string>

namespace orvelle {

// The decimal number at the start of the text ("." as decimal point, leading blanks skipped); 0 when none.
double leadingNumber(const std::string& text);

// The whole text as a number (blanks around it allowed), or nothing: a strict conversion fails where
// the leading-number one would quietly give 0.
std::optional<double> wholeNumber(const std::string& text);

// A single-precision value as window positions are stored: one leading blank for non-negative values
// (" 120", "-35", " 12.5", " .5"), at most seven significant digits.
std::string singleText(float value);

// A double as plain decimal text with up to fifteen significant digits ("27", "0.5", "-3.25").
std::string doubleText(double value);

}  // namespace orvelle
