#include "prefs/planetPrefs.h"

#include "placement/prefs_position.h"
#include "placement/placement_rules.h"
#include "prefs/control_rules.h"
#include "prefs/font_rules.h"
#include "panels/offered_pages.h"
#include "panels/tooltips.h"
#include "prefs/layout_rules.h"
#include "prefs/theme_rules.h"
#include "prefs/prefs_binding.h"
#include "prefs/prefs_links.h"
#include "prefs/prefs_table.h"
#include "settings/globals.h"
#include "settings/settings.h"
#include "util/dialogs.h"
#include "util/errors.h"
#include "util/file_picker.h"
#include "util/files.h"
#include "util/shell.h"
#include "util/version.h"
#include "util/wide.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"
#include "widget/frmTimer.h"
#include "window/dpi.h"
#include "window/loop.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace orvelle {

using C = PrefsControl;
using forms::Control;
using forms::Kind;

namespace {

constexpr ModuleOf where{ModuleKind::Form, "planetPrefs"};

std::unique_ptr<PlanetPrefs>& instance() {
    static std::unique_ptr<PlanetPrefs> form;
    return form;
}

const char kRunKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
const DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

std::string flag(bool on) { return on ? "1" : "0"; }

}  // namespace

// ---- the window's life ---------------------------------------------------------------------------------

PlanetPrefs::PlanetPrefs()
    : forms::ControlForm("Orvelle Preferences", kStyle, 0), menu_(kPrefsMenuItems) {
    build(kPrefsControls, kPrefsControlCount);
    for (const Preference& p : kPreferences)
        if (p.low < p.high) {
            ctl(p.control).setRange(p.low, p.high);
            ctl(p.control).setValue(kSliderDesignValue);
        }
    // Design size: the General page's.
    setSize(kPrefsLockedWidth, height());
    setClientHeight(clientHeightForPage(kPrefsTabs[0].pageHeight));
    bindHandlers();
    bindPresentationHandlers();
    onClose = [this] { btnCancel_Click(); };
    onKeyDown = [this](int keyCode, int shift) { return Form_KeyDown(keyCode, shift); };
    setSettingWatcher([](SettingField field) {
        if (PlanetPrefs* shown = planetPrefs()) shown->showSetting(field);
    });
    positionTimer.onTick = [this] { writePrefsPosition(*this); };
    Form_Load();
}

PlanetPrefs::~PlanetPrefs() = default;

void PlanetPrefs::Form_Load() {
    const Batch batch(*this);  // the window is painted once, filled
    prefsResizingEnabled = false;
    prefsTabHeight = 0;
    prefsIconSize = shownTabPictureSize();
    prefsLoaded = true;
    open_ = std::make_shared<const bool>(true);
    ctl(C::btnSave).setEnabled(false);
    readPrefsPosition(*this);
    setframeHeights();
    setPrefsTooltips();
    populatePrefsComboBoxes();
    adjustPrefsControls();
    adjustPrefsTheme();
    positionPrefsFramesButtons();
    showLastTab();
    loadPrefsAboutText();
    positionTimer.setEnabled(true);
}

void PlanetPrefs::Form_Unload() {
    prefsLoaded = false;
    open_.reset();
    positionTimer.setEnabled(false);
    themeTimer.setEnabled(false);
    writePrefsPosition(*this);
    DestroyToolTip();
}

bool PlanetPrefs::IsVisible() const {
    if (!prefsLoaded) return false;
    return windowState() == 0 && visible();
}

