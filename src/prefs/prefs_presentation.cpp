// How the preferences window presents itself: the plain tooltips and the hover help, its own menu,
// the dark and light shades and the automatic choice between them, corner resizing, the chosen font,
// and the About page's mouse handling and repository link.
#include "prefs/planetPrefs.h"

#include "panels/offered_pages.h"
#include "panels/addresses.h"
#include "panels/tooltips.h"
#include "placement/prefs_position.h"
#include "prefs/font_rules.h"
#include "prefs/prefs_fonts.h"
#include "prefs/prefs_binding.h"
#include "prefs/prefs_tooltips_table.h"
#include "prefs/theme_rules.h"
#include "settings/globals.h"
#include "settings/settings.h"
#include "util/dialogs.h"
#include "util/errors.h"
#include "util/files.h"
#include "util/on_demand.h"
#include "util/shell.h"
#include "util/wide.h"
#include "widget/cfMain.h"
#include "window/dpi.h"
#include "window/loop.h"


#include <cmath>
#include <memory>

namespace orvelle {

using C = PrefsControl;
using forms::Control;

std::uint32_t storedButtonFaceColour = 0;

namespace {

constexpr ModuleOf where{ModuleKind::Form, "planetPrefs"};

const char kRepositoryPage[] = ORVELLE_REPOSITORY;

// Tooltips the controls carry whatever `enableTooltips` says.
const PrefsTooltip kDesignTooltips[] = {
    {C::lblGitHub, "Double Click to visit github"},
    {C::lblConfigTab8, "To change the direction of the mouse scroll wheel when resiziing the globe gauge."},
    {C::lblConfigTab7, "Adjust to a percentage of the original size. You can also use Ctrl+Mousewheel."},
    {C::txtDefaultEditor,
     "Enter the path of this program's development project file here. It works only when the source code is "
     "unpacked locally and debug is on."},
};

// The frames that open the window's menu on a right-click: every page and inner frame but the outer
// Position frame, whose inner frame covers it.
const PrefsControl kMenuFrames[] = {
    C::fraGeneral, C::fraGeneralInner, C::fraConfig, C::fraConfigInner, C::fraFonts, C::fraFontsInner,
    C::fraSounds, C::fraSoundsInner, C::fraPositionInner, C::fraDevelopment, C::fraDevelopmentInner, C::fraWindow,
    C::fraWindowInner, C::fraAbout,
};

// The user's decimal separator, for the font size the Fonts page shows.
char decimalSeparator() {
    wchar_t buf[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buf, 8) > 0 && buf[0] > 0 && buf[0] < 128)
        return char(buf[0]);
    return '.';
}

const char* errorDescription(int number) { return number == errOverflow ? "Overflow" : "Type mismatch"; }

}  // namespace

// ---- binding -------------------------------------------------------------------------------------------

void PlanetPrefs::bindPresentationHandlers() {
    for (const auto& t : kDesignTooltips) ctl(t.control).setToolTipText(t.text);

    auto rightClickMenu = [this](int button, int, float, float) {
        if (button == 2) popupPrefsMenu();
    };
    onMouseDown = rightClickMenu;
    for (const PrefsControl frame : kMenuFrames) ctl(frame).onMouseDown = rightClickMenu;

    for (size_t i = 0; i < kPrefsHoverHelpCount; ++i) {
        const PrefsControl c = kPrefsHoverHelp[i].control;
        ctl(c).onMouseMove = [this, c](int, int, float, float) { showHoverHelp(c); };
    }
    // The scroll bar of the About text is covered until the pointer reaches it.
    onMouseMove = [this](int, int, float, float) { showScrollbarCover(true); };
    ctl(C::fraAbout).onMouseMove = [this](int, int, float, float) {
        showScrollbarCover(true);
        showHoverHelp(C::fraAbout);
    };
    ctl(C::fraScrollbarCover).onMouseMove = [this](int, int, float, float) { showScrollbarCover(false); };
    ctl(C::txtAboutText).onMouseMove = [this](int, int, float, float) { showScrollbarCover(false); };
    ctl(C::txtAboutText).onMouseDown = [this](int button, int, float, float) { txtAboutText_MouseDown(button); };

    ctl(C::lblGitHub).onMouseMove = [this](int, int, float, float) { lblGitHub_MouseMove(); };
    ctl(C::lblGitHub).onDblClick = [this] { lblGitHub_DblClick(); };
    ctl(C::fraDefaultEditor).onMouseMove = [this](int, int, float, float) { fraDefaultEditor_MouseMove(); };

    ctl(C::chkEnableResizing).onClick = [this] { chkEnableResizing_Click(); };
    ctl(C::btnPrefsFont).onClick = [this] { btnPrefsFont_Click(); };
    themeTimer_.onTick = [this] { themeTimer_Timer(); };
}

