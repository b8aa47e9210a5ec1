/*
 * Keeps a single tooltip window in file-level state, together with the owner, text and title it
 * was made for. CreateToolTip returns early when it is asked again for the same owner, text and
 * title while the window exists. Otherwise it destroys the old window, wraps the text with
 * FormatTooltipText, makes a new window and applies the colours, title, icon and delays.
 * setMainTooltips sets the planet's help text from the tooltip setting and then restyles the
 * shared canvas tooltip's font from the preferences.
 */
#include "panels/tooltips.h"

#include "canvas/canvas.h"
#include "panels/tooltip_text.h"
#include "settings/globals.h"
#include "settings/numbers.h"
#include "util/errors.h"
#include "util/wide.h"
#include "window/handles.h"
#include "window/loop.h"

#include <commctrl.h>

namespace orvelle {

namespace {

struct TooltipState {
    win::Window window;
    HWND lastOwner = nullptr;
    std::string lastText, lastTitle;
};
TooltipState tips;

}  // namespace

HWND currentToolTip() { return tips.window.get(); }

void CreateToolTip(HWND owner, const std::string& text, int icon, const std::string& title, long textColour,
                   long backColour, bool centred, bool balloon, int maxLineLength, int initialDelayMs,
                   int visibleMs) {
    guarded({"CreateToolTip", ModuleKind::Module, "modTooltips"}, [&] {
        // Only owner, text and title decide a repeat, so a repeat call with new colours, icon or
        // delays changes nothing.
        if (tips.window && owner == tips.lastOwner && text == tips.lastText && title == tips.lastTitle) return;
        tips.lastOwner = owner;
        tips.lastText = text;
        tips.lastTitle = title;
        tips.window.reset();  // one tooltip at a time: the old one goes before the new one comes
        std::string wrapped = text;
        int width = maxLineLength;
        // FormatTooltipText may raise the width to 40, and a width of 0 leaves the text unwrapped.
        FormatTooltipText(wrapped, width);
        tips.window.reset(win::makeToolTip(balloon ? TTS_BALLOON : 0));
        const HWND tip = tips.window.get();
        win::addTool(tip, owner, owner, toWide(wrapped), centred ? TTF_CENTERTIP : 0);
        // A colour of -1 keeps the control's default.
        if (textColour != -1) SendMessageW(tip, TTM_SETTIPTEXTCOLOR, WPARAM(textColour), 0);
        if (backColour != -1) SendMessageW(tip, TTM_SETTIPBKCOLOR, WPARAM(backColour), 0);
        const std::wstring wtitle = toWide(title);
        // A title is set when there is title text or a non-zero icon, and the icon number goes in
        // the wparam.
        if (!title.empty() || icon != 0) SendMessageW(tip, TTM_SETTITLEW, WPARAM(icon), LPARAM(wtitle.c_str()));
        SendMessageW(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, visibleMs);
        SendMessageW(tip, TTM_SETDELAYTIME, TTDT_INITIAL, initialDelayMs);
    });
}

void DestroyToolTip() { tips.window.reset(); }

void setMainTooltips(canvas::Widget* planet) {
    guarded({"setMainTooltips", ModuleKind::Module, "modTooltips"}, [planet] {
        if (planet)
            planet->setToolTipText(
                g.settings.enableTooltips == "1" ? "Use CTRL+mouse scrollwheel up/down to resize." : "");
        ChangeToolTipWidgetDefaultSettings(canvas::sharedToolTip());
    });
}

void ChangeToolTipWidgetDefaultSettings(canvas::Widget& w) {
    guarded({"ChangeToolTipWidgetDefaultSettings", ModuleKind::Module, "modTooltips"}, [&] {
        w.font.face = g.settings.prefsFont;
        // A size that is not a number is a type mismatch; the face stays set.
        const auto size = wholeNumber(g.settings.prefsFontSize);
        if (!size) throw AppError(errTypeMismatch, "Type mismatch");
        w.font.size = float(*size);
        canvas::refreshToolTips();
    });
}

}  // namespace orvelle