void PlanetPrefs::Form_Resize() {
    // While corner resizing is off the window keeps its width and the height of its page; while it is
    // on, the height decides the width and everything inside scales with the window.
    if (resizing_) return;
    resizing_ = true;
    const Where w = where("Form_Resize");
    ResizeDecision d;
    guarded(w, [&] {
        d = formResizeDecision(windowState(), prefsResizingEnabled, width(), height(), prefsTabHeight,
                               smallestResizingHeight());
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
        if (!prefsResizingEnabled || showSizeSoon_) return;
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

int PlanetPrefs::smallestResizingHeight() const {
    if (!layout_.recorded()) return 0;
    return orvelle::smallestResizingHeight(layout_.recordedWidth(), layout_.recordedHeight(), width() - scaleWidth(),
                                           height() - scaleHeight());
}

LRESULT PlanetPrefs::handle(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_SIZE) {
        LRESULT r = forms::ControlForm::handle(msg, wp, lp);
        Form_Resize();
        return r;
    }
    if (msg == WM_VSCROLL && scrollHeight_ > 0) {
        RECT client = {};
        GetClientRect(hwnd(), &client);
        const int line = win::scaledPixelsAt(20, dpi()), page = std::max(line, int(client.bottom) - line);
        SCROLLINFO si = {};
        si.cbSize = sizeof si;
        si.fMask = SIF_TRACKPOS;
        GetScrollInfo(hwnd(), SB_VERT, &si);
        switch (LOWORD(wp)) {
        case SB_LINEUP: scrollTo(scrolledBy_ - line); break;
        case SB_LINEDOWN: scrollTo(scrolledBy_ + line); break;
        case SB_PAGEUP: scrollTo(scrolledBy_ - page); break;
        case SB_PAGEDOWN: scrollTo(scrolledBy_ + page); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: scrollTo(si.nTrackPos); break;
        case SB_TOP: scrollTo(0); break;
        case SB_BOTTOM: scrollTo(scrollHeight_); break;
        }
        return 0;
    }
    if (msg == WM_MOUSEWHEEL && scrollHeight_ > 0) {
        scrollTo(scrolledBy_ - short(HIWORD(wp)) * win::scaledPixelsAt(60, dpi()) / WHEEL_DELTA);
        return 0;
    }
    if (msg == WM_SIZING && prefsResizingEnabled) {
        // The drag itself keeps the proportion and the floor, so the window never shows a shape it will
        // not keep. A proportion is the same in pixels as in twips: kept in pixels, it needs no factor
        // between them, which at some scales is no whole number. The floor is not also given as the
        // smallest tracking size: the default handling would then clamp a size the window manager gave
        // before `Form_Resize` sees it, and under Wine such a clamped size stays the program's own while
        // the screen keeps the smaller window.
        RECT& r = *reinterpret_cast<RECT*>(lp);
        const SizingRect kept = keepProportionWhileSizing({r.left, r.top, r.right, r.bottom}, SizingEdge(wp), 1, 1,
                                                          twipsToPixels(smallestResizingHeight()));
        r = {kept.left, kept.top, kept.right, kept.bottom};
        return TRUE;
    }
    return forms::ControlForm::handle(msg, wp, lp);
}

// ---- filling -------------------------------------------------------------------------------------------

void PlanetPrefs::populatePrefsComboBoxes() {
    for (const Preference& p : kPreferences)
        for (int i = 0; i < p.itemCount; ++i)
            guarded(where("populatePrefsComboBoxes"), [&] { ctl(p.control).addItem(p.items[i]); });
}

void PlanetPrefs::showWidgetPositionIn(PrefsControl leftBox, PrefsControl topBox) {
    const canvas::Form& widget = widgetWindow();
    ctl(leftBox).setText(positionText(widget.left()));
    ctl(topBox).setText(positionText(widget.top()));
}

namespace {

// A setting's text into its control. A slider holds a value beyond its range at its nearest end, as
// the planet itself holds its size and opacity; lists and check boxes refuse what they cannot show.
void putSettingInto(Control& c, const std::string& value) {
    switch (c.kind()) {
    case Kind::CheckBox: c.setValue(checkValueFromText(value)); break;
    case Kind::ComboBox: c.setListIndex(listIndexFromText(value)); break;
    case Kind::Slider: c.setValue(sliderValueFromText(value)); break;
    default: c.setText(value); break;
    }
}

// The font key whose text the stored font cannot be read from.
SettingField refusedFontKey(const Settings& s) {
    StoredFont probe;
    if (readStoredFont(s.prefsFont, s.prefsFontSize, "false", "0", probe)) return &Settings::prefsFontSize;
    if (readStoredFont(s.prefsFont, "8", s.prefsFontItalics, "0", probe)) return &Settings::prefsFontItalics;
    return &Settings::prefsFontColour;
}

}  // namespace

void PlanetPrefs::noteRefusal(const char* key, const std::string& value, const std::string& shownInstead,
                              std::string& report) {
    int number = 0;
    std::string description;
    describeCurrentException(number, description);
    // Said once for each stored value: showing the window again does not repeat it.
    if (!reportedRefusals_.insert(std::string(key) + "=" + value).second) return;
    if (!report.empty()) report += "\n";
    report += errorMessageText(number, description, where("adjustPrefsControls")) + ": the stored " + key + "=" +
              value + " cannot be shown; " + shownInstead + ".";
}

bool PlanetPrefs::fillStep(const Preference& p, std::string& report) {
    const std::string& value = g.settings.*p.field;
    Control& c = ctl(p.control);
    try {
        putSettingInto(c, value);
        return true;
    } catch (...) {
        // Only this key falls back: the control shows the key's default, and a Save writes that.
        const char* fallback = settingKey(p.field).defaultValue;
        const std::string shown = fallback ? fallback : "";
        noteRefusal(settingKey(p.field).name, value, "it shows the default " + shown, report);
        try {
            putSettingInto(c, shown);
        } catch (...) {
        }
        return false;
    }
}

void PlanetPrefs::fillFontAndSampledPosition(std::string& report) {
    try {
        if (!g.settings.prefsFont.empty()) applyStoredFont();
    } catch (...) {
        const SettingField fontKey = refusedFontKey(g.settings);
        noteRefusal(settingKey(fontKey).name, g.settings.*fontKey, "the window keeps its font", report);
    }
    // The boxes themselves show the stored offsets; their tooltips name where the widget stands.
    if (g.settings.preventDragging != "1") return;
    const bool landscape = g.screenOrientation == "landscape";
    ctl(landscape ? C::txtLandscapeHoffset : C::txtPortraitHoffset)
        .setToolTipText("Last Sampled Form X Horizontal Position : " + g.settings.maximiseFormX + "px");
    ctl(landscape ? C::txtLandscapeVoffset : C::txtPortraitYoffset)
        .setToolTipText("Last Sampled Form Y Vertical Position : " + g.settings.maximiseFormY + "px");
}

void PlanetPrefs::followChoices() {
    // What the position and debug lists decide about the other controls, for the values they now show.
    const Where w = where("adjustPrefsControls");
    const bool byPercent = ctl(C::cmbWidgetPosition).listIndex() == 1;
    for (const PrefsControl c : {C::cmbWidgetLandscape, C::cmbWidgetPortrait, C::txtLandscapeHoffset,
                                 C::txtLandscapeVoffset, C::txtPortraitHoffset, C::txtPortraitYoffset})
        guarded(w, [&] { ctl(c).setEnabled(!byPercent); });
    const bool debugOn = ctl(C::cmbDebug).listIndex() != 0;
    for (Control* c : {&ctl(C::txtDefaultEditor), &ctl(C::lblDebug6), &ctl(C::btnDefaultEditor), &ctl(C::lblDebug9)})
        guarded(w, [&] { c->setEnabled(debugOn); });
}

void PlanetPrefs::adjustPrefsControls() {
    // The controls only show the settings: the model and the widget already hold them, so no handler
    // acts on either while the values go in (a fill must not undo a hide, a lock or a fade).
    std::string report;
    filling_ = true;
    for (const Preference& p : kPreferences)
        if (p.control != C::form) fillStep(p, report);
    fillFontAndSampledPosition(report);
    filling_ = false;
    followChoices();
    if (!report.empty()) msgBox(hwnd(), report, MB_OK);
}

void PlanetPrefs::showSetting(SettingField field) {
    std::string report;
    bool shown = false;
    filling_ = true;
    for (const Preference& p : kPreferences)
        if (p.field == field && p.control != C::form) {
            fillStep(p, report);
            shown = true;
        }
    filling_ = false;
    if (!shown) return;
    followChoices();
    if (!report.empty()) msgBox(hwnd(), report, MB_OK);
}

// ---- tab row and pages ---------------------------------------------------------------------------------

void PlanetPrefs::setframeHeights() {
    if (prefsResizingEnabled) {
        // Every page as large as the About page, so one recorded geometry serves them all.
        const Control& about = ctl(C::fraAbout);
        for (const PrefsTab& t : kPrefsTabs) {
            Control& page = ctl(t.page);
            if (&page != &about) page.move(page.left(), page.top(), about.width(), about.height());
        }
        SaveSizes();
        return;
    }
    for (const PrefsTab& t : kPrefsTabs) ctl(t.page).setHeight(t.pageHeight);
}

void PlanetPrefs::positionPrefsFramesButtons() {
    using namespace prefsLayout;
    const Control& about = ctl(C::fraAboutButton);
    const int right = tabRowRight(about.left(), about.width());
    ctl(C::fraScrollbarCover).setLeft(right - coverFromRight);
    setSize(right + widthBeyondTabs, height());
    for (const PrefsTab& t : kPrefsTabs) {
        ctl(t.buttonFrame).setTop(tabTop);
        Control& page = ctl(t.page);
        page.move(gutter, pageTop, right - gutter, page.height());
        page.setVisible(&t == &kPrefsTabs[0]);
    }
    ctl(C::fraGeneralButton).setBorderStyle(1);
    Control& cancel = ctl(C::btnCancel);
    Control& save = ctl(C::btnSave);
    const Control& window = ctl(C::fraWindow);
    const CommandRow row = commandRowLefts(window.left(), window.width(), cancel.width(), save.width());
    cancel.setLeft(row.cancelLeft);
    save.setLeft(row.saveLeft);
    ctl(C::btnHelp).setLeft(row.helpLeft);
}

void PlanetPrefs::clearBorderStyle() {
    for (const PrefsTab& t : kPrefsTabs) {
        ctl(t.page).setVisible(false);
        ctl(t.buttonFrame).setBorderStyle(0);
    }
}

int PlanetPrefs::workAreaHeightTwips() {
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromWindow(hwnd(), MONITOR_DEFAULTTOPRIMARY), &info)) return INT_MAX;
    return pixelsToTwips(info.rcWork.bottom - info.rcWork.top);
}

