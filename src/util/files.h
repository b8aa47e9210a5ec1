#pragma once
#include <optional>
#include <string>

namespace orvelle {

// Full path of the executable.
const std::string& programPath();
// Folder that holds the executable, without a trailing backslash.
const std::string& programFolder();

bool fFExists(const std::string& path);
bool fDirExists(const std::string& path);
// A whole file's bytes, read while other programs may read, write or replace it; std::nullopt when it
// cannot be opened.
std::optional<std::string> readFileBytes(const std::string& path);

// Path of a shell special folder (CSIDL), without a trailing backslash; "" on failure.
std::string fSpecialFolder(int csidl);

}  // namespace orvelle
