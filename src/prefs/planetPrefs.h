#pragma once
// The preferences window: eight pages of controls built from a table, filled from the settings in
// memory, copied back and written at Save, and the controls that act on the widget at once.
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

namespace orvelle {

struct PrefsTab;
struct ThemeStep;

class PlanetPrefs : public forms::ControlForm {
public:
    PlanetPrefs();  // builds the window and runs its load, hidden
    ~PlanetPrefs() override;

    // A control of the window, by the identifier its table row gives it.
    forms::Control& ctl(PrefsControl c) const { return *controls()[size_t(c)]; }

    bool IsVisible() const;
    // Expires when the window is closed or deleted. A handler that waits in a dialog or a menu keeps a
    // copy across the wait and asks it before it touches the window again: the window can be unloaded
    // from elsewhere meanwhile (the widget's Reload or Quit stay usable while a dialog is up).
    std::weak_ptr<const bool> openToken() const { return open_; }
    bool prefsLoaded = false;
    bool prefsResizingEnabled = false;
    int prefsTabHeight = 0;
    int prefsIconSize = 600;
    canvas::Timer positionTimer{10000, false};
    canvas::Timer themeTimer{10000, false};

    // Load steps and the procedures they run.
    void Form_Load();
    void Form_Unload();
    void Form_Resize();
    void populatePrefsComboBoxes();
    void adjustPrefsControls();
    // One setting changed elsewhere (the menu, the timers): its control follows at once.
    void showSetting(SettingField field);
    void setframeHeights();
    void positionPrefsFramesButtons();
    void showLastTab();
    void picButtonMouseUpEvent(const PrefsTab& tab);
    void clearBorderStyle();
    // The page `step` tabs along the row from the one shown (Ctrl+Tab and friends), as a click on it.
    void showPageAfter(int step);
    void loadPrefsAboutText();
    // The tab pictures of one shade ("dark" or "light") at the current size, where their files exist.
    void setIconImages(const std::string& shade);
    // The tab picture set for the size the tab pictures are shown at now, in pixels.
    int shownTabPictureSize();
    void setIconImagesDark() { setIconImages("dark"); }
    void setIconImagesLight() { setIconImages("light"); }

    // Save and Close.
    void btnSave_Click();
    void btnCancel_Click();

    // Controls that act at once.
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
    void btnOpenFile_Click();
    void btnDefaultEditor_Click();
    void btnHelp_Click();
    void btnAboutDebugInfo_Click();
    void enableSave();  // the handlers that only mark the window as edited

    // Tooltips and the hover help.
    void setPrefsTooltips();
    // The balloon help of a page frame or of the two controls that have one, where its setting allows.
    void showHoverHelp(PrefsControl c);

    // Keys the window takes before its controls (Ctrl+Tab, Shift+F10, ...); true when one was used.
    bool Form_KeyDown(int keyCode, int shift);

    // The window's own menu: on the window, its pages and the About text.
    forms::MenuOf<PrefsMenuItem>& prefsMnuPopmenu() { return menu_; }
    void popupPrefsMenu();
    // Shift+F10 or the Menu key: the same menu at the focused control. False where the focused
    // control has a menu of its own that the key opens instead (a text box's edit menu).
    bool popupPrefsMenuFromKeyboard();
    void runPrefsMenuItem(PrefsMenuItem item);
    void mnuAbout_Click();
    void mnuCoffee_Click();
    void mnuSupport_Click();
    void mnuClosePreferences_Click();

    // Themes.
    void adjustPrefsTheme();
    void setThemeShade(int red, int green, int blue);
    void setThemeColour();
    void setModernThemeColours();
    void mnuDark_Click();
    void mnuLight_Click();
    void mnuAuto_Click();
    void themeTimer_Timer();

    // Corner resizing.
    void chkEnableResizing_Click();
    void SaveSizes();
    void ResizeControls();
    void loadHigherResImages();
    // Laid out again for the DPI of the monitor the window is now on.
    void relayoutForDpi();
    const ProportionalLayout& prefsControlPositions() const { return layout_; }

    // The font of the window's text.
    void btnPrefsFont_Click();
    void applyStoredFont();  // the fill's font step

    // The About page and the repository link.
    void lblGitHub_DblClick();
    void lblGitHub_MouseMove();
    void fraDefaultEditor_MouseMove();
    void txtAboutText_MouseDown(int button);
    void showScrollbarCover(bool show);

protected:
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;
    // The title bar's close box, Alt+F4 and the taskbar's Close do what the Close button does.
    void closeRequested() override { btnCancel_Click(); }
    void dpiChanged(int was, const RECT& suggested) override;

private:
    void bindHandlers();
    void bindPresentationHandlers();
    void applyThemeStep(const ThemeStep& step);
    // The floor of corner resizing for the recorded layout, outer twips; 0 before one is recorded.
    int smallestResizingHeight() const;
    void browseFor(PrefsControl box, const char* procedure);
    void showWidgetPositionIn(PrefsControl leftBox, PrefsControl topBox);
    bool fillStep(const Preference& p, std::string& report);
    void fillFontAndSampledPosition(std::string& report);
    void noteRefusal(const char* key, const std::string& value, const std::string& shownInstead, std::string& report);
    void followChoices();
    bool filling_ = false;
    std::set<std::string> reportedRefusals_;
    bool resizing_ = false;
    bool showSizeSoon_ = false;  // the corrected size is handed to the screen from the message loop
    // A page taller than the screen's work area scrolls: how far down it is scrolled, and how tall its
    // contents are, in pixels (0: it fits, no scroll bar).
    int scrolledBy_ = 0, scrollHeight_ = 0;
    void setScrollHeight(int contentPixels);
    int workAreaHeightTwips();
    void scrollTo(int pixels);
    std::shared_ptr<const bool> open_;
    forms::MenuOf<PrefsMenuItem> menu_;  // the rows of the menu table
    ProportionalLayout layout_;
};

// The system's button face as the automatic theme last saw it; 0 while visual styles were active.
extern std::uint32_t storedButtonFaceColour;

// The loaded preferences window, or null while there is none.
forms::Form* prefsWindow();
PlanetPrefs* planetPrefs();
// The window, loaded (hidden) first when it is not.
PlanetPrefs& loadedPrefs();
// Its IsVisible: loaded, in the normal state and visible.
bool prefsWindowVisible();
void loadPrefsHidden();
// Hands the window over to the caller, who ends it; the next use loads a new one.
PlanetPrefs* releasePrefs();
// Unloads it now (reload and quit); Close unloads it as soon as its own handler has returned.
void unloadPrefs();

}  // namespace orvelle
