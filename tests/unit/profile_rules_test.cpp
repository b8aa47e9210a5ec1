/*
 * Tests ProfileSection, which answers value(key, buffer size) from a block of key=value lines.
 * Each line ends in a NUL and the block ends with one more NUL. Expected answers cover quote
 * stripping, duplicate and case-folded keys, lines without '=', and cutting values to the buffer
 * size.
 */
#include "util/profile_rules.h"

#include <gtest/gtest.h>

using namespace orvelle;

namespace {

std::wstring block(std::initializer_list<std::wstring> lines) {
    std::wstring b;
    // Appending L'\0' as a character puts a terminator after every line, and the closing one ends
    // the block.
    for (const std::wstring& l : lines) b += l + L'\0';
    return b + L'\0';
}

// Each wide character is cut to a char, which is enough for the ASCII text used here.
std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

}  // namespace

// The answers are those the profile API gave under Wine for the same lines, asked key by key.
TEST(ProfileSection, GivesWhatAskingForOneKeyGives) {
    // Keys match regardless of case, and the first matching line wins. So "A" answers "quoted"
    // from the "a" line, and "noequals" answers "" from the bare line, not "later". Quotes are
    // stripped only when the same mark opens and closes the value.
    const ProfileSection s(block({L"a=\"quoted\"", L"b='single'", L"c=\"x", L"d=\"\"x\"\"", L"noequals", L"=first",
                                  L"A=dup", L"f=a=b", L"h=\"", L"i=''", L"mixed=\"x'", L"empty=", L"noequals=later"}));
    const struct {
        const wchar_t* key;
        const char* value;
    } cases[] = {
        {L"a", "quoted"},   {L"b", "single"}, {L"c", "\"x"},  {L"d", "\"x\""}, {L"noequals", ""}, {L"", "first"},
        {L"f", "a=b"},      {L"h", "\""},     {L"i", ""},     {L"mixed", "\"x'"}, {L"empty", ""}, {L"absent", ""},
        {L"A", "quoted"},   {L"NoEquals", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(narrow(c.key));
        EXPECT_EQ(narrow(s.value(c.key, 500)), c.value);
    }
}

TEST(ProfileSection, CutsTheValueToTheBufferAsTheApiDoes) {
    // Measured under Wine with a 500-character buffer: lengths of the value in the file, and of the answer.
    const struct {
        size_t stored;
        bool quoted;
        size_t given;
    } cases[] = {
        {497, false, 497}, {499, false, 499}, {500, false, 499}, {600, false, 499},
        {497, true, 495},  {499, true, 497},  {500, true, 498},  {501, true, 498}, {502, true, 499}, {600, true, 499},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << (c.quoted ? " quoted" : ""));
        // A quoted value has stored - 2 inner characters. Its answer is at most 499 characters,
        // and the quoted rows stop one or two characters shorter than that for the same stored
        // length.
        const std::wstring v = c.quoted ? L'"' + std::wstring(c.stored - 2, L'y') + L'"' : std::wstring(c.stored, L'x');
        const std::wstring got = ProfileSection(block({L"k=" + v})).value(L"k", 500);
        EXPECT_EQ(got.size(), c.given);
        EXPECT_EQ(got.find_first_not_of(c.quoted ? L'y' : L'x'), std::wstring::npos);
    }
}
