/*
 * Models how the profile API reads one section. The block is split into key and value pairs, and a
 * lookup copies the API's key match that ignores letter case, its quote stripping and its cut to
 * the buffer.
 */
#include "util/profile_rules.h"

namespace orvelle {

bool sameProfileName(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        wchar_t x = a[i], y = b[i];
        if (x >= L'A' && x <= L'Z') x = wchar_t(x - L'A' + L'a');
        if (y >= L'A' && y <= L'Z') y = wchar_t(y - L'A' + L'a');
        if (x != y) return false;
    }
    return true;
}

ProfileSection::ProfileSection(const std::wstring& block) {
    for (size_t at = 0; at < block.size();) {
        size_t end = block.find(L'\0', at);
        if (end == std::wstring::npos) end = block.size();
        const std::wstring line = block.substr(at, end - at);
        at = end + 1;
        if (line.empty()) break;  // the block's closing NUL
        const size_t equals = line.find(L'=');
        // A line without "=" keeps its whole text as the key, with an empty value.
        if (equals == std::wstring::npos) lines_.emplace_back(line, std::wstring());
        else lines_.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
}

std::wstring ProfileSection::value(const std::wstring& key, size_t bufferChars) const {
    // This guards room below, which would wrap around for a zero-size buffer.
    if (bufferChars == 0) return std::wstring();
    for (const auto& line : lines_) {
        if (!sameProfileName(line.first, key)) continue;
        const std::wstring& v = line.second;
        const size_t room = bufferChars - 1;
        if (v.size() >= 2 && (v[0] == L'"' || v[0] == L'\'') && v.back() == v[0]) {
            // The API drops the closing quote only when the value after the opening one fits the
            // buffer whole (its closing NUL aside); so does this.
            std::wstring out = v.substr(1, room);
            // With abc in double quotes, a buffer of 10 characters gives abc. A buffer of 3 gives
            // ab, because the cut never reaches the closing quote.
            if (v.size() - 1 <= bufferChars) out.pop_back();
            return out;
        }
        return v.substr(0, room);
    }
    return std::wstring();
}

}  // namespace orvelle
