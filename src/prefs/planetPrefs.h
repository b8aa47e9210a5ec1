#pragma once
// The preferences window: a view of the settings. Eight pages of controls built from a table, filled
// from the settings in memory, copied back and written at Save, and the controls that act on the widget
// at once. The system's handlers are its entry points, each handing its work to the helpers below it,
// which are grouped by what they look after: the settings shown, the pages and tabs, the theme, corner
// resizing and the font.
#include "canvas/canvas.h"
#include "forms/controls.h"
#include "forms/menu.h"
#include "prefs/prefs_binding.h"
#include "prefs/prefs_menu.h"
#include "prefs/resize_rules.h"
#include "settings/settings_keys.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orvelle {

struct PrefsTab;
struct StoredFont;
struct ThemeShade;
struct ThemeStep;

class PlanetPrefs : public forms::ControlForm {
public:
    PlanetPrefs();  // builds the window and runs its load, hidden
    ~PlanetPrefs() override;

    // A control of the window, by the identifier its table row gives it.
    forms::Control& ctl(PrefsControl c) const { return *controls()[size_t(c)]; }

    // What the rest of the program reads of the window.
    bool IsVisible() const;
    bool loaded() const { return prefsLoaded_; }
    // Whether a window kept since a Close fits the settings as they are, to be loaded again.
    bool fitsSettings() const;
    // Expires when the window is closed or deleted. A handler that waits in a dialog or a menu keeps a
    // copy across the wait and asks it before it touches the window again: the window can be unloaded
    // from elsewhere meanwhile (the widget's Reload or Quit stay usable while a dialog is up).
    std::weak_ptr<const bool> openToken() const { return open_; }
    bool prefsResizingEnabled() const { return prefsResizingEnabled_; }
    // The outer height that fits the page shown (0 before a page is fitted, or while corner resizing).
    int prefsTabHeight() const { return prefsTabHeight_; }
    // The size tag of the tab pictures loaded.
    int prefsIconSize() const { return prefsIconSize_; }
    const canvas::Timer& themeTimer() const { return themeTimer_; }
    const ProportionalLayout& prefsControlPositions() const { return layout_; }
    forms::MenuOf<PrefsMenuItem>& prefsMnuPopmenu() { return menu_; }

    // ---- entry points ----
    // The window's life. A window closed as it was made is kept, hidden, and loaded again from its
    // settings when it opens: making its controls is most of an opening's time.
    void Form_Load();
    void Form_Unload();
    void loadAgain();
    void positionTimer_Timer();
    // The settings shown: all of them (at load and whenever the window comes back on screen), or one
    // that changed elsewhere (the menu, the timers), which its control follows at once.
    void adjustPrefsControls();
    void showSetting(SettingField field);
    // Save and Close.
    void btnSave_Click();
    void btnCancel_Click();
    // The window laid out again at a new display scale, in the font and at the corner size it has.
    void layOutAt(int dpi);
    // A tab released: its page shown.
    void picButtonMouseUpEvent(const PrefsTab& tab);
    // The tab pictures of one shade ("dark" or "light") at the current size, where their files exist.
    void setIconImages(const std::string& shade);
    // The window's own menu: on the window, its pages and the About text.
    void runPrefsMenuItem(PrefsMenuItem item);
    void mnuDark_Click();
    void mnuLight_Click();
    void mnuAuto_Click();
    void themeTimer_Timer();
    void btnPrefsFont_Click();
    void lblGitHub_DblClick();

protected:
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;
    // The title bar's close box, Alt+F4 and the taskbar's Close do what the Close button does.
    void closeRequested() override { btnCancel_Click(); }
    void dpiChanged(int was, const RECT& suggested) override;
    // The keyboard lands on the page, after the tab row.
    HWND firstFocus() override;
    void windowBuilt() override;

private:
    // ---- the other entry points, bound to the controls, keys and timers ----
    void Form_Resize();
    bool Form_KeyDown(int keyCode, int shift);
    // The controls that act at once, as the preference rows name them.
    void chkShowTaskbar_Click();
    void chkEnableBalloonTooltips_Click();
    void chkIgnoreMouse_Click();
    void chkWidgetHidden_Click();
    void chkPreventDragging_Click();
    void cmbAspectHidden_Click();
    void cmbScrollWheelDirection_Click();
    void cmbWidgetPosition_Click();
    void cmbDebug_Click();
    void sliGaugeSize_Change();
    void sliOpacity_Change();
    void enableSave();  // the handlers that only mark the window as edited
    void btnOpenFile_Click();
    void btnDefaultEditor_Click();
    void btnHelp_Click();
    void btnAboutDebugInfo_Click();
    void chkEnableResizing_Click();
    void mnuAbout_Click();
    void mnuCoffee_Click();
    void mnuSupport_Click();
    void mnuClosePreferences_Click();
    void lblGitHub_MouseMove();
    void fraDefaultEditor_MouseMove();
    void txtAboutText_MouseDown(int button);
    void bindHandlers();
    void bindPresentationHandlers();

