#include "util/files.h"

#include <windows.h>
#include <shlobj.h>
#include <shlwapi.h>

namespace orvelle {

const std::string& programFolder() {
    static const std::string folder = [] {
        char path[MAX_PATH] = {};
        DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
        std::string p(path, n);
        size_t slash = p.find_last_of('\\');
        return slash == std::string::npos ? std::string() : p.substr(0, slash);
    }();
    return folder;
}

bool fFExists(const std::string& path) {
    // Asked of the file system directly: the old OpenFile test fails for any path over 128 characters,
    // which would make a sound, the help file or the settings file of a deep folder look missing.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool fDirExists(const std::string& path) {
    return PathFileExistsA(path.c_str()) && PathIsDirectoryA(path.c_str());
}

std::string fSpecialFolder(int csidl) {
    char buf[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, csidl, nullptr, 0, buf))) return "";
    std::string s(buf);
    if (!s.empty() && s.back() == '\\') s.pop_back();
    return s;
}

}  // namespace orvelle
