#pragma once
// The toolkit's controls seen as the kinds the presentation rules (theme, font, scaling) tell apart.
#include "forms/controls.h"
#include "prefs/control_kinds.h"

namespace orvelle {

inline PrefsControlKind prefsKindOf(forms::Kind kind) {
    switch (kind) {
    case forms::Kind::Button: return PrefsControlKind::commandButton;
    case forms::Kind::CheckBox: return PrefsControlKind::checkBox;
    case forms::Kind::ComboBox: return PrefsControlKind::comboBox;
    case forms::Kind::TextBox: return PrefsControlKind::textBox;
    case forms::Kind::Label: return PrefsControlKind::label;
    case forms::Kind::Frame: return PrefsControlKind::frame;
    case forms::Kind::Image: return PrefsControlKind::image;
    case forms::Kind::Slider: return PrefsControlKind::slider;
    }
    return PrefsControlKind::other;
}

// Whether a kind shows text in a font of its own: images and the sliders show none.
inline bool prefsKindHasFont(forms::Kind kind) { return kind != forms::Kind::Image && kind != forms::Kind::Slider; }

}  // namespace orvelle
