#pragma once
// A settings file as its bytes: read the way the profile API reads it, and edited line by line so that
// every byte the program does not own (comments, blank lines, other sections, unknown keys, the
// encoding, the line ends) comes out as it went in. Pure.
#include "util/profile_rules.h"

#include <optional>
#include <string>
#include <vector>

namespace orvelle {

enum class IniEncoding { ansi, utf8, utf16le, utf16be };

// The system's ANSI code page, given by the caller: this file cannot ask Windows.
struct AnsiCodec {
    std::wstring (*decode)(const std::string& bytes);
    std::string (*encode)(const std::wstring& text);
};

struct IniWrite {
    std::wstring key;
    std::optional<std::wstring> value;  // std::nullopt deletes the key's line
};

class IniText {
public:
    // The encoding is told by the byte-order mark alone, as the profile API tells it; no mark is ANSI.
    IniText(const std::string& bytes, AnsiCodec ansi);

    // The section as the profile API's section call lists it: the first section of that name (letter
    // case aside), its blank lines and comments left out.
    ProfileSection section(const std::wstring& name) const;

    // Changes the first line of each key in the first section of that name, adds a missing key after
    // the section's last line (and a missing section at the end), deletes a line for std::nullopt.
    // A value equal to what the line holds is left alone. True when any byte changed.
    bool apply(const std::wstring& section, const std::vector<IniWrite>& writes);

    std::string bytes() const;
    IniEncoding encoding() const { return encoding_; }

private:
    struct Line {
        std::string raw;    // as in the file, its line end included
        size_t body;        // bytes of raw before the line end
        std::wstring text;  // decoded, its line end left out
    };
    struct Parsed {
        enum Kind { blank, section, key } kind = blank;
        std::wstring name;                  // the section's or the key's
        std::optional<std::wstring> value;  // a key line without "=" has none
    };
    static Parsed parse(const std::wstring& text);

    std::wstring decode(const std::string& raw) const;
    std::string encode(const std::wstring& text) const;
    std::string lineEnd() const;
    Line makeLine(const std::wstring& text, const std::string& end) const;
    // [first, end) of the section's lines after its header; npos when the file has no such section.
    std::pair<size_t, size_t> sectionLines(const std::wstring& name) const;
    void endLastLine(size_t before);
    bool applyOne(const std::wstring& section, const IniWrite& write);

    AnsiCodec ansi_;
    IniEncoding encoding_ = IniEncoding::ansi;
    std::string mark_;  // the byte-order mark, kept as it was
    std::vector<Line> lines_;
};

}  // namespace orvelle
