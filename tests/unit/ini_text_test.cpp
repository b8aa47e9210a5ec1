// The settings file edited line by line: what the program writes changes, every other byte stays.
#include "settings/ini_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace orvelle;

namespace {

// Latin-1 stands in for the system's ANSI code page: each byte one character.
std::wstring latin1Decode(const std::string& b) {
    std::wstring out;
    for (unsigned char c : b) out += wchar_t(c);
    return out;
}
// Characters above 255 have no Latin-1 byte and become '?'.
std::string latin1Encode(const std::wstring& t) {
    std::string out;
    for (wchar_t c : t) out += c < 256 ? char(c) : '?';
    return out;
}
// The codec is used only for files without a byte-order mark. Files with a UTF-8 or UTF-16 mark
// are converted by IniText itself.
const AnsiCodec kLatin1{latin1Decode, latin1Encode};
const std::wstring kSection = L"Software\\Orvelle";

// Applies one batch of writes to the given bytes and returns the new bytes. changed, when given,
// receives apply's result, which is false when no byte changed.
std::string edited(const std::string& file, std::vector<IniWrite> writes, bool* changed = nullptr) {
    IniText text(file, kLatin1);
    const bool c = text.apply(kSection, writes);
    if (changed) *changed = c;
    return text.bytes();
}

// Parses the bytes afresh and reads one key of kSection.
std::wstring readBack(const std::string& file, const std::wstring& key) {
    return IniText(file, kLatin1).section(kSection).value(key, 500);
}

// Widens ASCII to UTF-16 little-endian by putting a zero byte after each byte. It adds no FF FE
// mark.
std::string utf16le(const std::string& ascii) {
    std::string out;
    for (char c : ascii) out += c, out += '\0';
    return out;
}

}  // namespace

TEST(IniText, EditsOnlyTheLinesOfTheKeysWritten) {
    // Each case gives the file before, the writes applied to kSection in order, and the exact
    // bytes expected after. A write with no value deletes the key.
    const struct {
        const char* what;
        std::string before;
        std::vector<IniWrite> writes;
        std::string after;
    } cases[] = {
        {"a value changes its own line and keeps its line end",
         "; mine\r\n[Software\\Orvelle]\r\nfavourite=blue\r\ngaugeSize=25\n\r\n[Elsewhere]\r\nx=1",
         {{L"gaugeSize", L"40"}},
         "; mine\r\n[Software\\Orvelle]\r\nfavourite=blue\r\ngaugeSize=40\n\r\n[Elsewhere]\r\nx=1"},
        {"a new key follows the section's last line, before its blank lines, in the file's line end",
         "[Software\\Orvelle]\nopacity=80\n\n[Elsewhere]\nx=1\n",
         {{L"gaugeSize", L"40"}},
         "[Software\\Orvelle]\nopacity=80\ngaugeSize=40\n\n[Elsewhere]\nx=1\n"},
        {"a missing section comes at the end, the unended last line ended first",
         "[Elsewhere]\r\nx=1",
         {{L"gaugeSize", L"40"}},
         "[Elsewhere]\r\nx=1\r\n[Software\\Orvelle]\r\ngaugeSize=40\r\n"},
        {"an empty file gets the section and the key",
         "",
         {{L"gaugeSize", L"40"}},
         "[Software\\Orvelle]\r\ngaugeSize=40\r\n"},
        {"no value deletes the first line of the key only, letter case aside",
         "[software\\orvelle]\r\nUNHIDE=true\r\nopacity=1\r\nunhide=again\r\n",
         {{L"unhide", std::nullopt}},
         "[software\\orvelle]\r\nopacity=1\r\nunhide=again\r\n"},
        {"only the first section of the name counts",
         "[Software\\Orvelle]\r\na=1\r\n[Software\\Orvelle]\r\ngaugeSize=5\r\n",
         {{L"gaugeSize", L"40"}},
         "[Software\\Orvelle]\r\na=1\r\ngaugeSize=40\r\n[Software\\Orvelle]\r\ngaugeSize=5\r\n"},
        {"a line break inside a value cannot start a line of its own",
         "[Software\\Orvelle]\r\n",
         {{L"openFile", L"a\r\nunhide=true"}},
         "[Software\\Orvelle]\r\nopenFile=a  unhide=true\r\n"},
        {"a lone carriage return inside a line ends it: the key goes before the section it starts",
         "[Software\\Orvelle]\r\nx=1 noise\r[Other]\r\n",
         {{L"gaugeSize", L"40"}},
         "[Software\\Orvelle]\r\nx=1 noise\rgaugeSize=40\r\n[Other]\r\n"},
        {"several keys in one edit, a section header with blanks around it",
         "  [Software\\Orvelle]  \r\ngaugeSize = 25\r\n",
         {{L"gaugeSize", L"30"}, {L"opacity", L"70"}, {L"skinTheme", L""}},
         "  [Software\\Orvelle]  \r\ngaugeSize=30\r\nopacity=70\r\nskinTheme=\r\n"},
    };
    // A new key goes after the section's last non-blank line, using CR LF when the file has no
    // line end to copy. A line break inside a value becomes two blanks, and a rewritten key loses
    // the blanks around its '='.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(edited(c.before, c.writes), c.after);
    }
}

