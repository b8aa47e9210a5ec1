#include "prefs/planetPrefs.h"

#include "menu/commands.h"
#include "placement/prefs_position.h"
#include "prefs/control_rules.h"
#include "panels/tooltips.h"
#include "prefs/layout_rules.h"
#include "prefs/prefs_binding.h"
#include "prefs/prefs_table.h"
#include "startup/apply.h"
#include "startup/globals.h"
#include "startup/settings.h"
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

#include <cmath>
#include <memory>

namespace orvelle {

using forms::Control;
using forms::Kind;

namespace {

Where where(const char* proc) { return {proc, ModuleKind::Form, "planetPrefs"}; }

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
    : forms::ControlForm("Orvelle Preferences", kStyle, 0), menu_(kPrefsMenuRows, kPrefsMenuRowCount) {
    build(kPrefsControls, kPrefsControlCount);
    at("sliGaugeSize").setRange(5, 220);
    at("sliGaugeSize").setValue(100);
    at("sliOpacity").setRange(20, 100);
    at("sliOpacity").setValue(100);
    // Design size: the General page's.
    setSize(prefsLayout::lockedWidth, height());
    setClientHeight(clientHeightForPage(kPrefsTabs[0].pageHeight));
    bindHandlers();
    bindPresentationHandlers();
    onClose = [this] { btnCancel_Click(); };
    onKeyDown = [this](int keyCode, int shift) { return Form_KeyDown(keyCode, shift); };
    positionTimer.onTick = [this] { writePrefsPosition(*this); };
    Form_Load();
}

PlanetPrefs::~PlanetPrefs() = default;

void PlanetPrefs::Form_Load() {
    const Batch batch(*this);  // the window is painted once, filled
    prefsResizingEnabled = false;
    prefsTabHeight = 0;
    prefsIconSize = 600;
    prefsLoaded = true;
    open_ = std::make_shared<const bool>(true);
    at("btnSave").setEnabled(false);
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
        const int tppX = forms::twipsPerPixelX(), tppY = forms::twipsPerPixelY();
        const int wantW = d.setWidth ? int(std::lround(double(d.width) / tppX)) : width() / tppX;
        const int wantH = d.setHeight ? int(std::lround(double(d.height) / tppY)) : height() / tppY;
        if (wantW != width() / tppX || wantH != height() / tppY) setSize(wantW * tppX, wantH * tppY);
    });
    if (d.scaleControls) {
        ResizeControls();
        loadHigherResImages();
    }
    resizing_ = false;
}

int PlanetPrefs::smallestResizingHeight() const {
    if (!layout_.recorded()) return 0;
    return orvelle::smallestResizingHeight(layout_.recordedHeight(), height() - scaleHeight());
}

LRESULT PlanetPrefs::handle(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_SIZE) {
        LRESULT r = forms::ControlForm::handle(msg, wp, lp);
        Form_Resize();
        return r;
    }
    if (msg == WM_SIZING && prefsResizingEnabled) {
        // The drag itself keeps the proportion, so the window never shows a shape it will not keep.
        RECT& r = *reinterpret_cast<RECT*>(lp);
        const SizingRect kept = keepProportionWhileSizing({r.left, r.top, r.right, r.bottom}, SizingEdge(wp),
                                                          forms::twipsPerPixelX(), forms::twipsPerPixelY(),
                                                          smallestResizingHeight());
        r = {kept.left, kept.top, kept.right, kept.bottom};
        return TRUE;
    }
    if (msg == WM_GETMINMAXINFO && prefsResizingEnabled) {
        // The system and the window manager learn the floor too, so no drag of theirs goes below it.
        LRESULT result = forms::ControlForm::handle(msg, wp, lp);
        if (const int smallest = smallestResizingHeight()) {
            MINMAXINFO& info = *reinterpret_cast<MINMAXINFO*>(lp);
            const int tppX = forms::twipsPerPixelX(), tppY = forms::twipsPerPixelY();
            info.ptMinTrackSize.y = (smallest + tppY - 1) / tppY;
            info.ptMinTrackSize.x = (proportionalWidthForHeight(smallest) + tppX - 1) / tppX;
        }
        return result;
    }
    return forms::ControlForm::handle(msg, wp, lp);
}

// ---- filling -------------------------------------------------------------------------------------------

void PlanetPrefs::populatePrefsComboBoxes() {
    for (size_t i = 0; i < kComboInsertCount; ++i) {
        const ComboInsert& item = kComboInserts[i];
        guarded(where("populatePrefsComboBoxes"), [&] { at(item.control).addItem(item.item, item.position); });
    }
}

