// The preferences window's keyboard as pure rules: the order Ctrl+Tab walks the pages in.
#include "prefs/layout_rules.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvelle;

TEST(PrefsTabRow, CtrlTabWalksTheRowAsTheScreenShowsItAndWraps) {
    const char* const screen[] = {"general", "config", "fonts", "sounds", "position", "development", "window", "about"};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(screen[i]);
        const PrefsTab* here = findPrefsTab(screen[i]);
        ASSERT_NE(here, nullptr);
        EXPECT_STREQ(neighbourTab(here, 1).key, screen[(i + 1) % 8]);
        EXPECT_STREQ(neighbourTab(here, -1).key, screen[(i + 7) % 8]);
        EXPECT_STREQ(neighbourTab(here, 8).key, screen[i]);
    }
    // Twice forward and once back from General ends on Config.
    EXPECT_STREQ(neighbourTab(&neighbourTab(&neighbourTab(findPrefsTab("general"), 1), 1), -1).key, "config");
    // With no page shown, the first step lands on an end of the row.
    EXPECT_STREQ(neighbourTab(nullptr, 1).key, "general");
    EXPECT_STREQ(neighbourTab(nullptr, -1).key, "about");
}
