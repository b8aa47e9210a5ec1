#pragma once
// The font of the preferences window's text: the system font dialog and applying a font to a form.
#include "forms/controls.h"
#include "prefs/font_rules.h"

#include <cstdint>
#include <string>

namespace orvelle {

// What goes into the font dialog and comes back from it.
struct FontChoice {
    std::string name;
    std::int16_t weight = 0;  // 0 to 1000, 0 the default
    std::int16_t size = 0;    // points
    bool underline = false;
    bool italic = false;
    std::int32_t colour = 0;  // 0x00BBGGRR
};

// Shows the dialog, opened on the font it suggests; true when the user pressed OK, and then the choice
// holds what was chosen. On cancel only the face name has changed (to the suggested one). The dialog
// belongs to `owner`, which cannot be used (or closed) while it is open.
bool fDialogFont(FontChoice& font, HWND owner);

// Runs the dialog on this font: true on OK, and then the font takes what was chosen (an empty face
// becomes the dialog's fallback); on cancel it stays as it was.
bool displayFontSelector(FontChoice& font, HWND owner);

// The dialog for a form, opened on the regular weight; a confirmed, named choice is applied to the form
// when `apply` is set. True when the user confirmed.
bool changeFont(forms::ControlForm& form, bool apply, FontChoice& font);

// A font with the stored face (unless empty), size (unless 0 or less, and shown within the sizes offered)
// and italic flag.
forms::FontSpec withStoredFont(forms::FontSpec font, const StoredFont& chosen);

// The face (unless empty), size (unless 0 or less), italic flag and colour on every control that shows
// text in the form's font; command buttons keep their text colour.
void changeFormFont(forms::ControlForm& form, const StoredFont& font);

}  // namespace orvelle
