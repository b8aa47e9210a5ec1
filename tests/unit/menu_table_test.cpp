#include "menu/menu_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace orvelle;

TEST(MenuTable, RowsFormOneTreeInDisplayOrder) {
    ASSERT_EQ(kMenuItemCount, 25u);
    EXPECT_STREQ(kMenuItems[0].name, "mnuMainMenu");
    EXPECT_STREQ(kMenuItems[0].caption, "mainmenu");
    EXPECT_EQ(kMenuItems[0].kind, MenuKind::root);
    EXPECT_EQ(kMenuItems[0].parent, nullptr);

    const struct { const char* name; const char* caption; MenuKind kind; } spot[] = {
        {"blank7", "", MenuKind::empty},
        {"blank2", "", MenuKind::empty},
        {"blank4", "", MenuKind::empty},
        {"mnuBlank5", "-", MenuKind::separator},
        {"mnuseparator1", "-", MenuKind::separator},
        {"mnuEditWidget", "Edit Widget using...", MenuKind::command},
        {"mnuOnline", "Online Help and other options", MenuKind::submenu},
        {"menuRestart", "Reload Widget (F5)", MenuKind::command},
        {"mnuLockWidget", "Lock Widget", MenuKind::check},
    };
    for (const auto& s : spot) {
        SCOPED_TRACE(s.name);
        const MenuItemDef* row = nullptr;
        for (size_t i = 0; i < kMenuItemCount; ++i)
            if (std::strcmp(kMenuItems[i].name, s.name) == 0) row = &kMenuItems[i];
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->caption, s.caption);
        EXPECT_EQ(row->kind, s.kind);
    }

    // Menus are built top-down, so every parent must be an earlier root or submenu; names are unique.
    std::vector<std::string> onlineChildren;
    for (size_t i = 1; i < kMenuItemCount; ++i) {
        const MenuItemDef& item = kMenuItems[i];
        SCOPED_TRACE(item.name);
        EXPECT_NE(item.kind, MenuKind::root);
        ASSERT_NE(item.parent, nullptr);
        bool parentBefore = false;
        for (size_t j = 0; j < i; ++j) {
            EXPECT_STRNE(kMenuItems[j].name, item.name);
            if (std::strcmp(kMenuItems[j].name, item.parent) == 0)
                parentBefore = kMenuItems[j].kind == MenuKind::root || kMenuItems[j].kind == MenuKind::submenu;
        }
        EXPECT_TRUE(parentBefore);
        if (std::strcmp(item.parent, "mnuOnline") == 0) onlineChildren.push_back(item.name);
    }
    EXPECT_EQ(onlineChildren,
              (std::vector<std::string>{"mnuWidgets", "mnuLatest", "mnuSupport", "mnuFacebook", "mnuHelpHTM"}));
    EXPECT_STREQ(kMenuItems[kMenuItemCount - 1].name, "mnuQuit");
}
