/*
 * Maps the platform and version numbers that GetVersionEx reports to a display name, and tells
 * which of those names still offer the classic look.
 */
#include "util/version_rules.h"

namespace orvelle {

std::string windowsVersionName(bool versionKnown, unsigned platformId, unsigned major, unsigned minor) {
    if (!versionKnown) return "Unable to identify your version of Windows.";
    switch (platformId) {
    case 0: return "Win32s on Windows 3.1";
    // On platform 1, minor 0 is 95, minor 90 is Me, and any other minor is 98.
    case 1: return minor == 0 ? "Windows 95" : minor == 90 ? "Windows Me" : "Windows 98";
    case 2: break;
    default: return "";
    }
    // A minor of -1 matches every minor of that major, so 3.51 still gives "Windows NT 3.5".
    static const struct { unsigned major; int minor; const char* name; } kNt[] = {
        {3, -1, "Windows NT 3.5"}, {4, -1, "Windows NT 4.0"}, {5, 0, "Windows 2000"},
        {5, 1, "Windows XP"},      {5, 2, "Windows Server 2003"}, {6, 0, "Windows Vista"},
        {6, 1, "Windows 7"},       {6, 2, "Windows 8"},      {6, 3, "Windows 8.1"},
        {10, 0, "Windows 10"},
    };
    for (const auto& v : kNt)
        if (v.major == major && (v.minor < 0 || static_cast<unsigned>(v.minor) == minor)) return v.name;
    // NT numbers that are not in the table, such as 6.4, get this name.
    return "Windows NT";
}

bool classicThemeCapableFor(const std::string& name) {
    for (const char* capable : {"Windows NT 4.0", "Windows 2000", "Windows XP", "Windows Server 2003",
                                "Windows Vista", "Windows 7"})
        if (name == capable) return true;
    return false;
}

}  // namespace orvelle
