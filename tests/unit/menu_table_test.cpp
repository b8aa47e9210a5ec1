/*
 * Checks the widget's right-click menu table, the preferences window's menu table, and the toolkit
 * rules that judge any menu table. The first test finds rows by name for their caption and kind,
 * then walks the whole table to prove it is one tree whose parents come before their children. The
 * second feeds raw settings texts through each row's checkedWhen predicate. The third compares the
 * preferences table row by row, and the last runs forms::wellFormedMenu and
 * forms::everyCommandHandled over small tables that each break one rule.
 */
#include "menu/menu_table.h"
#include "prefs/prefs_menu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace orvelle;

TEST(MenuTable, RowsFormOneTreeInDisplayOrder) {
    // The count is pinned so that adding or dropping a row fails here first; the walk below relies
    // on row 0 being the root.
    ASSERT_EQ(kMenuItemCount, 25u);
    EXPECT_STREQ(kMenuItems[0].name, "mnuMainMenu");
    EXPECT_STREQ(kMenuItems[0].caption, "mainmenu");
    EXPECT_EQ(kMenuItems[0].kind, MenuKind::root);
    EXPECT_EQ(kMenuItems[0].parent, MenuItem::mnuMainMenu);  // the root is its own parent

    // Rows are found by name rather than position, so reordering the table does not disturb these
    // checks. Only caption and kind are compared: empty rows carry an empty caption, separators
    // carry "-".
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
        // The items the preferences window's menu shows too take their captions from the pages' table.
        {"mnuAbout", "About Orvelle Cairo widget", MenuKind::command},
        {"mnuCoffee", "Donate a coffee with KoFi", MenuKind::command},
        {"mnuSupport", "Contact Support", MenuKind::command},
    };
    for (const auto& s : spot) {
        SCOPED_TRACE(s.name);
        const MenuItemDef* row = nullptr;
        // A plain linear search in which the last match wins; a duplicate name is caught by the
        // walk further down.
        for (size_t i = 0; i < kMenuItemCount; ++i)
            if (std::strcmp(kMenuItems[i].name, s.name) == 0) row = &kMenuItems[i];
        // ASSERT_NE returns from the whole test, so a missing name also skips the remaining spot
        // rows.
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->caption, s.caption);
        EXPECT_EQ(row->kind, s.kind);
    }

    // Menus are built top-down, so every parent must be an earlier root or submenu; names are unique.
    std::vector<std::string> onlineChildren;
    // Starts at 1 because row 0 is the root, which is its own parent and so can never have that
    // parent in an earlier row.
    for (size_t i = 1; i < kMenuItemCount; ++i) {
        const MenuItemDef& item = kMenuItems[i];
        SCOPED_TRACE(item.name);
        EXPECT_NE(item.kind, MenuKind::root);
        // Each id must equal its row index, so a MenuItem value can index kMenuItems directly.
        EXPECT_EQ(size_t(item.id), i);
        bool parentBefore = false;
        // One pass over every earlier row checks that the name is unique and looks for the parent.
        // A parent that comes later, or one that is neither root nor submenu, leaves parentBefore
        // false.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_STRNE(kMenuItems[j].name, item.name);
            if (kMenuItems[j].id == item.parent)
                parentBefore = kMenuItems[j].kind == MenuKind::root || kMenuItems[j].kind == MenuKind::submenu;
        }
        EXPECT_TRUE(parentBefore);
        // Children of mnuOnline are collected in table order, so the expected list below also
        // fixes their display order.
        if (item.parent == MenuItem::mnuOnline) onlineChildren.push_back(item.name);
    }
    EXPECT_EQ(onlineChildren,
              (std::vector<std::string>{"mnuWidgets", "mnuLatest", "mnuSupport", "mnuFacebook", "mnuHelpHTM"}));
    EXPECT_STREQ(kMenuItems[kMenuItemCount - 1].name, "mnuQuit");
}

// Each check mark follows its setting as the menu has always shown it: the two function items are
// opposites on exactly "1", and the widget counts as locked on anything but exactly "0".
TEST(MenuTable, CheckMarksFollowTheirSettings) {
    EXPECT_TRUE(checksHaveASource());
    // Each case gives the two raw setting texts and the three expected marks. For example, " 1"
    // and "1.0" are not exactly "1", so mnuSwitchOff is checked; "0 " and "abc" are not exactly
    // "0", so the widget shows locked, and empty texts behave the same way.
    const struct {
        const char* gaugeFunctions;
        const char* preventDragging;
        bool switchedOff, turnedOn, locked;
    } cases[] = {
        {"1", "0", false, true, false}, {"0", "1", true, false, true}, {"", "", true, false, true},
        {" 1", "abc", true, false, true}, {"1.0", "0 ", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gaugeFunctions) + "|" + c.preventDragging);
        // A fresh Settings for each case, so no value carries over from the previous one.
        Settings s;
        s.gaugeFunctions = c.gaugeFunctions;
        s.preventDragging = c.preventDragging;
        std::vector<std::string> checked;
        // Names are gathered in table order and rows without a predicate are skipped, so want must
        // be pushed in the order these three rows appear in kMenuItems.
        for (const MenuItemDef& item : kMenuItems)
            if (item.checkedWhen && item.checkedWhen(s)) checked.push_back(item.name);
        std::vector<std::string> want;
        if (c.switchedOff) want.push_back("mnuSwitchOff");
        if (c.turnedOn) want.push_back("mnuTurnFunctionsOn");
        if (c.locked) want.push_back("mnuLockWidget");
        EXPECT_EQ(checked, want);
    }
}

