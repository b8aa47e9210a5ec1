#include "util/files.h"

#include "util/kernel_handles.h"
#include "util/wide.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

namespace orvelle {

const std::string& programPath() {
    static const std::string path = [] {
        // Grown until the whole name fits: an install folder may be deeper than MAX_PATH allows.
        std::vector<wchar_t> buf(MAX_PATH);
        DWORD n = 0;
        for (;;) {
            n = GetModuleFileNameW(nullptr, buf.data(), DWORD(buf.size()));
            if (n < buf.size() || buf.size() >= 32768) break;
            buf.resize(buf.size() * 2);
        }
        return toUtf8(std::wstring(buf.data(), n));
    }();
    return path;
}

const std::string& programFolder() {
    static const std::string folder = [] {
        const std::string& p = programPath();
        size_t slash = p.find_last_of('\\');
        return slash == std::string::npos ? std::string() : p.substr(0, slash);
    }();
    return folder;
}

bool fFExists(const std::string& path) {
    // Asked of the file system directly: the old OpenFile test fails for any path over 128 characters,
    // which would make a sound, the help file or the settings file of a deep folder look missing.
    const DWORD attributes = GetFileAttributesW(toWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool fDirExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(toWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string fSpecialFolder(int csidl) {
    wchar_t buf[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, 0, buf))) return "";
    std::string s = toUtf8(buf);
    if (!s.empty() && s.back() == '\\') s.pop_back();
    return s;
}

std::optional<std::string> readFileBytes(const std::string& path) {
    const KernelHandle file(CreateFileW(toWide(path).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    std::string bytes;
    char chunk[16 * 1024];
    DWORD got = 0;
    while (ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr) && got > 0) bytes.append(chunk, got);
    return bytes;
}

}  // namespace orvelle
