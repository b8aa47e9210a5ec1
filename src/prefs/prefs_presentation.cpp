// How the preferences window presents itself: the plain tooltips and the hover help, its own menu,
// the dark and light shades and the automatic choice between them, corner resizing, the chosen font,
// and the About page's mouse handling and repository link.
#include "prefs/planetPrefs.h"

#include "panels/addresses.h"
#include "panels/tooltips.h"
#include "placement/prefs_position.h"
#include "prefs/font_rules.h"
#include "prefs/prefs_fonts.h"
#include "prefs/prefs_binding.h"
#include "prefs/prefs_kinds.h"
#include "prefs/prefs_links.h"
#include "prefs/prefs_tooltips_table.h"
#include "prefs/theme_rules.h"
#include "settings/globals.h"
#include "settings/settings.h"
#include "util/dialogs.h"
#include "util/errors.h"
#include "util/files.h"
#include "util/shell.h"
#include "util/wide.h"

#include <uxtheme.h>

#include <cmath>
#include <memory>

namespace orvelle {

using C = PrefsControl;
using forms::Control;

std::uint32_t storedButtonFaceColour = 0;

const forms::MenuRow kPrefsMenuRows[] = {
    {"mnuAbout", "About Orvelle Cairo widget", ""},
    {"blank", "-", ""},
    {"mnuCoffee", "Donate a coffee with KoFi", ""},
    {"mnuSupport", "Contact Support", ""},
    {"blank3", "-", ""},
    {"mnuButton", themeCaption::kSubmenu, ""},
    {"mnuLight", themeCaption::kLightDesign, "mnuButton"},
    {"mnuDark", themeCaption::kDarkDesign, "mnuButton"},
    {"mnuAuto", themeCaption::kAutoDesign, "mnuButton"},
    {"mnuClosePreferences", "Close Preferences", ""},
};
const size_t kPrefsMenuRowCount = sizeof kPrefsMenuRows / sizeof kPrefsMenuRows[0];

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
    themeTimer.onTick = [this] { themeTimer_Timer(); };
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
    const std::string chosen = menu_.popup(hwnd());
    if (!open.expired() && !chosen.empty()) runPrefsMenuItem(chosen);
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
    const std::string chosen = menu_.popup(hwnd(), POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    if (!open.expired() && !chosen.empty()) runPrefsMenuItem(chosen);
    return true;
}

void PlanetPrefs::runPrefsMenuItem(const std::string& name) {
    using H = void (PlanetPrefs::*)();
    static const struct {
        const char* item;
        H handler;
    } kHandlers[] = {
        {"mnuAbout", &PlanetPrefs::mnuAbout_Click},
        {"mnuCoffee", &PlanetPrefs::mnuCoffee_Click},
        {"mnuSupport", &PlanetPrefs::mnuSupport_Click},
        {"mnuLight", &PlanetPrefs::mnuLight_Click},
        {"mnuDark", &PlanetPrefs::mnuDark_Click},
        {"mnuAuto", &PlanetPrefs::mnuAuto_Click},
        {"mnuClosePreferences", &PlanetPrefs::mnuClosePreferences_Click},
    };
    for (const auto& h : kHandlers)
        if (name == h.item) (this->*h.handler)();
}

void PlanetPrefs::mnuAbout_Click() { prefsLinks().menuCommand("mnuAbout"); }
void PlanetPrefs::mnuCoffee_Click() { prefsLinks().menuCommand("mnuCoffee"); }
void PlanetPrefs::mnuSupport_Click() { prefsLinks().menuCommand("mnuSupport"); }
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
        if (step.autoCaption) menu_.setCaption("mnuAuto", step.autoCaption);
        if (step.autoChecked >= 0) menu_.setChecked("mnuAuto", step.autoChecked == 1);
        if (step.darkCaption) menu_.setCaption("mnuDark", step.darkCaption);
        if (step.lightCaption) menu_.setCaption("mnuLight", step.lightCaption);
        if (step.timerEnabled >= 0) themeTimer.setEnabled(step.timerEnabled == 1);
        if (step.skinTheme) g.settings.skinTheme = step.skinTheme;
    });
    if (step.applyShade) setThemeShade(step.shade.red, step.shade.green, step.shade.blue);
    if (step.remember) storedButtonFaceColour = step.rememberedButtonFace;
    if (step.decideNow) setThemeColour();
}