void PlanetPrefs::showWidgetPositionIn(const char* leftBox, const char* topBox) {
    const canvas::Form& widget = widgetWindow();
    at(leftBox).setText(positionText(widget.left()));
    at(topBox).setText(positionText(widget.top()));
}

void PlanetPrefs::adjustPrefsControls() {
    const Where w = where("adjustPrefsControls");
    filling_ = true;
    try {
        for (size_t i = 0; i < kFillStepCount; ++i) {
            const FillStep& step = kFillSteps[i];
            const std::string& value = g.settings.*step.field;
            if (step.special == FillSpecial::prefsFont) {
                if (!value.empty()) applyStoredFont();
                continue;
            }
            if (step.special == FillSpecial::sampledPosition) {
                if (value != "1") continue;
                const bool landscape = g.screenOrientation == "landscape";
                const char* leftBox = landscape ? "txtLandscapeHoffset" : "txtPortraitHoffset";
                const char* topBox = landscape ? "txtLandscapeVoffset" : "txtPortraitYoffset";
                showWidgetPositionIn(leftBox, topBox);
                at(leftBox).setToolTipText("Last Sampled Form X Horizontal Position : " + g.settings.maximiseFormX +
                                           "px");
                at(topBox).setToolTipText("Last Sampled Form Y Vertical Position : " + g.settings.maximiseFormY +
                                          "px");
                continue;
            }
            Control& c = at(step.control);
            switch (c.kind()) {
            case Kind::CheckBox: c.setValue(checkValueFromText(value)); break;
            case Kind::ComboBox: c.setListIndex(listIndexFromText(value)); break;
            case Kind::Slider: c.setValue(sliderValueFromText(value)); break;
            default: c.setText(value); break;
            }
        }
    } catch (...) {
        // A value a control refuses stops the fill there; the controls after it keep their design state.
        int number = 0;
        std::string description;
        describeCurrentException(number, description);
        const std::weak_ptr<const bool> open = openToken();
        msgBox(hwnd(), errorMessageText(number, description, w) + " on line 0", MB_OK);
        if (open.expired()) return;
    }
    filling_ = false;
}

// ---- tab row and pages ---------------------------------------------------------------------------------

void PlanetPrefs::setframeHeights() {
    if (prefsResizingEnabled) {
        // Every page as large as the About page, so one recorded geometry serves them all.
        const Control& about = at("fraAbout");
        for (const PrefsTab& t : kPrefsTabs) {
            Control& page = at(t.page);
            if (&page != &about) page.move(page.left(), page.top(), about.width(), about.height());
        }
        SaveSizes();
        return;
    }
    for (const PrefsTab& t : kPrefsTabs) at(t.page).setHeight(t.pageHeight);
}

void PlanetPrefs::positionPrefsFramesButtons() {
    using namespace prefsLayout;
    const Control& about = at("fraAboutButton");
    const int right = tabRowRight(about.left(), about.width());
    at("fraScrollbarCover").setLeft(right - coverFromRight);
    setSize(right + widthBeyondTabs, height());
    for (const PrefsTab& t : kPrefsTabs) {
        at(t.buttonFrame).setTop(tabTop);
        Control& page = at(t.page);
        page.move(gutter, pageTop, right - gutter, page.height());
        page.setVisible(&t == &kPrefsTabs[0]);
    }
    at("fraGeneralButton").setBorderStyle(1);
    Control& cancel = at("btnCancel");
    Control& save = at("btnSave");
    const Control& window = at("fraWindow");
    const CommandRow row = commandRowLefts(window.left(), window.width(), cancel.width(), save.width());
    cancel.setLeft(row.cancelLeft);
    save.setLeft(row.saveLeft);
    at("btnHelp").setLeft(row.helpLeft);
}

void PlanetPrefs::clearBorderStyle() {
    for (const char* page : {"fraGeneral", "fraConfig", "fraFonts", "fraWindow", "fraPosition", "fraDevelopment",
                             "fraSounds", "fraAbout"})
        at(page).setVisible(false);
    for (const PrefsTab& t : kPrefsTabs) at(t.buttonFrame).setBorderStyle(0);
}