TEST(IniText, WritingWhatTheFileHoldsChangesNothing) {
    const std::string file = "[Software\\Orvelle]\r\ngaugeSize = 25 \r\nskinTheme=dark\r\n";
    bool changed = true;
    // Blanks around a name or value do not count, and deleting an absent key is no change, so the
    // file comes back byte for byte.
    EXPECT_EQ(edited(file, {{L"gaugeSize", L"25"}, {L"skinTheme", L"dark"}, {L"unhide", std::nullopt}}, &changed),
              file);
    EXPECT_FALSE(changed);
    edited(file, {{L"skinTheme", L"light"}}, &changed);
    EXPECT_TRUE(changed);
}

TEST(IniText, KeepsTheEncodingAndEveryByteItDoesNotOwn) {
    // UTF-8 with its mark: the untouched line keeps bytes that are not even valid UTF-8.
    const std::string utf8 = "\xEF\xBB\xBF[Software\\Orvelle]\r\nnote=caf\xC3\xA9 \xFF\r\ngaugeSize=1\r\n";
    // The UTF-8 mark selects IniEncoding::utf8 whatever codec is passed, and new text is written
    // as UTF-8: é becomes C3 A9.
    IniText u(utf8, kLatin1);
    EXPECT_EQ(u.encoding(), IniEncoding::utf8);
    u.apply(kSection, {{L"openFile", L"C:\\d\x00e9j\x00e0.txt"}});
    EXPECT_EQ(u.bytes(), utf8 + "openFile=C:\\d\xC3\xA9j\xC3\xA0.txt\r\n");
    // Parsing the edited bytes again returns the written path, so writing and reading agree on the
    // encoding.
    EXPECT_EQ(IniText(u.bytes(), kLatin1).section(kSection).value(L"openFile", 500), L"C:\\d\x00e9j\x00e0.txt");

    // UTF-16, both byte orders: the mark kept, the new line in two-byte units.
    const std::string le = "\xFF\xFE" + utf16le("[Software\\Orvelle]\r\ngaugeSize=1\r\n");
    IniText l(le, kLatin1);
    EXPECT_EQ(l.encoding(), IniEncoding::utf16le);
    l.apply(kSection, {{L"gaugeSize", L"2"}});
    EXPECT_EQ(l.bytes(), "\xFF\xFE" + utf16le("[Software\\Orvelle]\r\ngaugeSize=2\r\n"));

    // Big-endian UTF-16 is built by hand: FE FF in front, then a zero byte before each ASCII byte.
    std::string be = "\xFE\xFF";
    for (char c : std::string("[Software\\Orvelle]\ngaugeSize=1\n")) be += '\0', be += c;
    IniText b(be, kLatin1);
    EXPECT_EQ(b.encoding(), IniEncoding::utf16be);
    EXPECT_EQ(b.section(kSection).value(L"gaugeSize", 500), L"1");
    b.apply(kSection, {{L"opacity", L"9"}});
    // The new line takes the file's own LF ending, so "opacity=9" and its LF are 10 two-byte
    // units, or 20 bytes.
    EXPECT_EQ(b.bytes().substr(be.size()), std::string("\0o\0p\0a\0c\0i\0t\0y\0=\0""9\0\n", 20));
    EXPECT_EQ(b.bytes().substr(0, be.size()), be);

    // No mark: the ANSI code page, through the codec the caller gives.
    IniText a("[Software\\Orvelle]\r\nx=\xE9\r\n", kLatin1);
    EXPECT_EQ(a.encoding(), IniEncoding::ansi);
    EXPECT_EQ(a.section(kSection).value(L"x", 500), L"\x00e9");
}

TEST(IniText, ReadsAsTheProfileApiDoes) {
    // A key before any section header is outside the section, so gaugeSize reads empty. The header
    // matches in any letter case even with words after the bracket. Inside the section, a ';' line
    // is skipped, names and values lose blanks and tabs, the first of duplicate keys wins, and
    // matching double quotes around a value are stripped while mismatched ones stay.
    const std::string file =
        "gaugeSize=outside\r\n"
        "[Elsewhere]\r\nopacity=1\r\n"
        "[SOFTWARE\\ORVELLE] trailing words\r\n"
        "  ; opacity=3\r\n"
        "\x1A debug \x1A\r\n"
        "\t OPACITY \t=\t 4 \t\r\n"
        "opacity=5\r\n"
        "openFile=\"C:\\a b.txt\"\r\n"
        "dblClickCommand='x\"\r\n"
        "[Later]\r\n";
    const struct {
        const wchar_t* key;
        const wchar_t* value;
    } cases[] = {
        {L"opacity", L"4"},        {L"gaugeSize", L""},          {L"debug", L""},
        {L"openFile", L"C:\\a b.txt"}, {L"dblClickCommand", L"'x\""},
    };
    for (const auto& c : cases) EXPECT_EQ(readBack(file, c.key), c.value) << std::string(c.key, c.key + wcslen(c.key));
    // A line ends at any carriage return or line feed: a lone one inside a line starts a new line.
    EXPECT_EQ(readBack("[Software\\Orvelle]\ra=1\rb=2\r", L"b"), L"2");
    EXPECT_EQ(readBack("[Software\\Orvelle]\ra=1\rb=2\nc=3", L"a"), L"1");
    // After the lone CR, "[T] x" starts a new section, so b belongs to [T] and reads empty from
    // kSection.
    EXPECT_EQ(readBack("[Software\\Orvelle]\na=1\n[T] x\rb=2\n", L"b"), L"");
}
