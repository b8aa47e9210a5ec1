#include "prefs/planetPrefs.h"

#include "placement/prefs_position.h"
#include "placement/placement_rules.h"
#include "prefs/control_rules.h"
#include "prefs/font_rules.h"
#include "prefs/prefs_fonts.h"
#include "panels/offered_pages.h"
#include "panels/helpForm.h"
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
#include "util/kernel_handles.h"
#include "util/shell.h"
#include "util/step_clock.h"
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

namespace {

constexpr ModuleOf where{ModuleKind::Form, "planetPrefs"};

std::unique_ptr<PlanetPrefs>& instance() {
    static std::unique_ptr<PlanetPrefs> form;
    return form;
}

const char kRunKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
const DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

std::string flag(bool on) { return on ? "1" : "0"; }

// The window's text font as the settings choose it. A stored font that cannot be read is reported when
// the window is filled.
forms::FontSpec chosenTextFont() {
    forms::FontSpec font;
    StoredFont stored;
    if (!g.settings.prefsFont.empty() && readStoredFont(g.settings, stored) == 0) font = withStoredFont(font, stored);
    return font;
}

bool sameFont(const forms::FontSpec& a, const forms::FontSpec& b) {
    return a.face == b.face && a.size == b.size && a.bold == b.bold && a.italic == b.italic;
}

}  // namespace

// ---- the window's life ---------------------------------------------------------------------------------

PlanetPrefs::PlanetPrefs()
    : forms::ControlForm("Orvelle Preferences", kStyle, 0), menu_(kPrefsMenuItems) {
    setModule(where);
    // Made in the chosen font: giving every control its font again once made costs a round of messages.
    setTextFont(chosenTextFont());
    build(kPrefsControls, kPrefsControlCount);
    stepclock::mark("window and controls created");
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
    describeForScreenReaders();
    onClose = [this] { btnCancel_Click(); };
    onKeyDown = [this](int keyCode, int shift) { return Form_KeyDown(keyCode, shift); };
    setSettingWatcher([](SettingField field) {
        if (PlanetPrefs* shown = planetPrefs()) shown->showSetting(field);
    });
    positionTimer_.onTick = [this] { positionTimer_Timer(); };
    stepclock::mark("handlers bound, named for screen readers");
    Form_Load();
}

PlanetPrefs::~PlanetPrefs() = default;

void PlanetPrefs::Form_Load() {
    const Batch batch(*this);  // the window is painted once, filled
    prefsResizingEnabled_ = false;
    prefsTabHeight_ = 0;
    prefsIconSize_ = shownTabPictureSize();
    beginLoad();
    populatePrefsComboBoxes();
    stepclock::mark("lists filled");
    adjustPrefsControls();
    stepclock::mark("filled with the settings");
    adjustPrefsTheme();
    stepclock::mark("theme and tab pictures");
    // The version is in the About page's labels before they are measured.
    loadPrefsAboutText();
    stepclock::mark("about text");
    // The pages are as tall as their contents in the font the settings chose.
    setframeHeights();
    stepclock::mark("laid out in its font");
    positionPrefsFramesButtons();
    endLoad();
}

// What a load sets afresh in a window kept since a Close: the settings, the theme, the about text, the
// page, the place. Its controls, lists and layout stay as the load left them: it was made in the font
// the settings choose (see loadedPrefs).
void PlanetPrefs::loadAgain() {
    const Batch batch(*this);
    beginLoad();
    adjustPrefsControls();
    // Save is offered as after the first load, whose fill brings its lists from no choice to the
    // stored one.
    enableSave();
    stepclock::mark("filled with the settings");
    adjustPrefsTheme();
    stepclock::mark("theme and tab pictures");
    loadPrefsAboutText();
    endLoad();
}

// Every load's first steps: loaded, nothing to save yet, its place and its tooltips.
void PlanetPrefs::beginLoad() {
    prefsLoaded_ = true;
    open_ = std::make_shared<const bool>(true);
    ctl(C::btnSave).setEnabled(false);
    readPrefsPosition(*this);
    setPrefsTooltips();
    stepclock::mark("tooltips");
}

