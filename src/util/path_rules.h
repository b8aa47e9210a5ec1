#pragma once
// Path text helpers. Pure.
#include <string>

namespace orvelle {

// Everything before the last backslash ("C:" for a file in the root of drive C), or "" without one.
std::string fGetDirectory(const std::string& path);

}  // namespace orvelle
