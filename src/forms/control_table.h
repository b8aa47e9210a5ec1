#pragma once
// A window's layout as data: one row per control (name, kind, container, twips rectangle, caption).
// Pure: tables that include this build natively and can be checked by unit tests.
#include <cstddef>

namespace forms {

enum class Kind { Button, CheckBox, ComboBox, TextBox, Label, Frame, Image, Slider };

// Extra style of a control, from its table row.
enum Style : unsigned {
    styleNone = 0,
    styleRightAlign = 1,  // label: text to the right edge
    styleCentre = 2,      // label: centred text
    styleMultiLine = 4,   // text box: several lines with a vertical scroll bar
    styleReadOnly = 8,    // text box: the user cannot type
    styleHidden = 16,     // created invisible
    styleNoBorder = 32,   // frame: no border and no caption
};

struct ControlRow {
    const char* name;
    int index;  // -1 when not in a control array
    Kind kind;
    const char* container;  // key ("name" or "name(i)") of the containing frame; "" for the form itself
    int left, top, width, height;  // twips, inside the container
    const char* caption;
    unsigned style;
};

}  // namespace forms