// And its last: the page last shown, and the timer that keeps the window's place while it is on screen
// (a hidden window does not move: ticking then would only wake the idle program).
void PlanetPrefs::endLoad() {
    showLastTab();
    positionTimer_.setEnabled(visible());
    stepclock::mark("page shown");
}

void PlanetPrefs::Form_Unload() {
    prefsLoaded_ = false;
    open_.reset();
    positionTimer_.setEnabled(false);
    themeTimer_.setEnabled(false);
    writePrefsPosition(*this);
    DestroyToolTip();
}

void PlanetPrefs::positionTimer_Timer() { writePrefsPosition(*this); }

bool PlanetPrefs::IsVisible() const {
    if (!prefsLoaded_) return false;
    return windowState() == 0 && visible();
}

void PlanetPrefs::Form_Resize() { keepShapeOfMode(); }

LRESULT PlanetPrefs::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_SIZE: {
        const LRESULT r = forms::ControlForm::handle(msg, wp, lp);
        Form_Resize();
        return r;
    }
    case WM_VSCROLL:
    case WM_HSCROLL: {
        // The window's own bars; a slider's reports come with its window and go to the controls.
        const int bar = msg == WM_HSCROLL ? SB_HORZ : SB_VERT;
        if (lp != 0 || scroll_[bar].extent <= 0) break;
        scrollByBar(bar, LOWORD(wp));
        return 0;
    }
    case WM_MOUSEWHEEL: {
        const int bar = scroll_[SB_VERT].extent > 0 ? SB_VERT : SB_HORZ;
        if (scroll_[bar].extent <= 0) break;
        scrollTo(bar, scroll_[bar].by - short(HIWORD(wp)) * win::scaledPixelsAt(60, dpi()) / WHEEL_DELTA);
        return 0;
    }
    case WM_SHOWWINDOW:
        // Shown and hidden by anyone (an opening, Close, the owner minimised): the place's timer follows.
        if (prefsLoaded_) positionTimer_.setEnabled(wp != 0);
        break;
    case WM_SIZING:
        if (!prefsResizingEnabled_) break;
        keepProportionWhileDragged(*reinterpret_cast<RECT*>(lp), wp);
        return TRUE;
    }
    return forms::ControlForm::handle(msg, wp, lp);
}

// ---- the settings shown: filling, edits before Save, Save and Close -----------------------------------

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
    switch (c.holds()) {
    case forms::Holds::check: c.setValue(checkValueFromText(value)); break;
    case forms::Holds::list: c.setListIndex(listIndexFromText(value)); break;
    case forms::Holds::position: c.setValue(sliderValueFromText(value)); break;
    default: c.setText(value); break;
    }
}

