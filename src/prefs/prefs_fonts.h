#pragma once
// The font of the preferences window's text: the system font dialog and applying a font to a form.
#include "forms/controls.h"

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

// Runs the dialog with these values; on OK they take what was chosen (an empty face becomes the
// dialog's fallback), on cancel they stay.
void displayFontSelector(std::string& name, std::int16_t& size, std::int16_t& weight, std::int16_t& style,
                         std::int32_t& colour, bool& italic, bool& underline, bool& confirmed, HWND owner);

// The dialog for a form; a confirmed, named choice is applied to the form when `apply` is set.
void changeFont(forms::ControlForm& form, bool apply, std::string& name, std::int16_t& size, std::int16_t& weight,
                std::int16_t& style, std::int32_t& colour, bool& italic, bool& underline, bool& confirmed);

// The face (unless empty), size (unless 0 or less), italic flag and colour on every control that shows
// text; command buttons keep their text colour. Weight and style are not applied.
void changeFormFont(forms::ControlForm& form, const std::string& name, int size, int weight, int style, bool italic,
                    std::int32_t colour);

}  // namespace orvelle
