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
    dialog.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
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

void displayFontSelector(std::string& name, std::int16_t& size, std::int16_t& weight, std::int16_t& /*style*/,
                         std::int32_t& colour, bool& italic, bool& underline, bool& confirmed, HWND owner) {
    FontChoice font;
    font.name = name;
    font.weight = weight;
    font.size = size;
    font.underline = underline;
    font.italic = italic;
    font.colour = colour;
    confirmed = fDialogFont(font, owner);
    if (!confirmed) return;
    name = confirmedFace(font.name);
    size = font.size;
    weight = font.weight;
    italic = font.italic;
    underline = font.underline;
    colour = font.colour;
}

void changeFont(forms::ControlForm& form, bool apply, std::string& name, std::int16_t& size, std::int16_t& weight,
                std::int16_t& style, std::int32_t& colour, bool& italic, bool& underline, bool& confirmed) {
    weight = 0;
    style = 0;
    confirmed = false;
    displayFontSelector(name, size, weight, style, colour, italic, underline, confirmed, form.hwnd());
    if (confirmed && !name.empty() && apply) changeFormFont(form, name, size, weight, style, italic, colour);
}

void changeFormFont(forms::ControlForm& form, const std::string& name, int size, int /*weight*/, int /*style*/,
                    bool italic, std::int32_t colour) {
    const forms::ControlForm::Batch batch(form);
    for (const auto& c : form.controls()) {
        const forms::KindRow& kind = forms::kindRow(c->kind());
        if (!kind.formFont) continue;
        forms::FontSpec font = c->font();
        if (!name.empty()) font.face = name;
        if (size > 0) font.size = float(size);
        font.italic = italic;
        c->setFont(font);
        if (kind.fontColour) c->setForeColor(colour);
    }
}

}  // namespace orvelle