// What a control shows, as its setting stores it.
std::string settingTextOf(const Control& c) {
    switch (c.holds()) {
    case forms::Holds::check:
    case forms::Holds::position: return controlValueText(c.value());
    case forms::Holds::list: return controlValueText(c.listIndex());
    default: return c.text();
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

void PlanetPrefs::fillStep(const Preference& p, std::string& report) {
    const std::string& value = g.settings.*p.field;
    Control& c = ctl(p.control);
    const std::string before = settingTextOf(c);
    try {
        putSettingInto(c, value);
    } catch (...) {
        // Only this key falls back: the control shows the key's default, and a Save writes that.
        const char* fallback = settingKey(p.field).defaultValue;
        const std::string shown = fallback ? fallback : "";
        noteRefusal(settingKey(p.field).name, value, "it shows the default " + shown, report);
        try {
            putSettingInto(c, shown);
        } catch (...) {
        }
    }
    // A fill that changes what a control shows offers Save, as the window always has (the lists alone
    // go from no choice to the stored one at the first fill): the value shown may not be the one stored.
    if (settingTextOf(c) != before) enableSave();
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
    // The controls only show the settings: the model and the widget already hold them, and a value set
    // by the program runs no handler (a fill must not undo a hide, a lock or a fade).
    std::string report;
    for (const Preference& p : kPreferences)
        if (p.control != C::form) fillStep(p, report);
    fillFontAndSampledPosition(report);
    followChoices();
    if (!report.empty()) msgBox(hwnd(), report, MB_OK);
}

void PlanetPrefs::showSetting(SettingField field) {
    const Preference* p = preferenceOf(field);
    if (!p || p->control == C::form) return;
    std::string report;
    fillStep(*p, report);
    followChoices();
    if (!report.empty()) msgBox(hwnd(), report, MB_OK);
}

void PlanetPrefs::changeSettings(const std::vector<SettingWrite>& writes, When soonest) {
    std::vector<SettingWrite> now;
    for (const SettingWrite& w : writes) {
        g.settings.*w.field = w.value.value_or("");
        const Preference* p = preferenceOf(w.field);
        if (soonest == When::now && p && p->when == When::now) now.push_back(w);
    }
    if (!now.empty()) commitSettings(now);
}

void PlanetPrefs::changeSetting(SettingField field, const std::string& value) { changeSettings({{field, value}}); }

void PlanetPrefs::btnSave_Click() {
    guarded(where("btnSave_Click"), [this] {
        copyControlsIntoSettings();
        writeSavedSettings();
        // What the settings decide on the window and the widget follows them.
        setPrefsTooltips();
        prefsLinks().applySettings();
        SetFocus(hwnd());
        ctl(C::btnSave).setEnabled(false);
    });
}

void PlanetPrefs::copyControlsIntoSettings() {
    for (const Preference& p : kPreferences)
        if (p.control != C::form) g.settings.*p.field = settingTextOf(ctl(p.control));  // else carried through
}

void PlanetPrefs::writeSavedSettings() {
    savestring(HKEY_CURRENT_USER, kRunKey, "planetWidget",
               g.settings.startup == "1" ? "\"" + programFolder() + "\\planet.exe\"" : "");
    // Save makes no settings file where there is none.
    if (!fFExists(g.settingsFile)) return;
    std::vector<SettingWrite> writes;
    for (const Preference& p : kPreferences) writes.push_back(SettingWrite{p.field, g.settings.*p.field});
    commitSettings(writes);
}

void PlanetPrefs::btnCancel_Click() { guarded(where("btnCancel_Click"), [this] { closeWindow(); }); }

void PlanetPrefs::closeWindow() {
    ctl(C::btnSave).setEnabled(false);
    themeTimer_.setEnabled(false);
    if (instance().get() != this) return;
    // The window goes at once for the user; the object, where it is not kept, only after the handler
    // that called us returns.
    const bool kept = keptWhenClosed();
    Form_Unload();
    hide();
    closedTheme_ = g.settings.skinTheme;
    if (kept) return;
    std::shared_ptr<PlanetPrefs> closing(releasePrefs());
    canvas::runSoon([closing] {});
}

// Kept: a window in its normal state at its made size. A corner-sized one goes (the next opening is
// at the design size), and so does one under a dialog of its own, which goes with it.
bool PlanetPrefs::keptWhenClosed() const {
    return !prefsResizingEnabled_ && windowState() == 0 && IsWindowEnabled(hwnd());
}

// What a load does not set afresh: the layout in its font, and the shade its theme left (a window made
// in automatic mode keeps the system's colours until the theme's first tick).
bool PlanetPrefs::fitsSettings() const {
    return sameFont(textFont(), chosenTextFont()) && closedTheme_ == g.settings.skinTheme;
}

// ---- pages and tabs ------------------------------------------------------------------------------------

void PlanetPrefs::setframeHeights() {
    // Laid out in the window's font; while corner resizing, every page as tall as the tallest, so one
    // recorded geometry serves them all.
    layOut();
    if (!prefsResizingEnabled_) return;
    // The window holds the tallest page before its geometry is recorded: every page fits at every size.
    placeCommandRowBelow(ctl(C::fraAbout));
    const Control& help = ctl(C::btnHelp);
    const int wanted = std::min(
        fittedWindowHeight(help.top(), commandRowBottom() - help.top(), width(), scaleWidth(), height(), scaleHeight(),
                           belowButtons_),
        int(workAreaTwips().bottom));
    if (wanted > height()) {
        resizing_ = true;
        setSize(width(), wanted);
        resizing_ = false;
    }
    recordLayout();
    scrollWhereLarger();
}

SIZE PlanetPrefs::contentTwips() const {
    return {lockedWidth_ - (width() - scaleWidth()), commandRowBottom() + belowButtons_};
}

int PlanetPrefs::commandRowBottom() const {
    int bottom = 0;
    for (const PrefsControl c : kCommandRow)
        bottom = std::max(bottom, ctl(c).top() + ctl(c).height());
    return bottom;
}

void PlanetPrefs::scrollWhereLarger() {
    const SIZE content = contentTwips();
    const int contentWidth = twipsToPixels(content.cx), contentHeight = twipsToPixels(content.cy);
    RECT client = {};
    GetClientRect(hwnd(), &client);
    // Each bar takes room from the other axis: both are asked again once the other is known.
    setScrollExtent(SB_HORZ, contentWidth > client.right ? contentWidth : 0);
    GetClientRect(hwnd(), &client);
    setScrollExtent(SB_VERT, contentHeight > client.bottom ? contentHeight : 0);
    GetClientRect(hwnd(), &client);
    setScrollExtent(SB_HORZ, contentWidth > client.right ? contentWidth : 0);
}

// The table placed the tab row, the pages and the command row, all measured from the tab row's end.
void PlanetPrefs::positionPrefsFramesButtons() {
    setSize(fixedWidth(), height());
    for (const PrefsTab& t : kPrefsTabs) ctl(t.page).setVisible(&t == &kPrefsTabs[0]);
    ctl(C::fraGeneralButton).setBorderStyle(1);
}

void PlanetPrefs::showLastTab() {
    for (const PrefsTab& t : kPrefsTabs)
        if (g.settings.lastSelectedTab == t.key) picButtonMouseUpEvent(t);
}

void PlanetPrefs::picButtonMouseUpEvent(const PrefsTab& tab) {
    guarded(where("picButtonMouseUpEvent"), [&] { showPage(tab); });
}

void PlanetPrefs::showPage(const PrefsTab& tab) {
    // Back to the origin, so the command row is placed where the page is; the bars themselves stay,
    // as taking them away and back would lay a corner-sized window out twice more for nothing.
    for (const int bar : {SB_HORZ, SB_VERT}) scrollTo(bar, 0);
    showPressedTab(tab, false);
    setCommandRowVisible(false);  // moved while hidden
    hidePagesAndTabMarks();
    rememberPage(tab);
    Control& page = ctl(tab.page);
    page.setVisible(true);
    ctl(tab.buttonFrame).setBorderStyle(1);
    placeCommandRowBelow(page);
    setCommandRowVisible(true);
    if (prefsResizingEnabled_) scrollWhereLarger();
    else fitWindowToPage();
    showPageNote(std::string(tab.key) == "about");
    focusPage();
    if (tabRow_) tabRow_->shownChanged();
}

void PlanetPrefs::showPressedTab(const PrefsTab& tab, bool pressed) {
    ctl(pressed ? tab.image : tab.imageClicked).setVisible(false);
    ctl(pressed ? tab.imageClicked : tab.image).setVisible(true);
}

void PlanetPrefs::hidePagesAndTabMarks() {
    for (const PrefsTab& t : kPrefsTabs) {
        ctl(t.page).setVisible(false);
        ctl(t.buttonFrame).setBorderStyle(0);
    }
}

void PlanetPrefs::rememberPage(const PrefsTab& tab) { changeSetting(&Settings::lastSelectedTab, tab.key); }

void PlanetPrefs::setCommandRowVisible(bool visible) {
    for (const PrefsControl c : {C::btnSave, C::btnCancel, C::btnHelp}) ctl(c).setVisible(visible);
}

void PlanetPrefs::placeCommandRowBelow(const Control& page) {
    const int top = page.top() + page.height() + pageToButtons_;
    for (const PrefsControl c : kCommandRow)
        ctl(c).setTop(top);
}

void PlanetPrefs::showPageNote(bool aboutPage) {
    // The About page offers corner resizing where the others explain their asterisks.
    ctl(C::lblAsterix).setVisible(!aboutPage);
    ctl(C::chkEnableResizing).setVisible(aboutPage);
}

void PlanetPrefs::fitWindowToPage() {
    const Control& help = ctl(C::btnHelp);
    prefsTabHeight_ = fittedWindowHeight(help.top(), commandRowBottom() - help.top(), width(), scaleWidth(), height(),
                                         scaleHeight(), belowButtons_);
    // A window larger than the work area (the About page at 150 percent on a 1080-line screen, any page
    // in a large font) gets the work area and scroll bars, so its command buttons stay in reach.
    const RECT room = workAreaTwips();
    const int frameWidth = width() - scaleWidth(), frameHeight = height() - scaleHeight();
    const bool wide = lockedWidth_ > room.right;
    if (wide) prefsTabHeight_ += pixelsToTwips(GetSystemMetrics(SM_CYHSCROLL));  // the bar takes its own line
    const bool tall = prefsTabHeight_ > room.bottom;
    const int contentWidth = lockedWidth_ - frameWidth, contentHeight = prefsTabHeight_ - frameHeight;
    stopScrolling();
    prefsTabHeight_ = std::min(prefsTabHeight_, int(room.bottom));
    setSize(fixedWidth(), prefsTabHeight_);
    // Given once the window has its size, for the client area it got.
    setScrollExtent(SB_HORZ, wide ? twipsToPixels(contentWidth) : 0);
    setScrollExtent(SB_VERT, tall ? twipsToPixels(contentHeight) : 0);
    setScrollExtent(SB_HORZ, scroll_[SB_HORZ].extent);
}

int PlanetPrefs::fixedWidth() { return std::min(lockedWidth_, int(workAreaTwips().right)); }

void PlanetPrefs::focusPage() {
    // The control that had the keyboard was hidden with the old page or with the command row, which
    // left the window itself holding it.
    if (GetFocus() == hwnd())
        if (HWND first = firstFocus()) SetFocus(first);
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

void PlanetPrefs::dpiChanged(int was, const RECT& suggested) {
    forms::ControlForm::dpiChanged(was, suggested);
    relayoutForDpi();
}

// The toolkit has put every control's twips at the new DPI; what the window measures in pixels is
// chosen again: the tab pictures, which come in sets by the pixels they are shown at, and the shown
// page's height and scroll bar, which the frame and the work area of the new monitor decide.
void PlanetPrefs::relayoutForDpi() { relayout(); }

int PlanetPrefs::shownTabPictureSize() {
    return tabPictureSizeForPixels(twipsToPixels(ctl(kPrefsTabs[0].image).width()));
}

void PlanetPrefs::setIconImages(const std::string& shade) {
    const std::string folder = programFolder() + kTabPictureFolder;
    for (const bool clicked : {false, true})
        for (const PrefsTab& t : kPrefsTabs) {
            const std::string path = folder + tabPictureFile(t.pictureStem, shade, prefsIconSize_, clicked);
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

RECT PlanetPrefs::workAreaTwips() {
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromWindow(hwnd(), MONITOR_DEFAULTTOPRIMARY), &info)) return {0, 0, INT_MAX, INT_MAX};
    return {0, 0, pixelsToTwips(info.rcWork.right - info.rcWork.left), pixelsToTwips(info.rcWork.bottom - info.rcWork.top)};
}

void PlanetPrefs::scrollTo(int bar, int pixels) {
    RECT client = {};
    GetClientRect(hwnd(), &client);
    ScrollAxis& axis = scroll_[bar];
    const int most = std::max(0, axis.extent - int(bar == SB_HORZ ? client.right : client.bottom));
    pixels = std::max(0, std::min(pixels, most));
    const int by = axis.by - pixels;
    if (by != 0)
        ScrollWindowEx(hwnd(), bar == SB_HORZ ? by : 0, bar == SB_VERT ? by : 0, nullptr, nullptr, nullptr, nullptr,
                       SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    axis.by = pixels;
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS;
    si.nPos = axis.by;
    SetScrollInfo(hwnd(), bar, &si, TRUE);
}

void PlanetPrefs::scrollByBar(int bar, int code) {
    RECT client = {};
    GetClientRect(hwnd(), &client);
    const int line = win::scaledPixelsAt(20, dpi());
    const int page = std::max(line, int(bar == SB_HORZ ? client.right : client.bottom) - line);
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_TRACKPOS;
    GetScrollInfo(hwnd(), bar, &si);
    const int by = scroll_[bar].by;
    switch (code) {
    case SB_LINEUP: scrollTo(bar, by - line); break;
    case SB_LINEDOWN: scrollTo(bar, by + line); break;
    case SB_PAGEUP: scrollTo(bar, by - page); break;
    case SB_PAGEDOWN: scrollTo(bar, by + page); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: scrollTo(bar, si.nTrackPos); break;
    case SB_TOP: scrollTo(bar, 0); break;
    case SB_BOTTOM: scrollTo(bar, scroll_[bar].extent); break;
    }
}

// Controls are placed from their own twips, as if nothing were scrolled: every change of layout starts
// from the top left, and a scroll bar is offered only while the contents are larger than the window.
void PlanetPrefs::setScrollExtent(int bar, int contentPixels) {
    scrollTo(bar, 0);
    scroll_[bar].extent = contentPixels;
    RECT client = {};
    GetClientRect(hwnd(), &client);
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMax = contentPixels > 0 ? contentPixels - 1 : 0;
    si.nPage = contentPixels > 0 ? UINT(bar == SB_HORZ ? client.right : client.bottom) : 0;
    SetScrollInfo(hwnd(), bar, &si, TRUE);
    ShowScrollBar(hwnd(), bar, contentPixels > 0);
}

void PlanetPrefs::stopScrolling() {
    for (const int bar : {SB_HORZ, SB_VERT}) setScrollExtent(bar, 0);
}

// ---- binding -------------------------------------------------------------------------------------------

void PlanetPrefs::bindHandlers() {
    using H = void (PlanetPrefs::*)();
    // Each preference's live effect, from its row.
    static constexpr H kLiveEffects[] = {
#define PREFERENCE_LIVE(key, control, items, low, high, live, when, tooltip) &PlanetPrefs::live,
        PREFERENCES(PREFERENCE_LIVE)
#undef PREFERENCE_LIVE
    };
    for (size_t i = 0; i < kPreferenceCount; ++i) {
        const Preference& p = kPreferences[i];
        if (p.control == C::form) continue;
        Control& c = ctl(p.control);
        c.valueEvent() = [this, h = kLiveEffects[i]] { (this->*h)(); };
        // A slider's release is an edit too.
        if (c.holds() == forms::Holds::position) c.onClick = [this] { enableSave(); };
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
        ctl(t.image).onMouseDown = [this, &t](int, int, float, float) { showPressedTab(t, true); };
        ctl(t.image).onMouseUp = [this, &t](int, int, float, float) { picButtonMouseUpEvent(t); };
    }
}

// ---- the controls that act at once --------------------------------------------------------------------

void PlanetPrefs::enableSave() { ctl(C::btnSave).setEnabled(true); }

void PlanetPrefs::chkShowTaskbar_Click() {
    guarded(where("chkShowTaskbar_Click"), [this] {
        enableSave();
        changeSetting(&Settings::showTaskbar, flag(ctl(C::chkShowTaskbar).value() == 1));
    });
}

void PlanetPrefs::chkEnableBalloonTooltips_Click() {
    guarded(where("chkEnableBalloonTooltips_Click"), [this] {
        enableSave();
        const bool on = ctl(C::chkEnableBalloonTooltips).value() == 1;
        changeSetting(&Settings::enableBalloonTooltips, flag(on));
        // A balloon already on screen goes with the setting, not at its own time.
        if (!on) DestroyToolTip();
    });
}

void PlanetPrefs::chkIgnoreMouse_Click() {
    guarded(where("chkIgnoreMouse_Click"), [this] {
        changeSetting(&Settings::ignoreMouse, flag(ctl(C::chkIgnoreMouse).value() != 0));
        enableSave();
    });
}

void PlanetPrefs::chkWidgetHidden_Click() {
    guarded(where("chkWidgetHidden_Click"), [this] {
        const bool hide = ctl(C::chkWidgetHidden).value() != 0;
        planet().setHidden(hide);
        frmTimer().revealWidgetTimer.setEnabled(hide);
        changeSetting(&Settings::widgetHidden, flag(hide));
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
    guarded(w, [&] {
        planet().setLocked(lock);
        changeSetting(&Settings::preventDragging, flag(lock));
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
        const int i = ctl(C::cmbAspectHidden).listIndex();
        planet().setHidden(hiddenInOrientation(controlValueText(i), g.screenOrientation));
        enableSave();
    });
}

void PlanetPrefs::cmbScrollWheelDirection_Click() {
    guarded(where("cmbScrollWheelDirection_Click"), [this] {
        enableSave();
        Control& c = ctl(C::cmbScrollWheelDirection);
        planet().setZoomDirection(c.listText(c.listIndex()));
    });
}

void PlanetPrefs::cmbWidgetPosition_Click() {
    const Where w = where("cmbWidgetPosition_Click");
    guarded(w, [this] { enableSave(); });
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
    const bool on = ctl(C::cmbDebug).listIndex() != 0;
    guarded(w, [&] { ctl(C::txtDefaultEditor).setText(on ? g.settings.defaultEditor : kDefaultEditorExample); });
    followChoices();
}

void PlanetPrefs::sliGaugeSize_Change() {
    enableSave();
    if (planetWidget) planetWidget->setZoom(ctl(C::sliGaugeSize).value() / 100.0);
}

void PlanetPrefs::sliOpacity_Change() {
    enableSave();
    const int v = ctl(C::sliOpacity).value();
    changeSetting(&Settings::opacity, controlValueText(v));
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
    guarded(w, [&] {
        ctl(box).setText(chosen);
        enableSave();  // the user's choice is an edit, though the program typed it
    });
    if (fFExists(chosen)) return;
    if (msgBox(hwnd(),
               "The file doesn't currently exist, do you want me to create the chosen file, "
               "   -  are you sure?",
               MB_YESNO) != IDYES)
        return;
    guarded(w, [&] {
        const KernelHandle created(CreateFileW(toWide(chosen).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!created) throw AppError(errFileNotFound, "File not found");
    });
}

void PlanetPrefs::btnOpenFile_Click() { browseFor(C::txtOpenFile, "btnOpenFile_Click"); }
void PlanetPrefs::btnDefaultEditor_Click() { browseFor(C::txtDefaultEditor, "btnDefaultEditor_Click"); }

void PlanetPrefs::btnHelp_Click() {
    guarded(where("btnHelp_Click"), [this] { openHelpFile(hwnd()); });
}

void PlanetPrefs::btnAboutDebugInfo_Click() {
    guarded(where("btnAboutDebugInfo_Click"),
            [this] { msgBox(hwnd(), "The debug mode is not yet enabled.", MB_OK); });
}

// ---- the rest of the program's view of the window ------------------------------------------------------

PlanetPrefs* planetPrefs() { return instance().get(); }
forms::Form* prefsWindow() { return instance().get(); }

PlanetPrefs& loadedPrefs() {
    // A window kept since a Close is loaded again, unless the settings that shaped it have changed since:
    // then a new one is made from them.
    if (instance() && !instance()->loaded()) {
        if (instance()->fitsSettings()) instance()->loadAgain();
        else instance().reset();
    }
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
