#pragma once
// Naming the Windows version, and which versions still offer the classic look. Pure.
#include <string>

namespace orvelle {

std::string windowsVersionName(bool versionKnown, unsigned platformId, unsigned major, unsigned minor);
bool classicThemeCapableFor(const std::string& versionName);

}  // namespace orvelle