// ---- tooltips and hover help ---------------------------------------------------------------------------

void PlanetPrefs::setPrefsTooltips() {
    guarded(where("setPrefsTooltips"), [this] {
        const bool on = prefsTooltipsOn(g.settings.enableTooltips.c_str());
        for (size_t i = 0; i < kPrefsTooltipCount; ++i)
            ctl(kPrefsTooltips[i].control).setToolTipText(on ? kPrefsTooltips[i].text : "");
        for (const Preference& p : kPreferences)
            if (*p.tooltip) ctl(p.control).setToolTipText(on ? p.tooltip : "");
    });
}

void PlanetPrefs::showHoverHelp(PrefsControl control) {
    const PrefsHoverHelp* help = findPrefsHoverHelp(control);
    const Control& c = ctl(control);
    if (!help) return;
    const std::string& gate =
        help->gate == HoverGate::enableTooltips ? g.settings.enableTooltips : g.settings.enableBalloonTooltips;
    if (gate != "1") return;
    const HoverBalloonStyle& s = kHoverBalloonStyle;
    CreateToolTip(c.hwnd(), help->text, s.icon, help->title, s.foreColour, s.backColour, s.centred, s.balloon,
                  s.wrapWidth, s.initialDelayMs, s.displayMs);
}

// ---- the window's menu ---------------------------------------------------------------------------------

void PlanetPrefs::popupPrefsMenu() {
    const std::weak_ptr<const bool> open = openToken();
    const std::optional<PrefsMenuItem> chosen = menu_.popup(hwnd());
    if (!open.expired() && chosen) runPrefsMenuItem(*chosen);
}

