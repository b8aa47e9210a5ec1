#include "prefs/prefs_fonts.h"

#include "prefs/font_rules.h"
#include "util/on_demand.h"
#include "util/wide.h"
#include "window/dpi.h"

#include <commdlg.h>

namespace orvelle {

bool fDialogFont(FontChoice& font, HWND owner) {
    LOGFONTW logFont = {};
    const int pixelsPerInch = win::logicalDpi();
    logFont.lfHeight = -fMulDiv(font.size, pixelsPerInch, 72);
    logFont.lfWeight = font.weight;
    logFont.lfItalic = font.italic ? 1 : 0;
    logFont.lfUnderline = font.underline ? 1 : 0;
    // The dialog always opens on the face we suggest, whatever was stored.
    font.name = kFontDialogFace;
    StringToByte(toWide(font.name), logFont.lfFaceName);

    CHOOSEFONTW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpLogFont = &logFont;
    // Screen fonts, started from the font above; no effects, so no colour, underline or strikeout.
    // Sizes the window's layout can hold.
    dialog.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_LIMITSIZE;
    dialog.nSizeMin = kSmallestPrefsFontSize;
    dialog.nSizeMax = kLargestPrefsFontSize;
    dialog.rgbColors = COLORREF(font.colour);
    if (chooseFontOnDemand(&dialog) != TRUE) return false;

    font.weight = std::int16_t(logFont.lfWeight);
    font.italic = logFont.lfItalic != 0;
    font.underline = logFont.lfUnderline != 0;
    font.name = toUtf8(fByteToString(logFont.lfFaceName));
    font.size = std::int16_t(pointSizeFromTenths(dialog.iPointSize));
    font.colour = std::int32_t(dialog.rgbColors);
    return true;
}

bool displayFontSelector(FontChoice& font, HWND owner) {
    // The dialog works on a copy: it opens on a face of its own choosing, which a cancel must not keep.
    FontChoice chosen = font;
    if (!fDialogFont(chosen, owner)) return false;
    font = chosen;
    font.name = confirmedFace(chosen.name);
    return true;
}

bool changeFont(forms::ControlForm& form, bool apply, FontChoice& font) {
    font.weight = 0;
    const bool confirmed = displayFontSelector(font, form.hwnd());
    if (confirmed && !font.name.empty() && apply) changeFormFont(form, {font.name, font.size, font.italic, font.colour});
    return confirmed;
}

forms::FontSpec withStoredFont(forms::FontSpec font, const StoredFont& chosen) {
    if (!chosen.name.empty()) font.face = chosen.name;
    if (chosen.size > 0) font.size = float(shownFontSize(chosen.size));
    font.italic = chosen.italic;
    return font;
}

void changeFormFont(forms::ControlForm& form, const StoredFont& chosen) {
    const forms::ControlForm::Batch batch(form);
    form.setTextFont(withStoredFont(form.textFont(), chosen));
    for (const auto& c : form.controls()) {
        const forms::KindRow& kind = forms::kindRow(c->kind());
        if (!kind.formFont) continue;
        c->setFont(withStoredFont(c->font(), chosen));
        if (kind.fontColour) c->setForeColor(chosen.colour);
    }
}

}  // namespace orvelle