void PlanetPrefs::picButtonMouseUpEvent(const PrefsTab& tab) {
    guarded(where("picButtonMouseUpEvent"), [&] {
        at(tab.imageClicked).setVisible(false);
        at(tab.image).setVisible(true);
        Control& save = at("btnSave");
        Control& cancel = at("btnCancel");
        Control& help = at("btnHelp");
        save.setVisible(false);
        cancel.setVisible(false);
        help.setVisible(false);
        clearBorderStyle();
        writeSetting(&Settings::lastSelectedTab, tab.key);
        Control& page = at(tab.page);
        page.setVisible(true);
        at(tab.buttonFrame).setBorderStyle(1);
        const int top = commandRowTop(page.top(), page.height());
        save.setTop(top);
        cancel.setTop(top);
        help.setTop(top);
        save.setVisible(true);
        cancel.setVisible(true);
        help.setVisible(true);
        at("lblAsterix").setTop(top);
        at("chkEnableResizing").setTop(top);
        if (!prefsResizingEnabled) {
            prefsTabHeight =
                fittedWindowHeight(help.top(), help.height(), width(), scaleWidth(), height(), scaleHeight());
            setSize(width(), prefsTabHeight);
        }
        const bool about = std::string(tab.key) == "about";
        at("lblAsterix").setVisible(!about);
        at("chkEnableResizing").setVisible(about);
        // The keyboard follows the page, as in a property sheet: the control that had it was hidden
        // with the old page or with the command row, which left the window itself holding it.
        if (GetFocus() == hwnd())
            if (HWND first = GetNextDlgTabItem(hwnd(), nullptr, FALSE)) SetFocus(first);
    });
}

