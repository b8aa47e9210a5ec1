#pragma once
// Text inside the program is UTF-8; Windows is spoken to in UTF-16. These two are the only crossing.
#include <string>

namespace orvelle {

std::wstring toWide(const std::string& utf8);
// The same crossing in another code page (CP_ACP: the system's ANSI code page).
std::wstring toWide(const std::string& bytes, unsigned codePage);
std::string fromWide(const std::wstring& utf16, unsigned codePage);
std::string toUtf8(const std::wstring& utf16);
std::string toUtf8(const wchar_t* utf16);

}  // namespace orvelle
