/*
 * Converts between UTF-8 or a given code page and UTF-16, using the two-call pattern of the
 * Windows conversion functions.
 */
#include "util/wide.h"

#include <windows.h>

namespace orvelle {

std::wstring toWide(const std::string& bytes, unsigned codePage) {
    // Empty input returns early, because these functions report a zero-length input as a failure.
    if (bytes.empty()) return std::wstring();
    // The first call only measures the result, and a failed call gives 0 and so an empty result.
    const int n = MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    std::wstring out(size_t(n), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), &out[0], n);
    return out;
}

std::string fromWide(const std::wstring& utf16, unsigned codePage) {
    if (utf16.empty()) return std::string();
    const int n = WideCharToMultiByte(codePage, 0, utf16.data(), int(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n), '\0');
    WideCharToMultiByte(codePage, 0, utf16.data(), int(utf16.size()), &out[0], n, nullptr, nullptr);
    return out;
}

std::wstring toWide(const std::string& utf8) { return toWide(utf8, CP_UTF8); }

std::string toUtf8(const std::wstring& utf16) { return fromWide(utf16, CP_UTF8); }

std::string toUtf8(const wchar_t* utf16) { return utf16 ? toUtf8(std::wstring(utf16)) : std::string(); }

}  // namespace orvelle