void PlanetPrefs::showPageAfter(int step) {
    const PrefsTab* current = nullptr;
    for (const PrefsTab& t : kPrefsTabs)
        if (at(t.page).visible()) current = &t;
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

void PlanetPrefs::setIconImages(const std::string& shade) {
    // Normal pictures first, then the pressed ones, each in the order of the picture files' stems.
    static const char* const kStemOrder[] = {"config", "general", "position", "font",
                                             "development", "sounds", "windows", "about"};
    const std::string folder = programFolder() + "\\resources\\images\\";
    for (const bool clicked : {false, true})
        for (const char* stem : kStemOrder)
            for (const PrefsTab& t : kPrefsTabs) {
                if (std::string(t.pictureStem) != stem) continue;
                const std::string path = folder + tabPictureFile(stem, shade, prefsIconSize, clicked);
                if (fFExists(path)) at(clicked ? t.imageClicked : t.image).loadPicture(path);
            }
}

void PlanetPrefs::loadPrefsAboutText() {
    guarded(where("loadPrefsAboutText"), [this] {
        const std::string version = programVersionText();
        const size_t a = version.find('.'), b = version.find('.', a == std::string::npos ? a : a + 1);
        if (a != std::string::npos && b != std::string::npos) {
            at("lblMajorVersion").setCaption(version.substr(0, a));
            at("lblMinorVersion").setCaption(version.substr(a + 1, b - a - 1));
            at("lblRevisionNum").setCaption(version.substr(b + 1));
        }
        LoadFileToTB(at("txtAboutText"), programFolder() + "\\resources\\txt\\about.txt", false);
    });
}

// ---- handlers ------------------------------------------------------------------------------------------

void PlanetPrefs::bindHandlers() {
    using H = void (PlanetPrefs::*)();
    struct Binding {
        const char* control;
        bool change;  // the Change event, else Click
        H handler;
    };
    static const Binding kBindings[] = {
        {"chkGenStartup", false, &PlanetPrefs::enableSave},
        {"chkGaugeFunctions", false, &PlanetPrefs::enableSave},
        {"chkEnableTooltips", false, &PlanetPrefs::enableSave},
        {"chkEnableSounds", false, &PlanetPrefs::enableSave},
        {"cmbWindowLevel", false, &PlanetPrefs::enableSave},
        {"cmbHidingTime", false, &PlanetPrefs::enableSave},
        {"cmbWidgetLandscape", false, &PlanetPrefs::enableSave},
        {"cmbWidgetPortrait", false, &PlanetPrefs::enableSave},
        {"sliOpacity", false, &PlanetPrefs::enableSave},
        {"txtDblClickCommand", true, &PlanetPrefs::enableSave},
        {"txtOpenFile", true, &PlanetPrefs::enableSave},
        {"txtDefaultEditor", true, &PlanetPrefs::enableSave},
        {"txtLandscapeHoffset", true, &PlanetPrefs::enableSave},
        {"txtLandscapeVoffset", true, &PlanetPrefs::enableSave},
        {"txtPortraitHoffset", true, &PlanetPrefs::enableSave},
        {"txtPortraitYoffset", true, &PlanetPrefs::enableSave},
        {"txtPrefsFont", true, &PlanetPrefs::enableSave},
        {"chkShowTaskbar", false, &PlanetPrefs::chkShowTaskbar_Click},
        {"chkEnableBalloonTooltips", false, &PlanetPrefs::chkEnableBalloonTooltips_Click},
        {"chkIgnoreMouse", false, &PlanetPrefs::chkIgnoreMouse_Click},
        {"chkWidgetHidden", false, &PlanetPrefs::chkWidgetHidden_Click},
        {"chkPreventDragging", false, &PlanetPrefs::chkPreventDragging_Click},
        {"cmbAspectHidden", false, &PlanetPrefs::cmbAspectHidden_Click},
        {"cmbScrollWheelDirection", false, &PlanetPrefs::cmbScrollWheelDirection_Click},
        {"cmbWidgetPosition", false, &PlanetPrefs::cmbWidgetPosition_Click},
        {"cmbDebug", false, &PlanetPrefs::cmbDebug_Click},
        {"sliGaugeSize", true, &PlanetPrefs::sliGaugeSize_Change},
        {"sliOpacity", true, &PlanetPrefs::sliOpacity_Change},
        {"btnOpenFile", false, &PlanetPrefs::btnOpenFile_Click},
        {"btnDefaultEditor", false, &PlanetPrefs::btnDefaultEditor_Click},
        {"btnSave", false, &PlanetPrefs::btnSave_Click},
        {"btnCancel", false, &PlanetPrefs::btnCancel_Click},
        {"btnHelp", false, &PlanetPrefs::btnHelp_Click},
        {"btnAboutDebugInfo", false, &PlanetPrefs::btnAboutDebugInfo_Click},
    };
    for (const Binding& b : kBindings) {
        Control& c = at(b.control);
        (b.change ? c.onChange : c.onClick) = [this, h = b.handler] { (this->*h)(); };
    }
    at("btnDonate").onClick = [] { mnuCoffee_ClickEvent(); };
    at("btnFacebook").onClick = [] { mnuFacebook_Click(); };
    at("btnUpdate").onClick = [] { mnuLatest_Click(); };
    // A tab shows its pressed picture while the button is down and switches the page at release.
    for (const PrefsTab& t : kPrefsTabs) {
        at(t.image).onMouseDown = [this, &t](int, int, float, float) {
            at(t.image).setVisible(false);
            at(t.imageClicked).setVisible(true);
        };
        at(t.image).onMouseUp = [this, &t](int, int, float, float) { picButtonMouseUpEvent(t); };
    }
}

void PlanetPrefs::enableSave() { at("btnSave").setEnabled(true); }

void PlanetPrefs::chkShowTaskbar_Click() {
    guarded(where("chkShowTaskbar_Click"), [this] {
        enableSave();
        g.settings.showTaskbar = flag(at("chkShowTaskbar").value() == 1);
    });
}

void PlanetPrefs::chkEnableBalloonTooltips_Click() {
    guarded(where("chkEnableBalloonTooltips_Click"), [this] {
        enableSave();
        g.settings.enableBalloonTooltips = flag(at("chkEnableBalloonTooltips").value() == 1);
    });
}

void PlanetPrefs::chkIgnoreMouse_Click() {
    guarded(where("chkIgnoreMouse_Click"), [this] {
        g.settings.ignoreMouse = flag(at("chkIgnoreMouse").value() != 0);
        enableSave();
    });
}

void PlanetPrefs::chkWidgetHidden_Click() {
    guarded(where("chkWidgetHidden_Click"), [this] {
        const bool hide = at("chkWidgetHidden").value() != 0;
        planet().setHidden(hide);
        frmTimer().revealWidgetTimer.setEnabled(hide);
        writeSetting(&Settings::widgetHidden, flag(hide));
        enableSave();
    });
}

void PlanetPrefs::chkPreventDragging_Click() {
    const Where w = where("chkPreventDragging_Click");
    guarded(w, [this] { enableSave(); });
    const bool lock = at("chkPreventDragging").value() != 0;
    const bool landscape = g.screenOrientation == "landscape";
    const char* leftBox = landscape ? "txtLandscapeHoffset" : "txtPortraitHoffset";
    const char* topBox = landscape ? "txtLandscapeVoffset" : "txtPortraitYoffset";
    guarded(w, [&] {
        planet().setLocked(lock);
        g.settings.preventDragging = flag(lock);
    });
    // While the window is being filled the boxes keep the stored offsets they were just given.
    if (filling_) return;
    guarded(w, [&] {
        if (lock) {
            showWidgetPositionIn(leftBox, topBox);
        } else {
            at(leftBox).setText("");
            at(topBox).setText("");
        }
    });
}

void PlanetPrefs::cmbAspectHidden_Click() {
    guarded(where("cmbAspectHidden_Click"), [this] {
        const int i = at("cmbAspectHidden").listIndex();
        planet().setHidden((i == 1 && g.screenOrientation == "portrait") ||
                           (i == 2 && g.screenOrientation == "landscape"));
        enableSave();
    });
}

void PlanetPrefs::cmbScrollWheelDirection_Click() {
    guarded(where("cmbScrollWheelDirection_Click"), [this] {
        enableSave();
        Control& c = at("cmbScrollWheelDirection");
        planet().setZoomDirection(c.listText(c.listIndex()));
    });
}

void PlanetPrefs::cmbWidgetPosition_Click() {
    const Where w = where("cmbWidgetPosition_Click");
    guarded(w, [this] { enableSave(); });
    const bool byPercent = at("cmbWidgetPosition").listIndex() == 1;
    guarded(w, [&] {
        if (byPercent) {
            at("cmbWidgetLandscape").setListIndex(0);
            at("cmbWidgetPortrait").setListIndex(0);
        }
    });
    for (const char* name : {"cmbWidgetLandscape", "cmbWidgetPortrait", "txtLandscapeHoffset", "txtLandscapeVoffset",
                             "txtPortraitHoffset", "txtPortraitYoffset"})
        guarded(w, [&] { at(name).setEnabled(!byPercent); });
}

void PlanetPrefs::cmbDebug_Click() {
    const Where w = where("cmbDebug_Click");
    guarded(w, [this] { enableSave(); });
    const bool on = at("cmbDebug").listIndex() != 0;
    guarded(w, [&] { at("txtDefaultEditor").setText(on ? g.settings.defaultEditor : kDefaultEditorExample); });
    for (Control* c : {&at("txtDefaultEditor"), &at("lblDebug", 6), &at("btnDefaultEditor"), &at("lblDebug", 9)})
        guarded(w, [&] { c->setEnabled(on); });
}

void PlanetPrefs::sliGaugeSize_Change() {
    enableSave();
    if (planetWidget) planetWidget->setZoom(at("sliGaugeSize").value() / 100.0);
}

void PlanetPrefs::sliOpacity_Change() {
    enableSave();
    const int v = at("sliOpacity").value();
    g.settings.opacity = controlValueText(v);
    if (planetWidget) {
        planetWidget->setOpacity(v / 100.0);
        planetWidget->Widget()->refresh();
    }
}

void PlanetPrefs::browseFor(const char* box, const char* procedure) {
    const Where w = where(procedure);
    std::string chosen;
    const std::weak_ptr<const bool> open = openToken();
    guarded(w, [&] { chooseTargetFile(at(box).text(), chosen, hwnd()); });
    // The window may have been closed, and deleted, while the dialog was up: then nothing of it is
    // touched, and nothing is asked on its behalf.
    if (open.expired() || chosen.empty()) return;
    guarded(w, [&] { at(box).setText(chosen); });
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

void PlanetPrefs::btnOpenFile_Click() { browseFor("txtOpenFile", "btnOpenFile_Click"); }
void PlanetPrefs::btnDefaultEditor_Click() { browseFor("txtDefaultEditor", "btnDefaultEditor_Click"); }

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
        for (size_t i = 0; i < kSaveCopyCount; ++i) {
            const Control& c = at(kSaveCopies[i].control);
            std::string text;
            switch (c.kind()) {
            case Kind::CheckBox:
            case Kind::Slider: text = controlValueText(c.value()); break;
            case Kind::ComboBox: text = controlValueText(c.listIndex()); break;
            default: text = c.text(); break;
            }
            g.settings.*kSaveCopies[i].field = text;
        }
        savestring(HKEY_CURRENT_USER, kRunKey, "planetWidget",
                   g.settings.startup == "1" ? "\"" + programFolder() + "\\planet.exe\"" : "");
        if (fFExists(g.settingsFile))
            for (size_t i = 0; i < kSavedKeyCount; ++i)
                sPutINISetting(g.section, settingKey(kSavedKeys[i]).name, g.settings.*kSavedKeys[i],
                               g.settingsFile);
        setPrefsTooltips();
        adjustMainControls();
        SetFocus(hwnd());
        at("btnSave").setEnabled(false);
    });
}

void PlanetPrefs::btnCancel_Click() {
    guarded(where("btnCancel_Click"), [this] {
        at("btnSave").setEnabled(false);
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
