#pragma once
// The kinds of control on the preferences window, as the presentation rules tell them apart. The
// forms toolkit maps its own controls onto these when it walks a form; the rules never see a window.

namespace orvelle {

enum class PrefsControlKind {
    commandButton,
    listBox,
    textBox,
    fileListBox,
    label,
    comboBox,
    checkBox,
    optionButton,
    frame,
    image,
    pictureBox,
    slider,
    timer,
    menu,
    other,
};

// How a kind follows the window when corner resizing scales it.
enum class KindScaling { none, box, square };

// What each kind takes part in, one row per kind in the order above: the window's font, the theme's
// back colour, proportional scaling, and the geometry recorded for it.
struct PrefsKindTraits {
    PrefsControlKind kind;
    bool formFont;
    bool shadeBackColour;
    KindScaling scaling;
    bool recorded;
};
constexpr PrefsKindTraits kPrefsKindTraits[] = {
    {PrefsControlKind::commandButton, true, true, KindScaling::box, true},
    {PrefsControlKind::listBox, true, false, KindScaling::box, true},
    {PrefsControlKind::textBox, true, false, KindScaling::box, true},
    {PrefsControlKind::fileListBox, true, false, KindScaling::box, true},
    {PrefsControlKind::label, true, true, KindScaling::box, true},
    {PrefsControlKind::comboBox, true, false, KindScaling::box, true},
    {PrefsControlKind::checkBox, true, true, KindScaling::box, true},
    {PrefsControlKind::optionButton, true, true, KindScaling::box, true},
    {PrefsControlKind::frame, true, true, KindScaling::box, true},
    {PrefsControlKind::image, false, false, KindScaling::square, true},
    {PrefsControlKind::pictureBox, false, false, KindScaling::none, true},
    {PrefsControlKind::slider, false, false, KindScaling::box, true},
    {PrefsControlKind::timer, false, false, KindScaling::none, false},
    {PrefsControlKind::menu, false, false, KindScaling::none, false},
    {PrefsControlKind::other, false, false, KindScaling::none, false},
};
constexpr const PrefsKindTraits& traitsOf(PrefsControlKind kind) { return kPrefsKindTraits[int(kind)]; }
static_assert(sizeof kPrefsKindTraits / sizeof kPrefsKindTraits[0] == int(PrefsControlKind::other) + 1);

}  // namespace orvelle
