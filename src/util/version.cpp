#include "util/version.h"

#include "util/version_rules.h"

#include <windows.h>

#include <vector>

namespace orvelle {

std::string GetWindowsVersion() {
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof info;
    const bool ok = GetVersionExA(&info) == 1;
    return windowsVersionName(ok, info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion);
}

bool fTestClassicThemeCapable() { return classicThemeCapableFor(GetWindowsVersion()); }

std::string programVersionText() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &ignored);
    if (size == 0) return "";
    std::vector<char> data(size);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    if (!GetFileVersionInfoA(path, 0, size, data.data()) ||
        !VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &len) || !fixed)
        return "";
    return std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." + std::to_string(LOWORD(fixed->dwFileVersionMS)) +
           "." + std::to_string(LOWORD(fixed->dwFileVersionLS));
}

}  // namespace orvelle
