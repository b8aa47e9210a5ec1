/*
 * Names the running Windows version through GetVersionExW, and reads the program's own version
 * from its version resource.
 */
#include "util/version.h"

#include "util/version_rules.h"
#include "util/files.h"
#include "util/on_demand.h"
#include "util/wide.h"

#include <windows.h>

#include <vector>

namespace orvelle {

std::string GetWindowsVersion() {
    OSVERSIONINFOW info = {};
    info.dwOSVersionInfoSize = sizeof info;
    // A failed call leaves ok false, which windowsVersionName turns into its unknown-version text.
    const bool ok = GetVersionExW(&info) == 1;
    return windowsVersionName(ok, info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion);
}

bool fTestClassicThemeCapable() { return classicThemeCapableFor(GetWindowsVersion()); }

std::string programVersionText() {
    const std::wstring path = toWide(programPath());
    DWORD ignored = 0;
    DWORD size = getFileVersionInfoSizeOnDemand(path.c_str(), &ignored);
    // A size of 0 means there is no version resource or no version.dll, and it gives an empty
    // text.
    if (size == 0) return "";
    std::vector<char> data(size);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    if (!getFileVersionInfoOnDemand(path.c_str(), 0, size, data.data()) ||
        !verQueryValueOnDemand(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &len) || !fixed)
        return "";
    return std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." + std::to_string(LOWORD(fixed->dwFileVersionMS)) +
           "." + std::to_string(LOWORD(fixed->dwFileVersionLS));
}

}  // namespace orvelle
