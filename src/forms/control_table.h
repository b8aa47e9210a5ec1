#pragma once
// A window's layout as data: one row per control (name, kind, container, twips rectangle, caption), and
// one row per kind of control saying everything the toolkit and the windows built on it tell apart by
// kind. Pure: tables that include this build natively and can be checked by unit tests; the columns that
// name Windows' own classes, styles and notifications are read only by the toolkit, which includes
// <windows.h>.
#include <cstddef>

namespace forms {

// What a control of a kind holds as its value.
enum class Holds {
    nothing,   // buttons, labels, frames, images: a caption at most
    check,     // 0 clear, 1 ticked, 2 greyed
    list,      // a position in its list, -1 for none
    text,      // the text typed into it
    position,  // a slider's position in its range
};

// How a kind follows its window when the window scales everything inside it (corner resizing).
enum class KindScaling {
    box,             // left, top, width and height
    heightFromFont,  // left, top and width; the system gives the height that its font needs
    square,          // left, top and width, the height following the width (the tab pictures)
};

// One row per kind, in two lines. The first: its identifier; the name forms toolkits give it; what it
// holds; whether Alt and its caption's access key press it; whether it shows its text in the form's
// font, and in that font's colour; whether it takes the window's shade as its background; how it
// scales. The second, for the toolkit alone: its window class, styles and extended styles; whether our
// own window procedure raises its mouse events (else a subclass of the native control does); the
// message its notifications come in; the notifications that raise Click, Change and DblClick
// (kNever: none; kMoved: any that moves the position); and the pixels its window reaches below its
// box (a drop-down list's list).
#define CONTROL_KINDS(K)                                                                                   \
    K(Button, "CommandButton", nothing, true, true, false, true, box,                                      \
      L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, false, WM_COMMAND, BN_CLICKED, kNever, kNever, 0)          \
    /* Three states, set by the program: a user's click only ever ticks or clears. */                      \
    K(CheckBox, "CheckBox", check, true, true, true, true, box,                                             \
      L"BUTTON", BS_3STATE | BS_MULTILINE | WS_TABSTOP, 0, false, WM_COMMAND, BN_CLICKED, kNever, kNever, 0) \
    K(ComboBox, "ComboBox", list, false, true, true, false, heightFromFont,                                 \
      L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, false, WM_COMMAND, CBN_SELCHANGE, kNever, \
      kNever, 160)                                                                                          \
    K(TextBox, "TextBox", text, false, true, true, false, box,                                              \
      L"EDIT", WS_TABSTOP, WS_EX_CLIENTEDGE, false, WM_COMMAND, kNever, EN_CHANGE, kNever, 0)               \
    K(Label, "Label", nothing, false, true, true, true, box,                                                \
      labelClass(), SS_NOTIFY, 0, false, WM_COMMAND, STN_CLICKED, kNever, STN_DBLCLK, 0)                    \
    /* A real container: Tab walks into it, and hiding it hides what it holds. */                         \
    K(Frame, "Frame", nothing, false, true, true, true, box,                                                \
      kFrameClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, true, 0, kNever, kNever, kNever, 0)               \
    K(Image, "Image", nothing, false, false, false, false, square,                                          \
      kImageClass, 0, 0, true, 0, kNever, kNever, kNever, 0)                                                \
    K(Slider, "Slider", position, false, false, false, false, box,                                          \
      TRACKBAR_CLASSW, TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM | WS_TABSTOP, 0, false, WM_HSCROLL, TB_ENDTRACK, \
      kMoved, kNever, 0)

enum class Kind {
#define CONTROL_KIND_ID(kind, ...) kind,
    CONTROL_KINDS(CONTROL_KIND_ID)
#undef CONTROL_KIND_ID
};

// The portable half of a kind's row.
struct KindRow {
    Kind kind;
    const char* name;
    Holds holds;
    bool accessKey;   // the dialog keys press it for its caption's access key
    bool formFont;    // shows its text in the form's font (and so has a font size to scale)
    bool fontColour;  // shows it in the font's colour too (command buttons keep the system's)
    bool shade;       // takes the window's shade as its background
    KindScaling scaling;
};
constexpr KindRow kKindRows[] = {
#define CONTROL_KIND_ROW(kind, name, holds, accessKey, formFont, fontColour, shade, scaling, ...) \
    {Kind::kind, name, Holds::holds, accessKey, formFont, fontColour, shade, KindScaling::scaling},
    CONTROL_KINDS(CONTROL_KIND_ROW)
#undef CONTROL_KIND_ROW
};
constexpr size_t kKindCount = sizeof kKindRows / sizeof kKindRows[0];
constexpr const KindRow& kindRow(Kind kind) { return kKindRows[int(kind)]; }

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

// Whether the dialog keyboard handling presses a control of this kind for its access key. (A label's
// key would move the focus on instead; the windows here use none.)
constexpr bool takesAccessKey(Kind kind) { return kindRow(kind).accessKey; }

}  // namespace forms
