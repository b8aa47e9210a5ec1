/*
 * Checks the settings-number helpers: leadingNumber reads a number prefix leniently, wholeNumber
 * accepts only text that is a number from end to end, and singleText and doubleText format values
 * for writing back to the settings file.
 */
#include "settings/numbers.h"

#include <gtest/gtest.h>

using namespace orvelle;

// Settings texts are hand-editable, so the lenient reader must never throw and never read past the number.
TEST(LeadingNumber, ReadsTheNumberAtTheStartAndIgnoresTheRest) {
    // Traced examples: " 12.5xyz" skips the blanks and stops at x; "12,5" stops at the comma and
    // gives 12; "12e" and "12e+" keep 12 because an exponent without digits is not taken. Text
    // with no digits at the start gives 0.
    const struct { const char* text; double value; } cases[] = {
        {"", 0},         {"abc", 0},     {" 12.5xyz", 12.5}, {"-35", -35},   {"12,5", 12},  {"+7", 7},
        {"\t 3", 3},     {".5", 0.5},    {"-.25", -0.25},    {"-", 0},       {".", 0},      {"x12", 0},
        {"1.2.3", 1.2},  {"1e3", 1000},  {"12e", 12},        {"12e+", 12},   {"7 8", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value);
    }
}

TEST(WholeNumber, AcceptsOnlyTextThatIsEntirelyANumber) {
    const struct { const char* text; double value; } numbers[] = {
        {"8", 8}, {" 9.5 ", 9.5}, {"\t-3\t", -3}, {".5", 0.5}, {"1e2", 100},
    };
    for (const auto& c : numbers) {
        SCOPED_TRACE(c.text);
        const auto v = wholeNumber(c.text);
        ASSERT_TRUE(v.has_value());
        EXPECT_DOUBLE_EQ(*v, c.value);
    }
    // Rejected inputs: empty or blank text, trailing letters, hex, the nan and infinity words, a
    // comma, a sign split from its digits, and "1e999", which is beyond the range of a double.
    for (const char* text : {"abc", "", "   ", "12abc", "0x10", "nan", "NAN", "inf", "1,5", "- 3", "1e999"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(wholeNumber(text).has_value());
    }
}

// Window positions are written the way the classic runtime printed singles, so old files stay comparable.
TEST(SingleText, WritesPositionsInTheStoredStyle) {
    // Non-negative values carry a leading space where a minus sign would go. The zero before the
    // point is dropped, so 0.5 becomes " .5", and about seven significant digits are kept, so
    // 1.2345678 becomes " 1.234568".
    const struct { float value; const char* text; } cases[] = {
        {120, " 120"},       {-35, "-35"},     {12.5f, " 12.5"},         {0.5f, " .5"},    {0, " 0"},
        {-0.5f, "-.5"},      {0.1f, " .1"},    {1920, " 1920"},          {1234567, " 1234567"},
        {1.2345678f, " 1.234568"},            {33.333333f, " 33.33333"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(singleText(c.value), c.text);
    }
}

TEST(DoubleText, HidesBinaryNoiseBeyondFifteenDigits) {
    // 0.1 + 0.2 is 0.30000000000000004 in binary; cut to 15 significant digits with trailing zeros
    // removed it prints "0.3", and 1/3 prints fifteen threes.
    const struct { double value; const char* text; } cases[] = {
        {27.000000000000004, "27"}, {0.1 + 0.2, "0.3"}, {0.5, "0.5"},   {-3.25, "-3.25"},
        {0, "0"},                   {1.0 / 3, "0.333333333333333"},      {123456789.5, "123456789.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(doubleText(c.value), c.text);
    }
}
