#pragma once
// A section of a settings file as the profile API lists it in one call, and the value it would give for
// one key. Pure.
#include <string>
#include <utility>
#include <vector>

namespace orvelle {

// Whether two key or section names are the same to the profile API: letter case aside (ASCII letters).
bool sameProfileName(const std::wstring& a, const std::wstring& b);

// The lines of one section, in file order: what the profile API's section call returns, each line
// "key=value" with the blanks around both already gone, the lines ended by NULs.
class ProfileSection {
public:
    explicit ProfileSection(const std::wstring& block);

    // What asking for this one key with a buffer of bufferChars characters and an empty default gives:
    // the first line with the key (letter case aside) counts, a line without "=" gives the default, one
    // pair of the same quotes around the value goes, and the value is cut to what the buffer holds.
    std::wstring value(const std::wstring& key, size_t bufferChars) const;

private:
    std::vector<std::pair<std::wstring, std::wstring>> lines_;
};

}  // namespace orvelle
