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

}  // namespace orvelle
