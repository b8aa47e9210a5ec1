// The toolkit's controls raise their events for the user's changes only: a value the program sets
// raises none, as with Windows' own controls, so a window filling itself needs no guard.
#include "support.h"

#include "forms/controls.h"

#include <functional>

using namespace wintest;

namespace {

TEST(Controls, AValueSetByTheProgramRaisesNoEventAndTheUsersChangeDoes) {
    forms::ControlForm form("controls", WS_OVERLAPPEDWINDOW, 0);
    // Inside a frame, as on the preferences' pages: the notifications come up through it.
    forms::Control& frame = form.add(forms::Kind::Frame, "fraTest", -1, nullptr, 0, 0, 6000, 4000, "Frame");
    forms::Control& check = form.add(forms::Kind::CheckBox, "chkTest", -1, &frame, 100, 200, 2000, 300, "Check");
    forms::Control& list = form.add(forms::Kind::ComboBox, "cmbTest", -1, &frame, 100, 600, 2000, 315, "");
    forms::Control& text = form.add(forms::Kind::TextBox, "txtTest", -1, &frame, 100, 1000, 2000, 315, "");
    forms::Control& slider = form.add(forms::Kind::Slider, "sliTest", -1, &frame, 100, 1400, 3000, 450, "");
    for (const char* item : {"one", "two", "three"}) list.addItem(item);
    slider.setRange(0, 100);
    form.show();
    pumpMessages();

    const struct {
        forms::Control& control;
        std::function<void()> byProgram, byUser;
        int clicks, changes;  // what the user's change raises
        std::function<bool()> userValueShown;
    } cases[] = {
        {check, [&] { check.setValue(1), check.setValue(2), check.setValue(0); }, [&] { userSets(check, 1); }, 1, 0,
         [&] { return check.value() == 1; }},
        {list, [&] { list.setListIndex(2), list.setListIndex(-1); }, [&] { userSets(list, 1); }, 1, 0,
         [&] { return list.listIndex() == 1; }},
        {text, [&] { text.setText("by the program"), text.setCaption("again"); },
         [&] { userTypes(text, "typed"); }, 0, 1, [&] { return text.text() == "typed"; }},
        {slider, [&] { slider.setValue(40), slider.setValue(500); }, [&] { userSets(slider, 70); }, 1, 1,
         [&] { return slider.value() == 70; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control.key());
        int clicks = 0, changes = 0;
        c.control.onClick = [&] { ++clicks; };
        c.control.onChange = [&] { ++changes; };
        c.byProgram();
        pumpMessages();
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(changes, 0);
        c.byUser();
        pumpMessages();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(changes, c.changes);
        EXPECT_TRUE(c.userValueShown());
        // The event a user's edit of the value raises is the one the kind table names.
        EXPECT_EQ(&c.control.valueEvent(), c.changes ? &c.control.onChange : &c.control.onClick);
        c.control.onClick = c.control.onChange = nullptr;
    }
    // The program's value is what the control shows and holds, for all that it raised nothing.
    slider.setValue(500);
    EXPECT_EQ(slider.value(), 100);
    EXPECT_EQ(SendMessageW(slider.hwnd(), TBM_GETPOS, 0, 0), 100);
    check.setValue(2);
    EXPECT_EQ(SendMessageW(check.hwnd(), BM_GETCHECK, 0, 0), BST_INDETERMINATE);
}

}  // namespace