    // ---- the settings shown ----
    void populatePrefsComboBoxes();
    // One preference into its control; a value the control refuses is reported and its default shown.
    void fillStep(const Preference& p, std::string& report);
    void applyStoredFont();
    void fillFontAndSampledPosition(std::string& report);
    void noteRefusal(const char* key, const std::string& value, const std::string& shownInstead, std::string& report);
    // What the position and debug lists decide about the other controls, for the values they show.
    void followChoices();
    // Every edit that reaches the settings before Save goes through here: each value is kept in memory
    // at once, and the keys whose row says `now` go to the settings file in one commit. `soonest` can
    // hold them all back to Save.
    void changeSettings(const std::vector<SettingWrite>& writes, When soonest = When::now);
    void changeSetting(SettingField field, const std::string& value);
    // Save's own steps: the controls into the settings, and the settings where they are kept.
    void copyControlsIntoSettings();
    void writeSavedSettings();
    // The widget's position in the boxes of the orientation the screen is in.
    void showWidgetPositionIn(PrefsControl leftBox, PrefsControl topBox);
    void browseFor(PrefsControl box, const char* procedure);
    void beginLoad();
    void endLoad();
    void closeWindow();
    bool keptWhenClosed() const;
    std::string closedTheme_;  // the theme setting when Close kept the window
    std::set<std::string> reportedRefusals_;

    // ---- pages and tabs ----
    // Every control placed from its design rectangle in units of the window's font, at its display
    // scale and corner size, with the room its caption needs (prefs_layout.cpp).
    void layOut();
    // Laid out again, and the window fitted around the page shown.
    void relayout();
    double corner_ = 1;  // corner resizing's scale of the window laid out before the drag
    int lockedWidth_ = kPrefsLockedWidth;  // the window's width while corner resizing is off
    int pageToButtons_ = 150, belowButtons_ = 200;  // twips around the command row, laid out
    void setframeHeights();
    void positionPrefsFramesButtons();
    void showLastTab();
    void loadPrefsAboutText();
    void showPage(const PrefsTab& tab);
    void showPressedTab(const PrefsTab& tab, bool pressed);
    // Hides every page and takes the mark off every tab.
    void hidePagesAndTabMarks();
    void rememberPage(const PrefsTab& tab);
    // The command row (Help, Save, Close and the note or box beside them) below a page.
    void setCommandRowVisible(bool visible);
    void placeCommandRowBelow(const forms::Control& page);
    void showPageNote(bool aboutPage);
    // The window as tall as the page, or as the work area with a scroll bar where the page is taller.
    void fitWindowToPage();
    // The keyboard into the page, as in a property sheet.
    void focusPage();
    // The page `step` tabs along the row from the one shown (Ctrl+Tab and friends), as a click on it.
    void showPageAfter(int step);
    // The tab picture set for the size the tab pictures are shown at now, in pixels.
    int shownTabPictureSize();
    // The width while corner resizing is off: the locked one, or the work area's where that is narrower.
    int fixedWidth();
    // A window larger than the screen's work area scrolls: along each axis (SB_HORZ, SB_VERT) how far
    // it is scrolled and how large its contents are, in pixels (0: they fit, no scroll bar).
    struct ScrollAxis {
        int by = 0, extent = 0;
    };
    ScrollAxis scroll_[2];
    void setScrollExtent(int bar, int contentPixels);
    // The size of the window's contents (the client area that holds them all), laid out.
    SIZE contentTwips() const;
    // The lowest edge of the command row: its buttons, or the note beside them where it wraps.
    int commandRowBottom() const;
    // While corner resizing, scroll bars where the contents are larger than the window the user gave.
    void scrollWhereLarger();
    void stopScrolling();
    RECT workAreaTwips();  // its width and height
    void scrollTo(int bar, int pixels);
    void scrollByBar(int bar, int code);
    int prefsTabHeight_ = 0;

