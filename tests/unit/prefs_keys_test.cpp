// The preferences window's keyboard as pure rules: the order Ctrl+Tab walks the pages in, and the
// access keys of the whole control table.
#include "forms/control_table.h"
#include "prefs/layout_rules.h"
#include "prefs/prefs_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace orvelle;

namespace {
const PrefsTab* tabKeyed(const std::string& key) {
    for (const PrefsTab& t : kPrefsTabs)
        if (key == t.key) return &t;
    return nullptr;
}
}  // namespace

TEST(PrefsTabRow, CtrlTabWalksTheRowAsTheScreenShowsItAndWraps) {
    const char* const screen[] = {"general", "config", "fonts", "sounds", "position", "development", "window", "about"};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(screen[i]);
        const PrefsTab* here = tabKeyed(screen[i]);
        ASSERT_NE(here, nullptr);
        EXPECT_STREQ(neighbourTab(here, 1).key, screen[(i + 1) % 8]);
        EXPECT_STREQ(neighbourTab(here, -1).key, screen[(i + 7) % 8]);
        EXPECT_STREQ(neighbourTab(here, 8).key, screen[i]);
    }
    // Twice forward and once back from General ends on Config.
    EXPECT_STREQ(neighbourTab(&neighbourTab(&neighbourTab(tabKeyed("general"), 1), 1), -1).key, "config");
    // With no page shown, the first step lands on an end of the row.
    EXPECT_STREQ(neighbourTab(nullptr, 1).key, "general");
    EXPECT_STREQ(neighbourTab(nullptr, -1).key, "about");
}

TEST(AccessKey, TheLetterAfterASingleAmpersand) {
    const struct { const char* caption; char key; } cases[] = {
        {"&Save", 'S'},  {"Debug &Info.", 'I'}, {"&donate", 'D'}, {"10  && 11", 0},  {"a && &b", 'B'},
        {"&&&x", 'X'},   {"no key", 0},         {"trailing &", 0}, {"", 0},          {nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption ? c.caption : "(null)");
        EXPECT_EQ(forms::accessKey(c.caption), c.key);
    }
}

namespace {
// The tab page a row of the window lies on, through its containers; "" for what every page shows (the
// tab row and the command row).
std::string pageOf(const forms::ControlRow& row) {
    std::map<std::string, const forms::ControlRow*> byKey;
    for (size_t i = 0; i < kPrefsControlCount; ++i) {
        const forms::ControlRow& r = kPrefsControls[i];
        byKey[r.index < 0 ? r.name : std::string(r.name) + "(" + std::to_string(r.index) + ")"] = &r;
    }
    for (const forms::ControlRow* r = &row; r;) {
        for (const PrefsTab& t : kPrefsTabs)
            if (std::string(r->name) == prefsControlName(t.page)) return prefsControlName(t.page);
        const auto up = byKey.find(r->container ? r->container : "");
        r = up == byKey.end() ? nullptr : up->second;
    }
    return "";
}
}  // namespace

TEST(PrefsAccessKeys, NoTwoControlsSeenTogetherShareAKey) {
    std::map<std::string, std::vector<std::pair<char, std::string>>> keysByPage;
    for (size_t i = 0; i < kPrefsControlCount; ++i) {
        const forms::ControlRow& row = kPrefsControls[i];
        const char key = forms::accessKey(row.caption);
        if (!key) continue;
        SCOPED_TRACE(row.name);
        // Only where the dialog keys press the control for the user, and a key one can type.
        EXPECT_TRUE(forms::takesAccessKey(row.kind));
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(key)));
        keysByPage[pageOf(row)].push_back({key, row.name});
    }
    for (const PrefsTab& t : kPrefsTabs) {
        const std::string page = prefsControlName(t.page);
        SCOPED_TRACE(page);
        std::vector<std::pair<char, std::string>> seen = keysByPage[""];
        for (const auto& k : keysByPage[page]) seen.push_back(k);
        std::map<char, std::string> owner;
        for (const auto& k : seen) {
            const auto taken = owner.emplace(k.first, k.second);
            EXPECT_TRUE(taken.second) << "Alt+" << k.first << ": " << taken.first->second << " and " << k.second;
        }
        // Save and Close answer their keys on every page.
        EXPECT_EQ(owner['S'], "btnSave");
        EXPECT_EQ(owner['C'], "btnCancel");
    }
    EXPECT_EQ(keysByPage["fraAbout"].size(), 4u);  // Donate, Facebook, Update, Debug Info
}
