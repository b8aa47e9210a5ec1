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

// The access key a caption gives its control (Alt and the letter after its `&`), upper case; 0 for
// none. A doubled `&&` shows one ampersand and gives no key.
inline char accessKey(const char* caption) {
    for (const char* p = caption; p && *p; ++p) {
        if (*p != '&') continue;
        if (p[1] == '&') {
            ++p;
            continue;
        }
        const char c = p[1];
        return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    return 0;
}

// The kinds whose access key the dialog keyboard handling presses for the user: buttons and check
// boxes. (A label's key would move the focus on instead; the windows here use none.)
inline bool takesAccessKey(Kind kind) { return kind == Kind::Button || kind == Kind::CheckBox; }

}  // namespace forms