bool PlanetPrefs::popupPrefsMenuFromKeyboard() {
    const HWND focus = GetFocus();
    const Control* focused = nullptr;
    for (const auto& c : controls())
        if (c->hwnd() == focus) focused = c.get();
    // A text box keeps its own edit menu, as its right button does; the About text's right button
    // opens the window's menu, and so does its key.
    if (focused && focused->kind() == forms::Kind::TextBox && !focused->onMouseDown) return false;
    RECT r = {};
    if (focused) {
        GetWindowRect(focused->hwnd(), &r);
    } else {
        GetClientRect(hwnd(), &r);
        MapWindowPoints(hwnd(), nullptr, reinterpret_cast<POINT*>(&r), 2);
    }
    const std::weak_ptr<const bool> open = openToken();
    const std::optional<PrefsMenuItem> chosen =
        menu_.popup(hwnd(), POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    if (!open.expired() && chosen) runPrefsMenuItem(*chosen);
    return true;
}

void PlanetPrefs::runPrefsMenuItem(PrefsMenuItem item) {
    using Handler = void (PlanetPrefs::*)();
    static constexpr Handler kHandlers[] = {
#define ORVELLE_PREFS_MENU_ITEM_HANDLER(name, caption, kind, parent, handler) handler,
        ORVELLE_PREFS_MENU_ITEMS(ORVELLE_PREFS_MENU_ITEM_HANDLER)
#undef ORVELLE_PREFS_MENU_ITEM_HANDLER
    };
    static_assert(forms::everyCommandHandled(kPrefsMenuItems, kHandlers),
                  "a command item of the preferences menu without a handler, or another item with one");
    if (const Handler handler = kHandlers[size_t(item)]) (this->*handler)();
}

// The same about panel and outside pages as the right-click menu's, opened for this window.
void PlanetPrefs::mnuAbout_Click() { aboutClickEvent(); }
void PlanetPrefs::mnuCoffee_Click() { openOutsidePage(OutsidePage::mnuCoffee, *this); }
void PlanetPrefs::mnuSupport_Click() { openOutsidePage(OutsidePage::mnuSupport, *this); }
void PlanetPrefs::mnuClosePreferences_Click() { btnCancel_Click(); }

// ---- themes --------------------------------------------------------------------------------------------

void PlanetPrefs::applyThemeStep(const ThemeStep& step) {
    const Where w = where("applyThemeStep");
    if (step.message) {
        const std::weak_ptr<const bool> open = openToken();
        msgBox(hwnd(), step.message, MB_OK);
        if (open.expired()) return;
    }
    guarded(w, [&] {
        if (step.autoCaption) menu_.setCaption(PrefsMenuItem::mnuAuto, step.autoCaption);
        if (step.autoChecked >= 0) menu_.setChecked(PrefsMenuItem::mnuAuto, step.autoChecked == 1);
        if (step.darkCaption) menu_.setCaption(PrefsMenuItem::mnuDark, step.darkCaption);
        if (step.lightCaption) menu_.setCaption(PrefsMenuItem::mnuLight, step.lightCaption);
        if (step.timerEnabled >= 0) themeTimer_.setEnabled(step.timerEnabled == 1);
    });
    if (step.applyShade) setThemeShade(step.shade, step.skinTheme);
    if (step.remember) storedButtonFaceColour = step.rememberedButtonFace;
    if (step.decideNow) setThemeColour();
}

void PlanetPrefs::setThemeShade(const ThemeShade& shade, const char* skinTheme) {
    const Where w = where("setThemeShade");
    const int red = shade.red;
    const int32_t colour = int32_t(shadeColour(shade));
    const Batch batch(*this);
    // Each statement on its own: one control that refuses a colour does not stop the rest.
    guarded(w, [&] { setBackColor(colour); });
    for (const auto& c : controls())
        if (forms::kindRow(c->kind()).shade) guarded(w, [&] { c->setBackColor(colour); });
    const bool dark = isDarkShade(red);
    guarded(w, [&] { menu_.setChecked(PrefsMenuItem::mnuLight, !dark); });
    guarded(w, [&] { menu_.setChecked(PrefsMenuItem::mnuDark, dark); });
    guarded(w, [&] { setIconImages(dark ? "dark" : "light"); });
    for (const Preference& p : kPreferences)
        if (p.low < p.high) guarded(w, [&] { ctl(p.control).setBackColor(colour); });
    guarded(w, [&] { ctl(C::txtAboutText).setBackColor(colour); });
    // Kept the moment it is shown. Without a word of its own the stored text stays as read ("Dark")
    // until a shade is chosen again.
    guarded(w, [&] { writeSetting(&Settings::skinTheme, skinTheme ? skinTheme : g.settings.skinTheme); });
}

void PlanetPrefs::mnuDark_Click() { applyThemeStep(manualThemeChoice(true)); }
void PlanetPrefs::mnuLight_Click() { applyThemeStep(manualThemeChoice(false)); }
void PlanetPrefs::mnuAuto_Click() { applyThemeStep(automaticToggle(themeTimer_.enabled())); }

void PlanetPrefs::setThemeColour() {
    guarded(where("setThemeColour"), [this] {
        applyThemeStep(automaticThemeDecision(isThemeActiveOnDemand() != FALSE, GetSysColor(COLOR_BTNFACE)));
    });
}

void PlanetPrefs::themeTimer_Timer() {
    if (themePollDecides(GetSysColor(COLOR_BTNFACE), storedButtonFaceColour)) setThemeColour();
}

void PlanetPrefs::adjustPrefsTheme() {
    guarded(where("adjustPrefsTheme"), [this] {
        applyThemeStep(loadThemeStep(g.settings.skinTheme, g.classicThemeCapable, GetSysColor(COLOR_BTNFACE)));
    });
}

// ---- corner resizing -----------------------------------------------------------------------------------

void PlanetPrefs::chkEnableResizing_Click() {
    if (ctl(C::chkEnableResizing).value() == 1) startCornerResizing();
    else stopCornerResizing();
}

void PlanetPrefs::startCornerResizing() {
    const Where w = where("chkEnableResizing_Click");
    guarded(w, [this] {
        // Scaling places every control from its recorded twips: nothing may be scrolled then.
        stopScrolling();
        prefsResizingEnabled_ = true;
        ctl(C::txtPrefsFontCurrentSize).setVisible(true);
        ctl(C::lblCurrentFontsTab).setVisible(true);
        ctl(C::chkEnableResizing).setCaption("Disable Corner Resizing");
        // The sizing border comes with the mode. Its arrival changes the client area, which is not
        // yet a drag to answer: the geometry is recorded just below, at the size it leaves.
        resizing_ = true;
        changeStyle(WS_THICKFRAME, 0);
        resizing_ = false;
    });
    guarded(w, [this] { setframeHeights(); });
}

void PlanetPrefs::stopCornerResizing() {
    const Where w = where("chkEnableResizing_Click");
    guarded(w, [this] {
        prefsResizingEnabled_ = false;
        ctl(C::txtPrefsFontCurrentSize).setVisible(false);
        ctl(C::lblCurrentFontsTab).setVisible(false);
    });
    // This object goes once the handler that called us has returned; the new window takes its place
    // at once.
    if (planetPrefs() != this) return;
    std::shared_ptr<PlanetPrefs> old(releasePrefs());
    Form_Unload();
    hide();
    canvas::runSoon([old] {});
    PlanetPrefs& fresh = loadedPrefs();
    guarded(w, [&] {
        fresh.show();
        readPrefsPosition(fresh);
        SetFocus(fresh.hwnd());
        fresh.ctl(C::chkEnableResizing).setCaption("Enable Corner Resizing");
    });
    guarded(w, [&] { fresh.setframeHeights(); });
}

void PlanetPrefs::recordLayout() {
    guarded(where("recordLayout"), [this] {
        std::vector<ControlGeometry> geometry;
        geometry.reserve(controls().size());
        for (const auto& c : controls()) {
            ControlGeometry r;
            r.kind = c->kind();
            r.left = float(c->left());
            r.top = float(c->top());
            r.width = float(c->width());
            r.height = float(c->height());
            r.fontSize = forms::kindRow(c->kind()).formFont ? c->font().size : 0;
            geometry.push_back(r);
        }
        layout_.record(geometry, float(scaleWidth()), float(scaleHeight()));
    });
}

void PlanetPrefs::ResizeControls() {
    guarded(where("ResizeControls"), [this] {
        if (!layout_.recorded()) return;
        // The text follows the height, which the drag decides. The layout takes one scale for both axes,
        // the one that keeps everything inside the window: the frame around the client area does not
        // grow with the window, so the client's proportion drifts a little from the recorded one.
        const float scaleW = float(scaleWidth()), scaleH = float(scaleHeight());
        corner_ = std::min(layout_.factorX(scaleW), layout_.factorY(scaleH));
        layOut();
        // Captions measured in whole-pixel fonts can make the contents a little larger than the scale
        // alone: then the layout is made that much smaller, and scrolls only where it still cannot fit.
        const SIZE content = contentTwips();
        const double fit = std::min(scaleW / content.cx, scaleH / content.cy);
        if (fit < 1) {
            corner_ *= fit;
            layOut();
        }
        scrollWhereLarger();
        const size_t currentSizeBox = size_t(C::txtPrefsFontCurrentSize);
        if (currentSizeBox < layout_.size())
            ctl(C::txtPrefsFontCurrentSize)
                .setText(fontSizeText(layout_.fontSizeAt(currentSizeBox, scaleH), decimalSeparator()));
    });
}

void PlanetPrefs::loadHigherResImages() {
    guarded(where("loadHigherResImages"), [this] {
        if (windowState() == 1 || !prefsResizingEnabled_) return;
        const int size = shownTabPictureSize();
        // The same size tag names the same files: decoding them again on every step of a drag would only
        // slow the drag down.
        if (size == prefsIconSize_) return;
        prefsIconSize_ = size;
        setIconImages(menu_.checked(PrefsMenuItem::mnuDark) ? "dark" : "light");
    });
}

void PlanetPrefs::keepShapeOfMode() {
    if (resizing_) return;
    resizing_ = true;
    const Where w = where("Form_Resize");
    ResizeDecision d;
    guarded(w, [&] {
        d = formResizeDecision(windowState(), prefsResizingEnabled_, width(), height(), prefsTabHeight_,
                               smallestResizingHeight(), fixedWidth());
        // Compared in whole pixels: the proportion is kept during the drag already, and a width that
        // differs only inside a pixel must not move the window's edge away from the pointer.
        const int nowW = twipsToPixels(width()), nowH = twipsToPixels(height());
        const int wantW = d.setWidth ? twipsToPixels(d.width) : nowW;
        const int wantH = d.setHeight ? twipsToPixels(d.height) : nowH;
        if (wantW == nowW && wantH == nowH) return;
        setSize(pixelsToTwips(wantW), pixelsToTwips(wantH));
        // A size the window manager gave (a drag of the frame it draws) may be answered from inside the
        // handling of its own message, and under Wine a size set there stays the program's idea and
        // never reaches the screen: the window would show one size and lay out, and take clicks, for
        // another. Once that message is over, the window's frame is given again, which hands the size
        // it now has to the screen. The fixed window has no sizing border to drag.
        if (!prefsResizingEnabled_ || showSizeSoon_) return;
        showSizeSoon_ = true;
        const std::weak_ptr<const bool> open = openToken();
        const HWND window = hwnd();
        win::runSoon([this, open, window] {
            if (open.expired()) return;
            showSizeSoon_ = false;
            SetWindowPos(window, nullptr, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        });
    });
    if (d.scaleControls) {
        ResizeControls();
        loadHigherResImages();
    }
    resizing_ = false;
}

void PlanetPrefs::keepProportionWhileDragged(RECT& r, WPARAM edge) {
    // The drag itself keeps the proportion and the floor, so the window never shows a shape it will not
    // keep. A proportion is the same in pixels as in twips: kept in pixels, it needs no factor between
    // them, which at some scales is no whole number. The floor is not also given as the smallest
    // tracking size: the default handling would then clamp a size the window manager gave before
    // `Form_Resize` sees it, and under Wine such a clamped size stays the program's own while the
    // screen keeps the smaller window.
    const SizingRect kept = keepProportionWhileSizing({r.left, r.top, r.right, r.bottom}, SizingEdge(edge), 1, 1,
                                                      twipsToPixels(smallestResizingHeight()));
    r = {kept.left, kept.top, kept.right, kept.bottom};
}

int PlanetPrefs::smallestResizingHeight() const {
    if (!layout_.recorded()) return 0;
    return orvelle::smallestResizingHeight(layout_.recordedWidth(), layout_.recordedHeight(), width() - scaleWidth(),
                                           height() - scaleHeight());
}

// ---- the font ------------------------------------------------------------------------------------------

void PlanetPrefs::btnPrefsFont_Click() { guarded(where("btnPrefsFont_Click"), [this] { chooseFont(); }); }

void PlanetPrefs::chooseFont() {
    enableSave();
    StoredFont stored;
    if (const int err = readStoredFont(g.settings, stored))
        throw AppError(err, errorDescription(err));
    FontChoice font;
    font.name = stored.name;
    font.size = std::int16_t(stored.size);
    font.italic = stored.italic;
    font.colour = stored.colour;
    // The dialog is modal to this window; the window is given the font only once it is known to be
    // still there when the dialog returns.
    const std::weak_ptr<const bool> open = openToken();
    const bool confirmed = changeFont(*this, false, font);
    if (open.expired()) return;
    const StoredFont chosen{font.name, font.size, font.italic, font.colour};
    if (confirmed && !chosen.name.empty()) {
        changeFormFont(*this, chosen);
        relayout();
    }
    // Kept whether the user confirmed or not: a cancel writes back what was read. Like Save, the
    // button makes no settings file where there is none: then the choice waits for Save.
    changeSettings(storedFontWrites(chosen), fFExists(g.settingsFile) ? When::now : When::atSave);
    showChosenFont(chosen);
}

void PlanetPrefs::showChosenFont(const StoredFont& chosen) {
    const std::string shownFace = displayedFace(chosen.name);
    Control& box = ctl(C::txtPrefsFont);
    box.setText(shownFace);
    forms::FontSpec font = box.font();
    font.face = shownFace;
    font.size = float(shownFontSize(chosen.size));
    font.italic = chosen.italic;
    box.setFont(font);
    box.setForeColor(chosen.colour);
    ctl(C::txtPrefsFontSize).setText(std::to_string(shownFontSize(chosen.size)));
}

void PlanetPrefs::applyStoredFont() {
    StoredFont stored;
    if (const int err = readStoredFont(g.settings, stored))
        throw AppError(err, errorDescription(err));
    changeFormFont(*this, stored);
}

// ---- the About page and the repository link ------------------------------------------------------------

void PlanetPrefs::showScrollbarCover(bool show) {
    Control& cover = ctl(C::fraScrollbarCover);
    if (cover.visible() != show) cover.setVisible(show);
}

void PlanetPrefs::txtAboutText_MouseDown(int button) {
    if (button != 2) return;
    // The text box's own edit menu stays shut: the window's menu answers the right button here.
    Control& text = ctl(C::txtAboutText);
    text.setEnabled(false);
    text.setEnabled(true);
    popupPrefsMenu();
}

void PlanetPrefs::lblGitHub_MouseMove() {
    Control& link = ctl(C::lblGitHub);
    const int32_t highlight = int32_t(GetSysColor(COLOR_HIGHLIGHT));
    if (link.foreColor() != highlight) link.setForeColor(highlight);
}

void PlanetPrefs::fraDefaultEditor_MouseMove() {
    Control& link = ctl(C::lblGitHub);
    const int32_t text = int32_t(GetSysColor(COLOR_BTNTEXT));
    if (link.foreColor() != text) link.setForeColor(text);
}

void PlanetPrefs::lblGitHub_DblClick() {
    const std::weak_ptr<const bool> open = openToken();
    if (msgBox(hwnd(), "This option opens a browser window and take you straight to Github. Proceed?",
               MB_YESNO | MB_ICONEXCLAMATION) != IDYES ||
        open.expired())
        return;
    shellOpen({hwnd(), "Open", kRepositoryPage, "", programFolder(), SW_SHOWNORMAL});
}

}  // namespace orvelle
