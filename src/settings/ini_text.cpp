/*
 * Holds a settings file as lines of raw bytes, each kept beside its decoded text. Reads follow the
 * profile API's rules, and writes change only the lines they must. The constructor tells the
 * encoding from the mark and splits the lines. section and apply both locate a section through
 * sectionLines and parse, which classify each line's text afresh on every call. Edits build new
 * lines with makeLine in the file's own encoding and line end. bytes then rejoins the kept mark
 * and every raw line unchanged.
 */
#include "settings/ini_text.h"

namespace orvelle {

namespace {

const std::string kUtf8Mark = "\xEF\xBB\xBF", kUtf16leMark = "\xFF\xFE", kUtf16beMark = "\xFE\xFF";

// The blanks the profile API trims around lines, names and values (its own list: the end-of-file
// character counts as one).
bool isBlank(wchar_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x1A || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::wstring trimmed(const std::wstring& s) {
    size_t from = 0, to = s.size();
    while (from < to && isBlank(s[from])) ++from;
    while (to > from && isBlank(s[to - 1])) --to;
    return s.substr(from, to - from);
}

std::wstring fromUtf8(const std::string& s) {
    std::wstring out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the count of continuation bytes: 110xxxxx one, 1110xxxx
        // two, 11110xxx three. A lone continuation byte or any longer lead gets 4, which is
        // handled as invalid.
        size_t extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 4;
        // A sequence needs bytes up to index i + extra; one cut short by the end of the text
        // becomes a replacement character.
        if (extra == 4 || (extra > 0 && i + extra >= s.size())) {
            out += wchar_t(0xFFFD);
            ++i;
            continue;
        }
        // 0x3F >> extra keeps the lead byte's payload bits: 5 for one extra byte, 4 for two, 3 for
        // three.
        unsigned long cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (size_t k = 1; k <= extra; ++k) {
            const unsigned char t = static_cast<unsigned char>(s[i + k]);
            if ((t >> 6) != 2) ok = false;
            cp = (cp << 6) | (t & 0x3F);
        }
        // Only the lead byte is replaced and skipped; the bytes after it are decoded again from
        // the next position.
        if (!ok) {
            out += wchar_t(0xFFFD);
            ++i;
            continue;
        }
        i += extra + 1;
        // Code points above 16 bits become a surrogate pair. For U+1F600, subtracting 0x10000
        // leaves 0xF600, which gives high 0xD83D and low 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += wchar_t(0xD800 + (cp >> 10));
            out += wchar_t(0xDC00 + (cp & 0x3FF));
        } else {
            out += wchar_t(cp);
        }
    }
    return out;
}

std::string toUtf8Bytes(const std::wstring& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned long cp = static_cast<unsigned short>(s[i]);
        // A high unit followed by a low one is rejoined into one code point; any other surrogate
        // unit is written on its own as three bytes.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size()) {
            const unsigned long lo = static_cast<unsigned short>(s[i + 1]);
            if (lo >= 0xDC00 && lo < 0xE000) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                ++i;
            }
        }
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// A value is one line of the file: a line break inside it would start a line of its own, which the
// next read takes for another key.
std::wstring oneLine(const std::wstring& value) {
    std::wstring out;
    // Carriage returns, line feeds and NULs each become a space. Trailing blanks are kept; only
    // the leading ones go.
    for (wchar_t c : value) out += (c == L'\r' || c == L'\n') ? L' ' : c == L'\0' ? L' ' : c;
    size_t from = 0;
    while (from < out.size() && isBlank(out[from])) ++from;  // the profile API drops these too
    return out.substr(from);
}

}  // namespace