void PlanetPrefs::setThemeShade(int red, int green, int blue) {
    const Where w = where("setThemeShade");
    const int32_t colour = int32_t(shadeColour({red, green, blue}));
    const Batch batch(*this);
    // Each statement on its own: one control that refuses a colour does not stop the rest.
    guarded(w, [&] { setBackColor(colour); });
    for (const auto& c : controls())
        if (takesShadeBackColour(prefsKindOf(c->kind()))) guarded(w, [&] { c->setBackColor(colour); });
    const bool dark = isDarkShade(red);
    guarded(w, [&] { menu_.setChecked("mnuLight", !dark); });
    guarded(w, [&] { menu_.setChecked("mnuDark", dark); });
    guarded(w, [&] { dark ? setIconImagesDark() : setIconImagesLight(); });
    for (const Preference& p : kPreferences)
        if (p.low < p.high) guarded(w, [&] { ctl(p.control).setBackColor(colour); });
    guarded(w, [&] { ctl(C::txtAboutText).setBackColor(colour); });
    guarded(w, [&] { commitSettings({SettingWrite{&Settings::skinTheme, g.settings.skinTheme}}); });
}

void PlanetPrefs::mnuDark_Click() { applyThemeStep(manualThemeChoice(true)); }
void PlanetPrefs::mnuLight_Click() { applyThemeStep(manualThemeChoice(false)); }
void PlanetPrefs::mnuAuto_Click() { applyThemeStep(automaticToggle(themeTimer.enabled())); }

void PlanetPrefs::setThemeColour() {
    guarded(where("setThemeColour"), [this] {
        applyThemeStep(automaticThemeDecision(IsThemeActive() != FALSE, GetSysColor(COLOR_BTNFACE)));
    });
}