    // ---- tooltips, the window's menu and the About page ----
    void setPrefsTooltips();
    // The balloon help of a page frame or of the two controls that have one, where its setting allows.
    void showHoverHelp(PrefsControl c);
    void popupPrefsMenu();
    // Shift+F10 or the Menu key: the same menu at the focused control. False where the focused
    // control has a menu of its own that the key opens instead (a text box's edit menu).
    bool popupPrefsMenuFromKeyboard();
    void showScrollbarCover(bool show);
    forms::MenuOf<PrefsMenuItem> menu_;  // the rows of the menu table

    // ---- the theme ----
    void adjustPrefsTheme();
    void setThemeColour();
    void applyThemeStep(const ThemeStep& step);
    // The shade on the window and its controls, kept in skinTheme (a null word keeps the text stored).
    void setThemeShade(const ThemeShade& shade, const char* skinTheme);
    canvas::Timer themeTimer_{10000, false};

    // ---- corner resizing ----
    void startCornerResizing();
    // A full reload brings back the design layout and the page-fitted size.
    void stopCornerResizing();
    // Every control's geometry now, from which every later size is scaled.
    void recordLayout();
    void ResizeControls();
    void loadHigherResImages();
    // Laid out again for the DPI of the monitor the window is now on.
    void relayoutForDpi();
    // While corner resizing is off the window keeps its width and the height of its page; while it is
    // on, the height decides the width and everything inside scales with the window.
    void keepShapeOfMode();
    // The drag's rectangle held to the proportion and the floor.
    void keepProportionWhileDragged(RECT& proposed, WPARAM edge);
    // The floor of corner resizing for the recorded layout, outer twips; 0 before one is recorded.
    int smallestResizingHeight() const;
    bool prefsResizingEnabled_ = false;
    int prefsIconSize_ = 600;
    bool resizing_ = false;
    bool showSizeSoon_ = false;  // the corrected size is handed to the screen from the message loop
    ProportionalLayout layout_;

    // ---- the font ----
    void chooseFont();
    void showChosenFont(const StoredFont& chosen);

    // ---- screen readers and the tab row's keyboard stop (prefs_access.cpp) ----
    void describeForScreenReaders();
    std::unique_ptr<forms::TabList> tabRow_;

    bool prefsLoaded_ = false;
    canvas::Timer positionTimer_{10000, false};
    std::shared_ptr<const bool> open_;
};

// The system's button face as the automatic theme last saw it; 0 while visual styles were active.
extern std::uint32_t storedButtonFaceColour;

// The loaded preferences window, or null while there is none.
forms::Form* prefsWindow();
PlanetPrefs* planetPrefs();
// The window, loaded (hidden) first when it is not: made, or loaded again where Close kept it.
PlanetPrefs& loadedPrefs();
// Its IsVisible: loaded, in the normal state and visible.
bool prefsWindowVisible();
void loadPrefsHidden();
// Hands the window over to the caller, who ends it; the next use loads a new one.
PlanetPrefs* releasePrefs();
// Unloads it now (reload and quit). Close unloads it and keeps the window hidden for the next opening,
// or, where the window is not as it was made, ends it as soon as its own handler has returned.
void unloadPrefs();

}  // namespace orvelle