IniText::IniText(const std::string& bytes, AnsiCodec ansi) : ansi_(ansi) {
    size_t at = 0;
    if (bytes.compare(0, 3, kUtf8Mark) == 0) encoding_ = IniEncoding::utf8, mark_ = kUtf8Mark;
    else if (bytes.compare(0, 2, kUtf16leMark) == 0) encoding_ = IniEncoding::utf16le, mark_ = kUtf16leMark;
    else if (bytes.compare(0, 2, kUtf16beMark) == 0) encoding_ = IniEncoding::utf16be, mark_ = kUtf16beMark;
    at = mark_.size();

    const bool wide = encoding_ == IniEncoding::utf16le || encoding_ == IniEncoding::utf16be;
    const size_t unit = wide ? 2 : 1;
    // Reads one code unit at byte offset i. In UTF-16, a lone final byte is paired with zero.
    auto unitAt = [&](size_t i) -> unsigned {
        if (!wide) return static_cast<unsigned char>(bytes[i]);
        const unsigned a = static_cast<unsigned char>(bytes[i]);
        const unsigned b = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        return encoding_ == IniEncoding::utf16le ? a | (b << 8) : (a << 8) | b;
    };
    // A line ends at the first carriage return or line feed, as the profile API reads it; a carriage
    // return and line feed together are one end.
    while (at < bytes.size()) {
        size_t end = at;
        while (end < bytes.size() && unitAt(end) != '\r' && unitAt(end) != '\n') end += unit;
        if (end < bytes.size()) {
            // A carriage return followed by a line feed is one end. A line feed followed by a
            // carriage return is two ends, the second closing an empty line.
            const bool pair = unitAt(end) == '\r' && end + unit < bytes.size() && unitAt(end + unit) == '\n';
            end += pair ? 2 * unit : unit;
        }
        // With an odd byte count in UTF-16, stepping two at a time can pass the size by one.
        if (end > bytes.size()) end = bytes.size();
        Line line;
        line.raw = bytes.substr(at, end - at);
        size_t body = line.raw.size();
        // Strips the line end so that body counts only the bytes before it.
        while (body >= unit) {
            const unsigned c = unitAt(at + body - unit);
            if (c != '\n' && c != '\r') break;
            body -= unit;
        }
        line.body = body;
        line.text = decode(line.raw.substr(0, body));
        lines_.push_back(std::move(line));
        at = end;
    }
}

std::wstring IniText::decode(const std::string& raw) const {
    switch (encoding_) {
    case IniEncoding::utf8: return fromUtf8(raw);
    case IniEncoding::utf16le:
    case IniEncoding::utf16be: {
        std::wstring out;
        // An odd trailing byte is left out of the text, though raw still holds it.
        for (size_t i = 0; i + 1 < raw.size(); i += 2) {
            const unsigned a = static_cast<unsigned char>(raw[i]), b = static_cast<unsigned char>(raw[i + 1]);
            out += wchar_t(encoding_ == IniEncoding::utf16le ? a | (b << 8) : (a << 8) | b);
        }
        return out;
    }
    case IniEncoding::ansi: break;
    }
    return ansi_.decode(raw);
}

std::string IniText::encode(const std::wstring& text) const {
    switch (encoding_) {
    case IniEncoding::utf8: return toUtf8Bytes(text);
    case IniEncoding::utf16le:
    case IniEncoding::utf16be: {
        std::string out;
        for (wchar_t c : text) {
            const char lo = char(static_cast<unsigned short>(c) & 0xFF), hi = char(static_cast<unsigned short>(c) >> 8);
            if (encoding_ == IniEncoding::utf16le) out += lo, out += hi;
            else out += hi, out += lo;
        }
        return out;
    }
    case IniEncoding::ansi: break;
    }
    return ansi_.encode(text);
}

// New lines end as the file's first line does; a file without one gets the Windows line end.
std::string IniText::lineEnd() const {
    for (const Line& l : lines_) {
        const std::string end = l.raw.substr(l.body);
        // The first line that has an end decides the form. Ends are compared in encoded form, so
        // UTF-16 ends of two bytes each match. A final line with no end is passed over.
        if (end == encode(L"\r\n") || end == encode(L"\n") || end == encode(L"\r")) return end;
    }
    return encode(L"\r\n");
}

IniText::Line IniText::makeLine(const std::wstring& text, const std::string& end) const {
    const std::string body = encode(text);
    // The body's byte count is stored so the line end can be split off again later.
    return Line{body + end, body.size(), text};
}

IniText::Parsed IniText::parse(const std::wstring& text) {
    Parsed p;
    const std::wstring line = trimmed(text);
    if (line.empty()) return p;
    if (line[0] == L'[') {
        // The last ']' closes the name, so "[a]b]" names a]b and any text after it is ignored. A
        // '[' line with no ']' is read as a key.
        const size_t close = line.rfind(L']');
        if (close != std::wstring::npos) {
            p.kind = Parsed::section;
            p.name = line.substr(1, close - 1);
            return p;
        }
    }
    p.kind = Parsed::key;
    const size_t equals = line.find(L'=');
    // A line without '=' is a key with no value.
    if (equals == std::wstring::npos) {
        p.name = line;
        return p;
    }
    p.name = trimmed(line.substr(0, equals));
    p.value = trimmed(line.substr(equals + 1));
    return p;
}