void PlanetPrefs::setModernThemeColours() {
    guarded(where("setModernThemeColours"), [this] {
        const ThemeShade shade = shadeForButtonFace(GetSysColor(COLOR_BTNFACE));
        g.settings.skinTheme = shadeWord(shade.red);
        setThemeShade(shade.red, shade.green, shade.blue);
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
    const Where w = where("chkEnableResizing_Click");
    if (ctl(C::chkEnableResizing).value() == 1) {
        guarded(w, [this] {
            // Scaling places every control from its recorded twips: nothing may be scrolled then.
            setScrollHeight(0);
            prefsResizingEnabled = true;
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
        return;
    }
    guarded(w, [this] {
        prefsResizingEnabled = false;
        ctl(C::txtPrefsFontCurrentSize).setVisible(false);
        ctl(C::lblCurrentFontsTab).setVisible(false);
    });
    // A full reload brings back the design layout and the page-fitted size. This object goes once the
    // handler that called us has returned; the new window takes its place at once.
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

void PlanetPrefs::SaveSizes() {
    guarded(where("SaveSizes"), [this] {
        std::vector<ControlGeometry> geometry;
        geometry.reserve(controls().size());
        for (const auto& c : controls()) {
            ControlGeometry r;
            r.kind = prefsKindOf(c->kind());
            r.left = float(c->left());
            r.top = float(c->top());
            r.width = float(c->width());
            r.height = float(c->height());
            r.hasFont = prefsKindHasFont(c->kind());
            r.fontSize = r.hasFont ? c->font().size : 0;
            geometry.push_back(r);
        }
        layout_.record(geometry, float(scaleWidth()), float(scaleHeight()));
    });
}

void PlanetPrefs::ResizeControls() {
    guarded(where("ResizeControls"), [this] {
        if (!layout_.recorded()) return;
        const float scaleW = float(scaleWidth()), scaleH = float(scaleHeight());
        const std::vector<ScaledControl> scaled = layout_.scaleTo(scaleW, scaleH);
        std::vector<forms::ControlPlacement> placements;
        placements.reserve(scaled.size());
        size_t currentSizeBox = scaled.size();
        for (size_t i = 0; i < scaled.size() && i < controls().size(); ++i) {
            const ScaledControl& s = scaled[i];
            Control* c = controls()[i].get();
            if (i == size_t(C::txtPrefsFontCurrentSize)) currentSizeBox = i;
            if (!s.move) continue;
            forms::ControlPlacement p;
            p.control = c;
            p.left = s.left;
            p.top = s.top;
            p.width = s.width;
            p.setHeight = s.setHeight;
            p.height = s.height;
            p.setFont = s.setFont;
            p.fontSize = s.fontSize;
            placements.push_back(p);
        }
        placeControls(placements);
        if (currentSizeBox < scaled.size())
            ctl(C::txtPrefsFontCurrentSize)
                .setText(fontSizeText(layout_.fontSizeAt(currentSizeBox, scaleH), decimalSeparator()));
    });
}

void PlanetPrefs::loadHigherResImages() {
    guarded(where("loadHigherResImages"), [this] {
        if (windowState() == 1 || !prefsResizingEnabled) return;
        const int size = shownTabPictureSize();
        // The same size tag names the same files: decoding them again on every step of a drag would only
        // slow the drag down.
        if (size == prefsIconSize) return;
        prefsIconSize = size;
        if (menu_.checked("mnuDark")) setIconImagesDark();
        else setIconImagesLight();
    });
}

// ---- the font ------------------------------------------------------------------------------------------

void PlanetPrefs::btnPrefsFont_Click() {
    guarded(where("btnPrefsFont_Click"), [this] {
        enableSave();
        StoredFont stored;
        if (const int err = readStoredFont(g.settings.prefsFont, g.settings.prefsFontSize,
                                           g.settings.prefsFontItalics, g.settings.prefsFontColour, stored))
            throw AppError(err, errorDescription(err));
        std::string name = stored.name;
        std::int16_t size = std::int16_t(stored.size), weight = 0, style = 0;
        std::int32_t colour = stored.colour;
        bool italic = stored.italic, underline = false, confirmed = false;
        // The dialog is modal to this window; the window is given the font only once it is known to be
        // still there when the dialog returns.
        const std::weak_ptr<const bool> open = openToken();
        changeFont(*this, false, name, size, weight, style, colour, italic, underline, confirmed);
        if (open.expired()) return;
        if (confirmed && !name.empty()) changeFormFont(*this, name, size, weight, style, italic, colour);

        // Stored whether the user confirmed or not: a cancel writes back what was read.
        const StoredFont chosen{name, size, italic, colour};
        g.settings.prefsFont = chosen.name;
        g.settings.prefsFontSize = std::to_string(chosen.size);
        g.settings.prefsFontItalics = booleanText(chosen.italic);
        g.settings.prefsFontColour = std::to_string(chosen.colour);
        if (fFExists(g.settingsFile)) commitSettings(storedFontWrites(chosen));

        const std::string shownFace = displayedFace(chosen.name);
        Control& box = ctl(C::txtPrefsFont);
        box.setText(shownFace);
        forms::FontSpec font = box.font();
        font.face = shownFace;
        font.size = float(chosen.size);
        font.italic = chosen.italic;
        box.setFont(font);
        box.setForeColor(chosen.colour);
        ctl(C::txtPrefsFontSize).setText(std::to_string(chosen.size));
    });
}

void PlanetPrefs::applyStoredFont() {
    StoredFont stored;
    if (const int err = readStoredFont(g.settings.prefsFont, g.settings.prefsFontSize, g.settings.prefsFontItalics,
                                       g.settings.prefsFontColour, stored))
        throw AppError(err, errorDescription(err));
    changeFormFont(*this, stored.name, stored.size, 0, 0, stored.italic, stored.colour);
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