TEST(PrefsMenuTable, ItemsAndTheThemeSubmenuInDisplayOrder) {
    using P = PrefsMenuItem;
    using K = forms::MenuKind;
    // Expected rows in display order: the root has an empty caption and is its own parent, and the
    // three theme check rows hang under mnuButton.
    const struct {
        P id;
        const char* caption;
        K kind;
        P parent;
    } rows[] = {
        {P::prefsMnuPopmenu, "", K::root, P::prefsMnuPopmenu},
        {P::mnuAbout, "About Orvelle Cairo widget", K::command, P::prefsMnuPopmenu},
        {P::blank, "-", K::separator, P::prefsMnuPopmenu},
        {P::mnuCoffee, "Donate a coffee with KoFi", K::command, P::prefsMnuPopmenu},
        {P::mnuSupport, "Contact Support", K::command, P::prefsMnuPopmenu},
        {P::blank3, "-", K::separator, P::prefsMnuPopmenu},
        {P::mnuButton, "Theme Colours", K::submenu, P::prefsMnuPopmenu},
        {P::mnuLight, "Light Theme Enable", K::check, P::mnuButton},
        {P::mnuDark, "High Contrast Theme Enable", K::check, P::mnuButton},
        {P::mnuAuto, "Auto Theme Selection", K::check, P::mnuButton},
        {P::mnuClosePreferences, "Close Preferences", K::command, P::prefsMnuPopmenu},
    };
    // Sizes are asserted first so that the indexed loop below cannot read past either array.
    ASSERT_EQ(std::size(kPrefsMenuItems), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const PrefsMenuItemDef& item = kPrefsMenuItems[i];
        SCOPED_TRACE(item.name);
        EXPECT_EQ(item.id, rows[i].id);
        EXPECT_STREQ(item.caption, rows[i].caption);
        EXPECT_EQ(item.kind, rows[i].kind);
        EXPECT_EQ(item.parent, rows[i].parent);
    }
}

// The toolkit's rules for a menu table, on small tables that break one rule each: every menu table of
// the program is held to them as it compiles.
namespace {
// Ids for the small tables; a row's position must match its id, which is what kOutOfOrder breaks.
enum class T { root, a, sub, b, c };
struct Row {
    T id;
    const char* caption;
    forms::MenuKind kind;
    T parent;
};
using K = forms::MenuKind;
// kGood puts the root first as its own parent, places the submenu before its children, captions
// the separator "-" and gives the submenu one child. Each table after it breaks one rule: a parent
// after its child, a command used as a parent, a separator with a caption other than "-", a
// command captioned "-", a submenu with no children, a first row that is not a root, and sub
// sitting at index 1.
constexpr Row kGood[] = {{T::root, "", K::root, T::root}, {T::a, "A", K::command, T::root},
                         {T::sub, "S", K::submenu, T::root}, {T::b, "-", K::separator, T::sub},
                         {T::c, "C", K::check, T::sub}};
constexpr Row kParentAfter[] = {{T::root, "", K::root, T::root}, {T::a, "A", K::command, T::sub},
                                {T::sub, "S", K::submenu, T::root}};
constexpr Row kParentACommand[] = {{T::root, "", K::root, T::root}, {T::a, "A", K::command, T::root},
                                   {T::sub, "S", K::command, T::a}};
constexpr Row kSeparatorCaption[] = {{T::root, "", K::root, T::root}, {T::a, "A", K::separator, T::root}};
constexpr Row kDashCommand[] = {{T::root, "", K::root, T::root}, {T::a, "-", K::command, T::root}};
constexpr Row kEmptySubmenu[] = {{T::root, "", K::root, T::root}, {T::a, "A", K::submenu, T::root}};
constexpr Row kNoRootFirst[] = {{T::root, "A", K::command, T::root}};
constexpr Row kOutOfOrder[] = {{T::root, "", K::root, T::root}, {T::sub, "A", K::command, T::root}};
}  // namespace

TEST(MenuRows, TheToolkitRulesCatchABrokenRow) {
    // static_assert proves the check can run at compile time on a good table; the broken tables
    // are tested at run time so each failing rule shows as its own expectation.
    static_assert(forms::wellFormedMenu(kGood));
    EXPECT_FALSE(forms::wellFormedMenu(kParentAfter));
    EXPECT_FALSE(forms::wellFormedMenu(kParentACommand));
    EXPECT_FALSE(forms::wellFormedMenu(kSeparatorCaption));
    EXPECT_FALSE(forms::wellFormedMenu(kDashCommand));
    EXPECT_FALSE(forms::wellFormedMenu(kEmptySubmenu));
    EXPECT_FALSE(forms::wellFormedMenu(kNoRootFirst));
    EXPECT_FALSE(forms::wellFormedMenu(kOutOfOrder));

    // Handler arrays run parallel to kGood's rows: command a and check c need a handler, while
    // root, submenu and separator need none. unhandledCheck leaves check row c without one, and
    // handledSeparator gives the separator one; everyCommandHandled rejects both.
    void (*const handled[])() = {nullptr, [] {}, nullptr, nullptr, [] {}};
    void (*const unhandledCheck[])() = {nullptr, [] {}, nullptr, nullptr, nullptr};
    void (*const handledSeparator[])() = {nullptr, [] {}, nullptr, [] {}, [] {}};
    EXPECT_TRUE(forms::everyCommandHandled(kGood, handled));
    EXPECT_FALSE(forms::everyCommandHandled(kGood, unhandledCheck));
    EXPECT_FALSE(forms::everyCommandHandled(kGood, handledSeparator));
}
