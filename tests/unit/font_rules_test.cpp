/*
 * Checks the font helpers behind the preferences font. fMulDiv scales with halves rounded to even
 * and answers -1 on a zero divisor or overflow. StringToByte and fByteToString move face names
 * through fixed, zero-ended buffers without splitting a character. readStoredFont parses four
 * stored strings into a StoredFont, which storedFontWrites turns back into ordered settings
 * writes. Each control kind's table row says whether the kind takes the form font and its colour.
 */
#include "prefs/font_rules.h"

#include "forms/control_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>

using namespace orvelle;

TEST(FMulDiv, RoundsHalvesToEven) {
    // Each row is a*b/c with the wanted result. 8*96/72 = 10.67 rounds to 11, while exact halves
    // go to the even neighbour: 5/2 = 2.5 gives 2 and -3/2 = -1.5 gives -2.
    const struct { std::int32_t a, b, c, want; } cases[] = {
        {8, 96, 72, 11},  // 10.67: an 8-point font at 96 pixels per inch
        {10, 96, 72, 13}, {9, 96, 72, 12}, {12, 96, 72, 16}, {8, 120, 72, 13}, {8, 72, 72, 8},
        {1, 1, 2, 0},     {3, 1, 2, 2},    {5, 1, 2, 2},     {7, 1, 2, 4},     // exact halves
        {-1, 1, 2, 0},    {-3, 1, 2, -2},  {-5, 1, 2, -2},   {5, 1, -2, -2},   {-5, -1, 2, 2},
        {7, 1, 3, 2},     {-7, 1, 3, -2},  {8, 1, 3, 3},     {-8, 1, 3, -3},   // not halves
        {0, 5, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "*" << c.b << "/" << c.c);
        EXPECT_EQ(fMulDiv(c.a, c.b, c.c), c.want);
    }
}

