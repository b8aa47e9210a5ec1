/*
 * Table-driven tests for windowsVersionName, which turns a known flag, a platform number and a
 * major.minor pair into a display name, and for classicThemeCapableFor, which accepts only exact
 * display names.
 */
#include "util/version_rules.h"

#include <gtest/gtest.h>

using namespace orvelle;

TEST(WindowsVersionName, NamesEachPlatformAndVersion) {
    // With known false, the failure message is returned whatever the numbers are. Minors that are
    // not listed fall to their family: 1, 4.3 gives Windows 98, 2, 3.10 gives NT 3.5 and 2, 4.7
    // gives NT 4.0. NT versions outside the table give plain "Windows NT", and platform 3 gives an
    // empty string.
    const struct { bool known; unsigned platform, major, minor; const char* name; } cases[] = {
        {false, 2, 5, 1, "Unable to identify your version of Windows."},
        {true, 0, 3, 10, "Win32s on Windows 3.1"},
        {true, 1, 4, 0, "Windows 95"},   {true, 1, 4, 10, "Windows 98"}, {true, 1, 4, 90, "Windows Me"},
        {true, 1, 4, 3, "Windows 98"},
        {true, 2, 3, 51, "Windows NT 3.5"}, {true, 2, 3, 10, "Windows NT 3.5"},
        {true, 2, 4, 0, "Windows NT 4.0"},  {true, 2, 4, 7, "Windows NT 4.0"},
        {true, 2, 5, 0, "Windows 2000"},    {true, 2, 5, 1, "Windows XP"},  {true, 2, 5, 2, "Windows Server 2003"},
        {true, 2, 6, 0, "Windows Vista"},   {true, 2, 6, 1, "Windows 7"},   {true, 2, 6, 2, "Windows 8"},
        {true, 2, 6, 3, "Windows 8.1"},     {true, 2, 10, 0, "Windows 10"},
        {true, 2, 6, 4, "Windows NT"},      {true, 2, 5, 3, "Windows NT"},  {true, 2, 10, 1, "Windows NT"},
        {true, 2, 11, 0, "Windows NT"},     {true, 2, 2, 0, "Windows NT"},
        {true, 3, 10, 0, ""},
    };
    for (const auto& c : cases) {
        // The trace names the inputs, so a failing row can be found in the table.
        SCOPED_TRACE(testing::Message() << c.known << " " << c.platform << " " << c.major << "." << c.minor);
        EXPECT_EQ(windowsVersionName(c.known, c.platform, c.major, c.minor), c.name);
    }
}

TEST(ClassicThemeCapableFor, OnlyNt4ThroughWindows7) {
    for (const char* yes : {"Windows NT 4.0", "Windows 2000", "Windows XP", "Windows Server 2003", "Windows Vista",
                            "Windows 7"}) {
        SCOPED_TRACE(yes);
        EXPECT_TRUE(classicThemeCapableFor(yes));
    }
    // Matching is exact and case-sensitive, so "windows xp" is rejected, and so are plain "Windows
    // NT" and the empty name.
    for (const char* no : {"Windows NT 3.5", "Windows 95", "Windows 98", "Windows Me", "Win32s on Windows 3.1",
                           "Windows 8", "Windows 8.1", "Windows 10", "Windows NT", "", "windows xp",
                           "Unable to identify your version of Windows."}) {
        SCOPED_TRACE(no);
        EXPECT_FALSE(classicThemeCapableFor(no));
    }
}
