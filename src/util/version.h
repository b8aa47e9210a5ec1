#pragma once
#include <string>

namespace orvelle {

std::string GetWindowsVersion();
bool fTestClassicThemeCapable();
// Major, minor and revision from the executable's version resource ("1.0.11").
std::string programVersionText();

}  // namespace orvelle
