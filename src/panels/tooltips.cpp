#include "panels/tooltips.h"

#include "canvas/canvas.h"
#include "panels/tooltip_text.h"
#include "startup/globals.h"
#include "startup/numbers.h"
#include "util/errors.h"
#include "util/wide.h"
#include "widget/cwPlanet.h"
#include "widget/cfMain.h"

#include <commctrl.h>

namespace orvelle {

namespace {

struct TooltipState {
    HWND window = nullptr;
    HWND lastOwner = nullptr;
    std::string lastText, lastTitle;
};
TooltipState tips;

}  // namespace

HWND currentToolTip() { return tips.window; }

void CreateToolTip(HWND owner, const std::string& text, int icon, const std::string& title, long textColour,
                   long backColour, bool centred, bool balloon, int maxLineLength, int initialDelayMs,
                   int visibleMs) {
    guarded({"CreateToolTip", ModuleKind::Module, "modTooltips"}, [&] {
        if (tips.window && owner == tips.lastOwner && text == tips.lastText && title == tips.lastTitle) return;
        tips.lastOwner = owner;
        tips.lastText = text;
        tips.lastTitle = title;
        canvas::useCommonControls();
        if (tips.window) DestroyWindow(tips.window);
        std::string wrapped = text;
        int width = maxLineLength;
        FormatTooltipText(wrapped, width);
        const DWORD style = TTS_ALWAYSTIP | TTS_NOPREFIX | (balloon ? TTS_BALLOON : 0);
        tips.window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"tooltips_class32", nullptr, style,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
        std::wstring wtext = toWide(wrapped);
        TOOLINFOW ti = {};
        ti.cbSize = TTTOOLINFOW_V1_SIZE;  // the 44-byte record every Windows version accepts
        ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS | (centred ? TTF_CENTERTIP : 0);
        ti.hwnd = owner;
        ti.uId = UINT_PTR(owner);
        ti.hinst = GetModuleHandleW(nullptr);
        ti.lpszText = const_cast<wchar_t*>(wtext.c_str());
        SendMessageW(tips.window, TTM_ADDTOOLW, 0, LPARAM(&ti));
        SendMessageW(tips.window, TTM_UPDATETIPTEXTW, 0, LPARAM(&ti));
        if (textColour != -1) SendMessageW(tips.window, TTM_SETTIPTEXTCOLOR, WPARAM(textColour), 0);
        if (backColour != -1) SendMessageW(tips.window, TTM_SETTIPBKCOLOR, WPARAM(backColour), 0);
        const std::wstring wtitle = toWide(title);
        if (!title.empty() || icon != 0) SendMessageW(tips.window, TTM_SETTITLEW, WPARAM(icon), LPARAM(wtitle.c_str()));
        SendMessageW(tips.window, TTM_SETDELAYTIME, TTDT_AUTOPOP, visibleMs);
        SendMessageW(tips.window, TTM_SETDELAYTIME, TTDT_INITIAL, initialDelayMs);
    });
}

void DestroyToolTip() {
    if (tips.window) DestroyWindow(tips.window);
    tips.window = nullptr;
}

void setMainTooltips() {
    guarded({"setMainTooltips", ModuleKind::Module, "modTooltips"}, [] {
        if (planetWidget)
            planetWidget->Widget()->setToolTipText(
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
