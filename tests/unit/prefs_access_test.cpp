#include "prefs/prefs_access_table.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace orvelle;
using forms::Kind;

// Every box, list and slider is named, once; a label names only what stands after it in the window
//, and only labels and page frames name.
TEST(PrefsAccessNames, EveryInputIsNamedByALabelBeforeItOrWordsOfItsOwn) {
    std::set<int> named;
    for (const PrefsAccessName& n : kPrefsAccessNames) {
        SCOPED_TRACE(prefsControlName(n.control));
        EXPECT_TRUE(named.insert(int(n.control)).second) << "named twice";
        EXPECT_NE(n.label == PrefsControl::form, n.name == nullptr) << "a label or words, not both";
        if (n.label == PrefsControl::form) continue;
        const forms::ControlRow& label = kPrefsControls[int(n.label)];
        EXPECT_TRUE(label.kind == Kind::Label || label.kind == Kind::Frame);
        EXPECT_LT(int(n.label), int(n.control)) << "the label stands before it";
    }
    for (size_t i = 0; i < kPrefsControlCount; ++i) {
        const Kind k = kPrefsControls[i].kind;
        if (k != Kind::TextBox && k != Kind::ComboBox && k != Kind::Slider) continue;
        EXPECT_EQ(named.count(int(i)), 1u) << kPrefsControls[i].name << " is named by nothing";
    }
}

}  // namespace
