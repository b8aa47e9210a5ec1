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
    OFSTRUCT of = {};
    of.cBytes = sizeof of;
    return OpenFile(path.c_str(), &of, OF_EXIST) != HFILE_ERROR;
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
