#include "widget/cfMain.h"

#include "panels/cwAbout.h"
#include "placement/placement_rules.h"
#include "placement/prefs_position_rules.h"
#include "placement/screen.h"
#include "settings/globals.h"
#include "settings/numbers.h"
#include "settings/settings.h"
#include "util/errors.h"
#include "util/files.h"
#include "util/shell.h"
#include "util/wide.h"
#include "widget/cwPlanet.h"
#include "widget/planet_rules.h"
#include "widget/widget_links.h"
#include "window/dpi.h"
#include "window/edge.h"

#include <windows.h>

#include <cmath>

namespace orvelle {

cwPlanet* planetWidget = nullptr;
cwAbout* aboutWidget = nullptr;

static constexpr ModuleOf where{ModuleKind::ClassModule, "cfMain"};

static std::unique_ptr<cfMain>& mainInstance() {
    static std::unique_ptr<cfMain> instance;
    return instance;
}

cfMain& fMain() {
    if (!mainInstance()) mainInstance() = std::make_unique<cfMain>();
    return *mainInstance();
}
bool fMainExists() { return mainInstance() != nullptr; }
void releaseMain() { mainInstance().reset(); }

template <class T>
static T& existing(T* object) {
    if (!object) throw AppError(errObjectNotSet, "Object variable or With block variable not set");
    return *object;
}
canvas::Form& widgetWindow() { return existing(fMain().planetForm.get()); }
canvas::Form& aboutWindow() { return existing(fMain().aboutForm.get()); }
cwPlanet& planet() { return existing(planetWidget); }
cwAbout& about() { return existing(aboutWidget); }

static std::string imagesFolder() { return programFolder() + "\\Resources\\images\\"; }

cfMain::~cfMain() {
    // Windows go before the widgets whose handlers they call.
    planetForm.reset();
    aboutForm.reset();
    if (planetWidget == planet_.get()) planetWidget = nullptr;
    if (aboutWidget == about_.get()) aboutWidget = nullptr;
}

void cfMain::InitAndShowAsFreeForm(int X, int Y, int, int, const std::string& caption) {
    planetForm = std::make_unique<canvas::Form>(caption, 1200, 1200);
    planetForm->setModule(where);
    planet_ = std::make_unique<cwPlanet>();
    planetForm->add(planet_->Widget(), "planet widget", 0, 0, 1000, 1000);
    planetWidget = planet_.get();
    planetForm->move(float(X), float(Y));
    planetForm->onDblClick = [this] { planetForm_DblClick(); };
    planetForm->onMouseMove = [this](int b, int s, float x, float y) { planetForm_MouseMove(b, s, x, y); };
    planetForm->onMouseUp = [this](int b, int s, float x, float y) { planetForm_MouseUp(b, s, x, y); };
    planetForm->onKeyDown = [this](int k, int s) { planetForm_KeyDown(k, s); };
    // Closing the widget window (the taskbar's Close, the system menu) is quitting: the position is
    // saved and the program ends, rather than running on without a window the user could reach.
    planetForm->onClose = [] { Form_Unload(); };
    planetForm->onRecreated = [] { setWindowZordering(); };
    setWindowZordering();

    // The about window keeps the library's answer to a close request: it hides and stays loaded. It
    // keeps its physical size unless that is taller than the work area of its monitor (675 pixels at
    // 192 DPI are 1350, more than a 1080-line screen): then it is drawn smaller, in proportion, to the
    // work area's height, so the whole panel and its bottom edge, where a click closes it, stay in reach.
    aboutForm = std::make_unique<canvas::Form>(caption, 350, 675, [](int dpi, HMONITOR monitor) {
        MONITORINFO info = {};
        info.cbSize = sizeof info;
        const int room = GetMonitorInfoW(monitor, &info) ? int(info.rcWork.bottom - info.rcWork.top) : 0;
        return win::scaleToFit(double(dpi) / win::kDesignDpi, 675, room);
    });
    // Drawn larger than its picture now, it wants the double-size copy it was spared at 100 percent.
    aboutForm->onScaleChanged = [this] {
        if (aboutForm->scale() > 1) canvas::images().addLarger("about", imagesFolder() + "about-2x.png");
    };
    aboutForm->setModule(where);
    about_ = std::make_unique<cwAbout>();
    aboutForm->add(about_->Widget(), "about", 0, 0, 470, 670);
    aboutWidget = about_.get();
}

void setWindowZordering() {
    guarded({"setWindowZordering", ModuleKind::Module, "Module1"}, [] {
        const auto insertAfter = zOrderInsertAfter(g.settings.windowLevel);
        if (!insertAfter) return;
        const HWND hwnd = widgetWindow().hwnd();
        const HWND after = reinterpret_cast<HWND>(*insertAfter);
        // Windows ends "always on top" as part of going to the bottom; Wine keeps it unless told.
        if (after == HWND_BOTTOM) SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetWindowPos(hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    });
}

// Reported as the menu form's procedure, where the right-click menu has always reported it.
void aboutClickEvent() {
    guarded({"aboutClickEvent", ModuleKind::Module, "menuForm"}, [] {
        // The picture loads just after the widget's first frame: a click that came sooner loads it now.
        if (!canvas::images().get("about")) addAboutImageToImageList();
        canvas::Form& window = aboutWindow();
        // Centred on the screen, then moved onto the work area if the taskbar would cover a part of it.
        double left = centredOrigin(g.screenWidthPixels, window.width());
        double top = centredOrigin(g.screenHeightPixels, window.height());
        int onLeft = int(std::lround(left)), onTop = int(std::lround(top));
        fitOnWorkArea(onLeft, onTop, window.width(), window.height(), workAreaRects());
        if (onLeft != std::lround(left)) left = onLeft;
        if (onTop != std::lround(top)) top = onTop;
        window.move(float(left), float(top));
        window.show();
        about().setShow(true);
        about().Widget()->refresh();
        if (window.windowState() == 1) window.setWindowState(0);
    });
}

void cfMain::planetForm_MouseMove(int button, int, float x, float y) {
    guarded(where("planetForm_MouseMove"), [&] {
        if (planetWidget && planetWidget->Locked()) return;
        if (g.settings.ignoreMouse == "1") return;
        if (button == 0) {
            lastX_ = x, lastY_ = y;
            return;
        }
        const Point to = dragTarget({planetForm->left(), planetForm->top()}, {x, y}, {lastX_, lastY_});
        planetForm->move(to.x, to.y);
    });
}

void cfMain::planetForm_MouseUp(int, int, float, float) {
    guarded(where("planetForm_MouseUp"), [&] {
        if (planetWidget && planetWidget->Locked()) return;
        if (widgetLinks().prefsVisible()) return;
        saveWidgetPosition();
    });
}

void cfMain::planetForm_KeyDown(int keyCode, int shift) {
    guarded(where("planetForm_KeyDown"), [&] { widgetLinks().keyDown(int16_t(keyCode), int16_t(shift)); });
}

// Read wide: a user name in another script would come back from the narrow environment as question marks.
static std::string environment(const wchar_t* name) {
    const DWORD n = GetEnvironmentVariableW(name, nullptr, 0);
    if (n == 0) return "";
    std::wstring value(n, L'\0');
    const DWORD written = GetEnvironmentVariableW(name, &value[0], n);
    value.resize(written < n ? written : 0);
    return toUtf8(value);
}

void cfMain::planetForm_DblClick() {
    guarded(where("planetForm_DblClick"), [&] {
        const std::string& cmd = g.settings.dblClickCommand;
        if (cmd.find_first_not_of(' ') == std::string::npos) return;
        const std::string expanded =
            expandDblClickCommand(cmd, environment(L"USERPROFILE"), environment(L"SYSTEMROOT"));
        if (g.shiftPressed) {
            g.shiftPressed = false;
            shellOpen({planetForm->hwnd(), "Open", g.settings.openFile, "", programFolder(), 1});
        } else {
            shellOpen({planetForm->hwnd(), "runas", expanded, "", programFolder(), 1});
        }
    });
}

void saveWidgetPosition() {
    const canvas::Form& form = widgetWindow();
    writeSetting(&Settings::maximiseFormX, singleText(form.left()));
    writeSetting(&Settings::maximiseFormY, singleText(form.top()));
}

// Quitting deletes every window: asked from inside a handler of one of them, it waits for that
// handler (and any that called it) to return.
void Form_Unload() {
    win::afterHandlers([] {
        guarded(where("Form_Unload"), [] { saveWidgetPosition(); });
        widgetLinks().unloadAllForms(true);
    });
}

void addImagesToImageList() {
    guarded({"addImagesToImageList", ModuleKind::Module, "Module1"}, [] {
        // Decoded while the widget's window is made: the first frame is the first to need it.
        canvas::images().addInBackground(kPlanetImage, imagesFolder() + "orvelle.png");
    });
}

void addAboutImageToImageList() {
    guarded({"addImagesToImageList", ModuleKind::Module, "Module1"}, [] {
        // The double-size copy is read only where the panel is drawn larger than its picture: at 100
        // percent it would cost memory and start-up time for nothing.
        const double scale = fMainExists() && fMain().aboutForm ? fMain().aboutForm->scale() : win::scaleFactor();
        canvas::images().add("about", imagesFolder() + "about.png", scale > 1 ? imagesFolder() + "about-2x.png" : "");
    });
}

}  // namespace orvelle