void PlanetPrefs::scrollTo(int pixels) {
    RECT client = {};
    GetClientRect(hwnd(), &client);
    const int most = std::max(0, scrollHeight_ - int(client.bottom));
    pixels = std::max(0, std::min(pixels, most));
    if (pixels != scrolledBy_)
        ScrollWindowEx(hwnd(), 0, scrolledBy_ - pixels, nullptr, nullptr, nullptr, nullptr,
                       SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    scrolledBy_ = pixels;
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS;
    si.nPos = scrolledBy_;
    SetScrollInfo(hwnd(), SB_VERT, &si, TRUE);
}

// Controls are placed from their own twips, as if nothing were scrolled: every change of layout starts
// from the top, and a scroll bar is offered only while the contents are taller than the window.
void PlanetPrefs::setScrollHeight(int contentPixels) {
    scrollTo(0);
    scrollHeight_ = contentPixels;
    RECT client = {};
    GetClientRect(hwnd(), &client);
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMax = contentPixels > 0 ? contentPixels - 1 : 0;
    si.nPage = contentPixels > 0 ? UINT(client.bottom) : 0;
    SetScrollInfo(hwnd(), SB_VERT, &si, TRUE);
    ShowScrollBar(hwnd(), SB_VERT, contentPixels > 0);
}

void PlanetPrefs::picButtonMouseUpEvent(const PrefsTab& tab) {
    guarded(where("picButtonMouseUpEvent"), [&] {
        setScrollHeight(0);
        ctl(tab.imageClicked).setVisible(false);
        ctl(tab.image).setVisible(true);
        Control& save = ctl(C::btnSave);
        Control& cancel = ctl(C::btnCancel);
        Control& help = ctl(C::btnHelp);
        save.setVisible(false);
        cancel.setVisible(false);
        help.setVisible(false);
        clearBorderStyle();
        writeSetting(&Settings::lastSelectedTab, tab.key);
        Control& page = ctl(tab.page);
        page.setVisible(true);
        ctl(tab.buttonFrame).setBorderStyle(1);
        const int top = commandRowTop(page.top(), page.height());
        save.setTop(top);
        cancel.setTop(top);
        help.setTop(top);
        save.setVisible(true);
        cancel.setVisible(true);
        help.setVisible(true);
        ctl(C::lblAsterix).setTop(top);
        ctl(C::chkEnableResizing).setTop(top);
        if (!prefsResizingEnabled) {
            prefsTabHeight =
                fittedWindowHeight(help.top(), help.height(), width(), scaleWidth(), height(), scaleHeight());
            // A page taller than the work area (the About page at 150 percent on a 1080-line screen)
            // gets the work area's height and a scroll bar, so its command buttons stay in reach.
            const int contentHeight = prefsTabHeight - (height() - scaleHeight());
            const int room = workAreaHeightTwips();
            setScrollHeight(prefsTabHeight > room ? twipsToPixels(contentHeight) : 0);
            if (prefsTabHeight > room) prefsTabHeight = room;
            setSize(width(), prefsTabHeight);
            setScrollHeight(scrollHeight_);  // the page now known, for the client height it got
        }
        const bool about = std::string(tab.key) == "about";
        ctl(C::lblAsterix).setVisible(!about);
        ctl(C::chkEnableResizing).setVisible(about);
        // The keyboard follows the page, as in a property sheet: the control that had it was hidden
        // with the old page or with the command row, which left the window itself holding it.
        if (GetFocus() == hwnd())
            if (HWND first = GetNextDlgTabItem(hwnd(), nullptr, FALSE)) SetFocus(first);
    });
}

void PlanetPrefs::showPageAfter(int step) {
    const PrefsTab* current = nullptr;
    for (const PrefsTab& t : kPrefsTabs)
        if (ctl(t.page).visible()) current = &t;
    picButtonMouseUpEvent(neighbourTab(current, step));
}

bool PlanetPrefs::Form_KeyDown(int keyCode, int shift) {
    // What a property sheet answers before its controls: the neighbouring pages and the window's menu.
    static const struct {
        int key, shift;  // shift mask: 1 Shift, 2 Ctrl, 4 Alt
        int pageStep;    // 0: the window's menu
    } kKeys[] = {
        {VK_TAB, 2, 1},   {VK_TAB, 3, -1},  // Ctrl+Tab, Ctrl+Shift+Tab
        {VK_NEXT, 2, 1},  {VK_PRIOR, 2, -1},  // Ctrl+Page Down, Ctrl+Page Up
        {VK_F10, 1, 0},   {VK_APPS, 0, 0},  // Shift+F10, the Menu key
    };
    for (const auto& k : kKeys) {
        if (k.key != keyCode || k.shift != shift) continue;
        if (k.pageStep == 0) return popupPrefsMenuFromKeyboard();
        showPageAfter(k.pageStep);
        return true;
    }
    return false;
}

void PlanetPrefs::showLastTab() {
    for (const PrefsTab& t : kPrefsTabs)
        if (g.settings.lastSelectedTab == t.key) picButtonMouseUpEvent(t);
}

void PlanetPrefs::dpiChanged(int was, const RECT& suggested) {
    forms::ControlForm::dpiChanged(was, suggested);
    relayoutForDpi();
}

// The toolkit has put every control's twips at the new DPI; what the window measures in pixels is
// chosen again: the tab pictures, which come in sets by the pixels they are shown at, and the shown
// page's height and scroll bar, which the frame and the work area of the new monitor decide.
void PlanetPrefs::relayoutForDpi() {
    guarded(where("relayoutForDpi"), [this] {
        prefsIconSize = shownTabPictureSize();
        if (menu_.checked(PrefsMenuItem::mnuDark)) setIconImagesDark();
        else setIconImagesLight();
        for (const PrefsTab& t : kPrefsTabs)
            if (ctl(t.page).visible()) picButtonMouseUpEvent(t);
    });
}

int PlanetPrefs::shownTabPictureSize() {
    return tabPictureSizeForPixels(twipsToPixels(ctl(kPrefsTabs[0].image).width()));
}

void PlanetPrefs::setIconImages(const std::string& shade) {
    const std::string folder = programFolder() + kTabPictureFolder;
    for (const bool clicked : {false, true})
        for (const PrefsTab& t : kPrefsTabs) {
            const std::string path = folder + tabPictureFile(t.pictureStem, shade, prefsIconSize, clicked);
            if (fFExists(path)) ctl(clicked ? t.imageClicked : t.image).loadPicture(path);
        }
}

void PlanetPrefs::loadPrefsAboutText() {
    guarded(where("loadPrefsAboutText"), [this] {
        const std::string version = programVersionText();
        const size_t a = version.find('.'), b = version.find('.', a == std::string::npos ? a : a + 1);
        if (a != std::string::npos && b != std::string::npos) {
            ctl(C::lblMajorVersion).setCaption(version.substr(0, a));
            ctl(C::lblMinorVersion).setCaption(version.substr(a + 1, b - a - 1));
            ctl(C::lblRevisionNum).setCaption(version.substr(b + 1));
        }
        LoadFileToTB(ctl(C::txtAboutText), programFolder() + "\\resources\\txt\\about.txt", false);
    });
}

// ---- handlers ------------------------------------------------------------------------------------------

void PlanetPrefs::bindHandlers() {
    using H = void (PlanetPrefs::*)();
    // Each preference's live effect, from its row.
    static constexpr H kLiveEffects[] = {
#define PREFERENCE_LIVE(key, control, items, low, high, live, tooltip) &PlanetPrefs::live,
        PREFERENCES(PREFERENCE_LIVE)
#undef PREFERENCE_LIVE
    };
    for (size_t i = 0; i < kPreferenceCount; ++i) {
        const Preference& p = kPreferences[i];
        if (p.control == C::form) continue;
        Control& c = ctl(p.control);
        // Boxes and sliders report a new value as a change, check boxes and lists as a click.
        const bool change = c.kind() == Kind::TextBox || c.kind() == Kind::Slider;
        (change ? c.onChange : c.onClick) = [this, h = kLiveEffects[i]] { (this->*h)(); };
        if (c.kind() == Kind::Slider) c.onClick = [this] { enableSave(); };
    }
    static const struct {
        PrefsControl control;
        H handler;
    } kButtons[] = {
        {C::btnOpenFile, &PlanetPrefs::btnOpenFile_Click},
        {C::btnDefaultEditor, &PlanetPrefs::btnDefaultEditor_Click},
        {C::btnSave, &PlanetPrefs::btnSave_Click},
        {C::btnCancel, &PlanetPrefs::btnCancel_Click},
        {C::btnHelp, &PlanetPrefs::btnHelp_Click},
        {C::btnAboutDebugInfo, &PlanetPrefs::btnAboutDebugInfo_Click},
    };
    for (const auto& b : kButtons) ctl(b.control).onClick = [this, h = b.handler] { (this->*h)(); };
    // The About page's buttons to the pages outside the program, which the right-click menu offers too.
    static const struct {
        PrefsControl control;
        OutsidePage page;
    } kPageButtons[] = {
        {C::btnDonate, OutsidePage::mnuCoffee},
        {C::btnFacebook, OutsidePage::mnuFacebook},
        {C::btnUpdate, OutsidePage::mnuLatest},
    };
    for (const auto& b : kPageButtons)
        ctl(b.control).onClick = [this, page = b.page] { openOutsidePage(page, *this); };
    // A tab shows its pressed picture while the button is down and switches the page at release.
    for (const PrefsTab& t : kPrefsTabs) {
        ctl(t.image).onMouseDown = [this, &t](int, int, float, float) {
            ctl(t.image).setVisible(false);
            ctl(t.imageClicked).setVisible(true);
        };
        ctl(t.image).onMouseUp = [this, &t](int, int, float, float) { picButtonMouseUpEvent(t); };
    }
}

void PlanetPrefs::enableSave() { ctl(C::btnSave).setEnabled(true); }

void PlanetPrefs::chkShowTaskbar_Click() {
    guarded(where("chkShowTaskbar_Click"), [this] {
        enableSave();
        if (!filling_) g.settings.showTaskbar = flag(ctl(C::chkShowTaskbar).value() == 1);
    });
}

void PlanetPrefs::chkEnableBalloonTooltips_Click() {
    guarded(where("chkEnableBalloonTooltips_Click"), [this] {
        enableSave();
        if (filling_) return;
        const bool on = ctl(C::chkEnableBalloonTooltips).value() == 1;
        g.settings.enableBalloonTooltips = flag(on);
        // A balloon already on screen goes with the setting, not at its own time.
        if (!on) DestroyToolTip();
    });
}

void PlanetPrefs::chkIgnoreMouse_Click() {
    guarded(where("chkIgnoreMouse_Click"), [this] {
        if (!filling_) g.settings.ignoreMouse = flag(ctl(C::chkIgnoreMouse).value() != 0);
        enableSave();
    });
}

void PlanetPrefs::chkWidgetHidden_Click() {
    guarded(where("chkWidgetHidden_Click"), [this] {
        if (filling_) return enableSave();
        const bool hide = ctl(C::chkWidgetHidden).value() != 0;
        planet().setHidden(hide);
        frmTimer().revealWidgetTimer.setEnabled(hide);
        writeSetting(&Settings::widgetHidden, flag(hide));
        enableSave();
    });
}

void PlanetPrefs::chkPreventDragging_Click() {
    const Where w = where("chkPreventDragging_Click");
    guarded(w, [this] { enableSave(); });
    const bool lock = ctl(C::chkPreventDragging).value() != 0;
    const bool landscape = g.screenOrientation == "landscape";
    const PrefsControl leftBox = landscape ? C::txtLandscapeHoffset : C::txtPortraitHoffset;
    const PrefsControl topBox = landscape ? C::txtLandscapeVoffset : C::txtPortraitYoffset;
    if (filling_) return;
    guarded(w, [&] {
        planet().setLocked(lock);
        g.settings.preventDragging = flag(lock);
    });
    guarded(w, [&] {
        if (lock) {
            showWidgetPositionIn(leftBox, topBox);
        } else {
            ctl(leftBox).setText("");
            ctl(topBox).setText("");
        }
    });
}

void PlanetPrefs::cmbAspectHidden_Click() {
    guarded(where("cmbAspectHidden_Click"), [this] {
        if (filling_) return enableSave();
        const int i = ctl(C::cmbAspectHidden).listIndex();
        planet().setHidden(hiddenInOrientation(controlValueText(i), g.screenOrientation));
        enableSave();
    });
}

void PlanetPrefs::cmbScrollWheelDirection_Click() {
    guarded(where("cmbScrollWheelDirection_Click"), [this] {
        enableSave();
        if (filling_) return;
        Control& c = ctl(C::cmbScrollWheelDirection);
        planet().setZoomDirection(c.listText(c.listIndex()));
    });
}

void PlanetPrefs::cmbWidgetPosition_Click() {
    const Where w = where("cmbWidgetPosition_Click");
    guarded(w, [this] { enableSave(); });
    if (filling_) return;
    if (ctl(C::cmbWidgetPosition).listIndex() == 1)
        guarded(w, [&] {
            ctl(C::cmbWidgetLandscape).setListIndex(0);
            ctl(C::cmbWidgetPortrait).setListIndex(0);
        });
    followChoices();
}

void PlanetPrefs::cmbDebug_Click() {
    const Where w = where("cmbDebug_Click");
    guarded(w, [this] { enableSave(); });
    if (filling_) return;
    const bool on = ctl(C::cmbDebug).listIndex() != 0;
    guarded(w, [&] { ctl(C::txtDefaultEditor).setText(on ? g.settings.defaultEditor : kDefaultEditorExample); });
    followChoices();
}

void PlanetPrefs::sliGaugeSize_Change() {
    enableSave();
    if (planetWidget && !filling_) planetWidget->setZoom(ctl(C::sliGaugeSize).value() / 100.0);
}

void PlanetPrefs::sliOpacity_Change() {
    enableSave();
    if (filling_) return;
    const int v = ctl(C::sliOpacity).value();
    g.settings.opacity = controlValueText(v);
    // A hidden planet takes the new opacity when it is shown again, not now.
    if (planetWidget && !planetWidget->Hidden() && !hiddenInOrientation(g.settings.aspectHidden, g.screenOrientation)) {
        planetWidget->setOpacity(v / 100.0);
        planetWidget->Widget()->refresh();
    }
}

void PlanetPrefs::browseFor(PrefsControl box, const char* procedure) {
    const Where w = where(procedure);
    std::string chosen;
    const std::weak_ptr<const bool> open = openToken();
    guarded(w, [&] { chooseTargetFile(ctl(box).text(), chosen, hwnd()); });
    // The window may have been closed, and deleted, while the dialog was up: then nothing of it is
    // touched, and nothing is asked on its behalf.
    if (open.expired() || chosen.empty()) return;
    guarded(w, [&] { ctl(box).setText(chosen); });
    if (fFExists(chosen)) return;
    if (msgBox(hwnd(),
               "The file doesn't currently exist, do you want me to create the chosen file, "
               "   -  are you sure?",
               MB_YESNO) != IDYES)
        return;
    guarded(w, [&] {
        HANDLE h = CreateFileW(toWide(chosen).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
        if (h == INVALID_HANDLE_VALUE) throw AppError(errFileNotFound, "File not found");
        CloseHandle(h);
    });
}

void PlanetPrefs::btnOpenFile_Click() { browseFor(C::txtOpenFile, "btnOpenFile_Click"); }
void PlanetPrefs::btnDefaultEditor_Click() { browseFor(C::txtDefaultEditor, "btnDefaultEditor_Click"); }

void PlanetPrefs::btnHelp_Click() {
    guarded(where("btnHelp_Click"), [this] {
        const std::string chm = programFolder() + "\\help\\Help.chm";
        if (fFExists(chm)) shellOpen({hwnd(), "Open", chm, "", programFolder(), SW_SHOWNORMAL});
        else msgBox(hwnd(), "The help file Help.chm is missing from the help folder:\n" + chm, MB_OK);
    });
}

void PlanetPrefs::btnAboutDebugInfo_Click() {
    guarded(where("btnAboutDebugInfo_Click"),
            [this] { msgBox(hwnd(), "The debug mode is not yet enabled.", MB_OK); });
}

// ---- Save and Close ------------------------------------------------------------------------------------

void PlanetPrefs::btnSave_Click() {
    guarded(where("btnSave_Click"), [this] {
        for (const Preference& p : kPreferences) {
            if (p.control == C::form) continue;  // carried through as it is
            const Control& c = ctl(p.control);
            std::string text;
            switch (c.kind()) {
            case Kind::CheckBox:
            case Kind::Slider: text = controlValueText(c.value()); break;
            case Kind::ComboBox: text = controlValueText(c.listIndex()); break;
            default: text = c.text(); break;
            }
            g.settings.*p.field = text;
        }
        savestring(HKEY_CURRENT_USER, kRunKey, "planetWidget",
                   g.settings.startup == "1" ? "\"" + programFolder() + "\\planet.exe\"" : "");
        if (fFExists(g.settingsFile)) {
            std::vector<SettingWrite> writes;
            for (const Preference& p : kPreferences) writes.push_back(SettingWrite{p.field, g.settings.*p.field});
            commitSettings(writes);
        }
        setPrefsTooltips();
        prefsLinks().applySettings();
        SetFocus(hwnd());
        ctl(C::btnSave).setEnabled(false);
    });
}

void PlanetPrefs::btnCancel_Click() {
    guarded(where("btnCancel_Click"), [this] {
        ctl(C::btnSave).setEnabled(false);
        themeTimer.setEnabled(false);
        if (instance().get() != this) return;
        // The window goes at once for the user; the object only after the handler that called us returns.
        Form_Unload();
        hide();
        std::shared_ptr<PlanetPrefs> closing(releasePrefs());
        canvas::runSoon([closing] {});
    });
}

// ---- the rest of the program's view of the window ------------------------------------------------------

PlanetPrefs* planetPrefs() { return instance().get(); }
forms::Form* prefsWindow() { return instance().get(); }

PlanetPrefs& loadedPrefs() {
    if (!instance()) instance() = std::make_unique<PlanetPrefs>();
    return *instance();
}

bool prefsWindowVisible() { return instance() && instance()->IsVisible(); }

void loadPrefsHidden() { loadedPrefs(); }

PlanetPrefs* releasePrefs() { return instance().release(); }

void unloadPrefs() {
    if (!instance()) return;
    instance()->Form_Unload();
    instance().reset();
}

}  // namespace orvelle