std::pair<size_t, size_t> IniText::sectionLines(const std::wstring& name) const {
    const std::wstring wanted = trimmed(name);
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Parsed p = parse(lines_[i].text);
        if (p.kind != Parsed::section || !sameProfileName(p.name, wanted)) continue;
        size_t end = i + 1;
        while (end < lines_.size() && parse(lines_[end].text).kind != Parsed::section) ++end;
        return {i + 1, end};
    }
    return {std::string::npos, std::string::npos};
}

ProfileSection IniText::section(const std::wstring& name) const {
    std::wstring block;
    const auto range = sectionLines(name);
    if (range.first != std::string::npos) {
        for (size_t i = range.first; i < range.second; ++i) {
            const Parsed p = parse(lines_[i].text);
            // Lines starting with ';' are left out. Each entry ends with a NUL, and a key without
            // '=' is listed by its name alone.
            if (p.kind != Parsed::key || (!p.name.empty() && p.name[0] == L';')) continue;
            block += p.name;
            if (p.value) block += L"=" + *p.value;
            block += L'\0';
        }
    }
    return ProfileSection(block);
}

// A line added after the file's last line needs that line ended first.
void IniText::endLastLine(size_t before) {
    // Inserting before the first line needs no earlier line ended.
    if (before == 0 || before > lines_.size()) return;
    Line& l = lines_[before - 1];
    // A last line without an end gets the file's line end, so the new line does not run onto it.
    if (l.raw.size() == l.body) l.raw += lineEnd();
}

bool IniText::applyOne(const std::wstring& section, const IniWrite& write) {
    const std::wstring key = trimmed(write.key);
    // The value is cleaned to one line before it is compared, so a value that differs only by line
    // breaks can still match the stored one.
    const std::optional<std::wstring> value = write.value ? std::optional<std::wstring>(oneLine(*write.value))
                                                          : std::nullopt;
    const std::wstring newLine = value ? key + L"=" + *value : std::wstring();
    auto range = sectionLines(section);
    if (range.first != std::string::npos) {
        for (size_t i = range.first; i < range.second; ++i) {
            const Parsed p = parse(lines_[i].text);
            if (p.kind != Parsed::key || !sameProfileName(p.name, key)) continue;
            if (!value) {
                // Only the first matching line in the section is removed.
                lines_.erase(lines_.begin() + long(i));
                return true;
            }
            // An equal value changes nothing and returns false, so the caller can skip writing the
            // file.
            if (p.value && *p.value == *value) return false;
            // The line keeps its own line end.
            lines_[i] = makeLine(newLine, lines_[i].raw.substr(lines_[i].body));
            return true;
        }
        if (!value) return false;
        // The new key goes after the section's last non-blank line (comments count as non-blank).
        // With a key followed by two blank lines, it lands right after the key, and the blanks
        // stay below it.
        size_t after = range.first;  // just after the header when the section holds nothing yet
        for (size_t i = range.first; i < range.second; ++i)
            if (parse(lines_[i].text).kind != Parsed::blank) after = i + 1;
        endLastLine(after);
        lines_.insert(lines_.begin() + long(after), makeLine(newLine, lineEnd()));
        return true;
    }
    if (!value) return false;
    // A missing section is added at the end of the file as a header plus the key, both with the
    // file's line end.
    endLastLine(lines_.size());
    const std::string end = lineEnd();
    lines_.push_back(makeLine(L"[" + trimmed(section) + L"]", end));
    lines_.push_back(makeLine(newLine, end));
    return true;
}

bool IniText::apply(const std::wstring& section, const std::vector<IniWrite>& writes) {
    bool changed = false;
    for (const IniWrite& w : writes)
        if (applyOne(section, w)) changed = true;
    return changed;
}

std::string IniText::bytes() const {
    std::string out = mark_;
    // The mark is written back exactly as it was read.
    for (const Line& l : lines_) out += l.raw;
    return out;
}

}  // namespace orvelle
