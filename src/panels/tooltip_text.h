#pragma once
// Wrapping tooltip text to a line length. Pure.
#include <string>

namespace orvelle {

// Wraps `text` in place at spaces (a word longer than a line is cut); a width below 40 becomes 40,
// and the caller's width with it; 0 leaves the text as it is.
void FormatTooltipText(std::string& text, int& width);

}  // namespace orvelle