TEST(FMulDiv, ZeroDivisorAndOverflow) {
    // A zero divisor gives -1 whatever the other operands are, the same answer as a result that
    // overflows.
    EXPECT_EQ(fMulDiv(8, 96, 0), -1);
    EXPECT_EQ(fMulDiv(0, 0, 0), -1);
    // The product may pass 32 bits as long as the result fits.
    EXPECT_EQ(fMulDiv(100000, 100000, 100000), 100000);
    // INT_MAX squared needs 62 bits, but dividing by INT_MAX brings it back in range, so the
    // product is held wider than 32 bits.
    EXPECT_EQ(fMulDiv(INT_MAX, INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(fMulDiv(INT_MIN, 3, 3), INT_MIN);
    // A result beyond 32 bits is -1, as the system's own MulDiv answers.
    EXPECT_EQ(fMulDiv(INT_MAX, 2, 1), -1);
    EXPECT_EQ(fMulDiv(INT_MIN, -1, 1), -1);
    EXPECT_EQ(fMulDiv(INT_MIN, 2, 1), -1);
}

TEST(FontHeights, FromPointsAndPixelsPerInch) {
    // The height is the negated pixel size: 8 points at 96 per inch is 8*96/72 = 10.67, which
    // rounds to 11 and gives -11.
    EXPECT_EQ(logFontHeight(8, 96), -11);
    EXPECT_EQ(logFontHeight(12, 96), -16);
    EXPECT_EQ(logFontHeight(9, 120), -15);
}

TEST(FontHeights, DialogTenthsToWholePoints) {
    // Tenths round halves to even: 84 and 85 give 8, 86 gives 9, 95 gives 10, 125 gives 12 and 135
    // gives 14.
    const struct { int tenths, points; } cases[] = {
        {80, 8}, {84, 8}, {85, 8}, {86, 9}, {95, 10}, {125, 12}, {135, 14}, {0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tenths);
        EXPECT_EQ(pointSizeFromTenths(c.tenths), c.points);
    }
}

TEST(FaceBuffer, RoundTripsAndAlwaysEndsInZero) {
    // A 33-byte buffer holds at most 32 characters plus the zero after them. Filling it with 'x'
    // first shows that the terminator is written, not left over.
    char face[33];
    std::memset(face, 'x', sizeof face);
    StringToByte(std::string("Centurion Light SF"), face);
    EXPECT_EQ(fByteToString(face), "Centurion Light SF");
    EXPECT_EQ(face[32], 0);

    const std::string longName = "An Exceptionally Long Font Family Name Bold";
    StringToByte(longName, face);
    EXPECT_EQ(fByteToString(face), longName.substr(0, 32));
    EXPECT_EQ(face[32], 0);

    StringToByte(std::string(32, 'F'), face);
    EXPECT_EQ(fByteToString(face), std::string(32, 'F'));

    // A shorter name over a longer one leaves nothing of the first behind.
    StringToByte(std::string("Tahoma"), face);
    EXPECT_EQ(fByteToString(face), "Tahoma");
    EXPECT_EQ(face[7], 0);

    StringToByte(std::string(), face);
    EXPECT_EQ(fByteToString(face), "");
}

TEST(FaceBuffer, NeverCutsACharacterInTwo) {
    char face[33];
    // 31 letters and a two-byte letter: the two-byte letter does not fit whole, so it is left out.
    const std::string utf8 = std::string(31, 'a') + "\xC3\xA9";
    StringToByte(utf8, face);
    EXPECT_EQ(fByteToString(face), std::string(31, 'a'));
    // 30 letters and the same letter fit exactly.
    StringToByte(std::string(30, 'a') + "\xC3\xA9", face);
    EXPECT_EQ(fByteToString(face), std::string(30, 'a') + "\xC3\xA9");

    // The same for a surrogate pair in a UTF-16 buffer of the system's wide face name.
    char16_t wide[32];
    const std::u16string pair = std::u16string(30, u'b') + u"\U0001F30D";
    StringToByte(pair, wide);
    EXPECT_EQ(fByteToString(wide), std::u16string(30, u'b'));
    StringToByte(std::u16string(29, u'b') + u"\U0001F30D", wide);
    EXPECT_EQ(fByteToString(wide), std::u16string(29, u'b') + u"\U0001F30D");
}

TEST(FaceBuffer, ReadsUpToTheFirstZeroOrTheEnd) {
    const char full[4] = {'A', 'B', 'C', 'D'};  // no terminator at all
    // With no zero in the array, the whole array is read, its length bounding the read.
    EXPECT_EQ(fByteToString(full), "ABCD");
    const char early[6] = {'A', 0, 'C', 'D', 0, 0};
    EXPECT_EQ(fByteToString(early), "A");
    const wchar_t wide[5] = {L'W', L'i', L'n', 0, L'x'};
    EXPECT_EQ(fByteToString(wide), L"Win");

    char untouched[1] = {'z'};
    StringToByte(std::string("abc"), untouched, 0);  // no room at all: nothing written
    EXPECT_EQ(untouched[0], 'z');
}

TEST(StoredFont, ReadAsTheFontButtonDoes) {
    // Sizes round halves to even and read a leading number, so "12pt" gives 12 and an empty size
    // gives 0. Italics accept true or false in any case and with blanks, or -1 and 0. A colour of
    // "12.5" reads as 12. An empty or non-numeric colour and unknown italics give 13, while a
    // colour past 32 bits or a size of 70000 gives 6.
    const struct {
        const char *size, *italic, *colour;
        int error;
        int wantSize;
        bool wantItalic;
        std::int32_t wantColour;
    } cases[] = {
        {"8", "False", "0", 0, 8, false, 0},
        {"8.5", "false", "0", 0, 8, false, 0},  // halves to even; written back as "False"
        {"9.5", "TRUE", "255", 0, 10, true, 255},
        {"", " true ", "16777215", 0, 0, true, 16777215},
        {"12pt", "-1", "12.5", 0, 12, true, 12},
        {"10", "0", "-3", 0, 10, false, -3},
        {"10", "", "0", 13, 0, false, 0},
        {"10", "yes", "0", 13, 0, false, 0},
        {"10", "True", "", 13, 0, false, 0},
        {"10", "True", "red", 13, 0, false, 0},
        {"10", "True", "99999999999", 6, 0, false, 0},
        {"70000", "True", "0", 6, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << "|" << c.italic << "|" << c.colour);
        StoredFont f;
        f.name = "unchanged";
        EXPECT_EQ(readStoredFont("Liberation Serif", c.size, c.italic, c.colour, f), c.error);
        if (c.error != 0) {
            EXPECT_EQ(f.name, "unchanged");  // a failed read hands back nothing
            continue;
        }
        EXPECT_EQ(f.name, "Liberation Serif");
        EXPECT_EQ(f.size, c.wantSize);
        EXPECT_EQ(f.italic, c.wantItalic);
        EXPECT_EQ(f.colour, c.wantColour);
    }
}

TEST(StoredFont, WrittenBackInOrder) {
    StoredFont f;
    ASSERT_EQ(readStoredFont("", "8.5", "false", "255", f), 0);
    // The font name, size, italics and colour are written in that order. Italics are written as
    // "False" and the size as the whole number read, 8 from "8.5".
    const auto writes = storedFontWrites(f);
    const std::vector<std::pair<SettingField, std::string>> want = {{&Settings::prefsFont, ""},
                                                                    {&Settings::prefsFontSize, "8"},
                                                                    {&Settings::prefsFontItalics, "False"},
                                                                    {&Settings::prefsFontColour, "255"}};
    ASSERT_EQ(writes.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_TRUE(writes[i].field == want[i].first) << i;
        EXPECT_EQ(writes[i].value, want[i].second) << i;
    }
    // An empty stored face is shown as arial but confirmed as times new roman. A named face is
    // confirmed unchanged.
    EXPECT_EQ(displayedFace(f.name), "arial");
    EXPECT_EQ(confirmedFace(""), "times new roman");
    EXPECT_EQ(confirmedFace("Tahoma"), "Tahoma");
}

TEST(StoredFont, KindsThatTakeTheFontAndItsColour) {
    using K = forms::Kind;
    // Button takes the form font but not its colour, and Image and Slider take neither.
    const struct { K kind; bool font, colour; } cases[] = {
        {K::TextBox, true, true},  {K::Button, true, false}, {K::Label, true, true}, {K::ComboBox, true, true},
        {K::CheckBox, true, true}, {K::Frame, true, true},   {K::Image, false, false}, {K::Slider, false, false},
    };
    // Requiring one row per kind makes a new forms::Kind fail this test until it is added here.
    ASSERT_EQ(std::size(cases), forms::kKindCount);
    for (const auto& c : cases) {
        SCOPED_TRACE(forms::kindRow(c.kind).name);
        EXPECT_EQ(forms::kindRow(c.kind).formFont, c.font);
        EXPECT_EQ(forms::kindRow(c.kind).fontColour, c.colour);
    }
}
