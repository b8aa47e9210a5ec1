/*
 * Expands the header's control list once more, this time into the table of control rows, and keeps
 * each row's coordinates, captions and styles. The helpers in the unnamed namespace below are what
 * those arguments refer to. The header's own expansions drop those arguments, so the helpers need
 * be visible only here.
 */
#include "prefs/prefs_table.h"

#include "prefs/about_text.h"
#include "prefs/layout_rules.h"

namespace orvelle {

using forms::ControlRow;
using K = forms::Kind;
using namespace forms;

// The header's extern declaration is in view, so this const definition has external linkage; it is
// also txtDefaultEditor's starting caption.
const char kDefaultEditorExample[] = "eg. C:\\Projects\\orvelle\\CMakeLists.txt";

namespace {
// Our own layout is drawn on a 96 DPI grid; at that density a pixel is 15 twips.
constexpr int PX(int pixels) { return pixels * 15; }
constexpr unsigned R = styleRightAlign, C = styleCentre, H = styleHidden, NB = styleNoBorder, RO = styleReadOnly,
                   ML = styleMultiLine;
constexpr int pageW = prefsLayout::pageWidth;
// 240 twips narrower than the page: the inner frame sits 8 px in, which leaves 8 px on each side.
constexpr int innerW = pageW - PX(16);  // the borderless inner frame of a page
// The inner frame starts 18 px down and leaves 8 px below it, so General's 3422 gives 3032.
constexpr int inner(int pageHeight) { return pageHeight - PX(26); }
using prefsLayout::commandRow;
using prefsLayout::commandTop;
constexpr int commandW = prefsLayout::commandButtonWidth, commandH = prefsLayout::commandButtonHeight;
}  // namespace

// Single controls get index -1, while array members share a name and carry their index. The row
// order equals the PrefsControl order, so kPrefsControls[int(id)] is that control's row.
const ControlRow kPrefsControls[] = {
#define PREFS_ROW_CTL(id, kind, container, left, top, width, height, caption, style) \
    {#id, -1, K::kind, prefsControlName(PrefsControl::container), left, top, width, height, caption, style},
#define PREFS_ROW_ARR(id, name, index, kind, container, left, top, width, height, caption, style) \
    {#name, index, K::kind, prefsControlName(PrefsControl::container), left, top, width, height, caption, style},
    PREFS_CONTROLS(PREFS_ROW_CTL, PREFS_ROW_ARR)
#undef PREFS_ROW_CTL
#undef PREFS_ROW_ARR
};
// Fails to compile if this expansion and the names table differ in length.
static_assert(sizeof kPrefsControls / sizeof kPrefsControls[0] == kPrefsControlCount);

}  // namespace orvelle
