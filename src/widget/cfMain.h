#pragma once
// Owner of the program's two drawing windows: the widget window carrying the planet and the about
// window. Handles dragging, the remembered position, the double-click command and keys.
#include "canvas/canvas.h"

#include <memory>
#include <string>

namespace orvelle {

class cwPlanet;
class cwAbout;

class cfMain {
public:
    ~cfMain();
    void InitAndShowAsFreeForm(int X, int Y, int dx, int dy, const std::string& caption);

    std::unique_ptr<canvas::Form> planetForm;
    std::unique_ptr<canvas::Form> aboutForm;

private:
    void planetForm_DblClick();
    void planetForm_MouseMove(int button, int shift, float x, float y);
    void planetForm_KeyDown(int keyCode, int shift);
    void planetForm_MouseUp(int button, int shift, float x, float y);

    std::unique_ptr<cwPlanet> planet_;
    std::unique_ptr<cwAbout> about_;
    float lastX_ = 0, lastY_ = 0;
};

// The one instance, created on first use; dropped by unloading all forms.
cfMain& fMain();
bool fMainExists();
void releaseMain();

// The two windows; an error 91 when they do not exist.
canvas::Form& widgetWindow();
canvas::Form& aboutWindow();

// The widgets, while the widget window exists (null otherwise).
extern cwPlanet* planetWidget;
extern cwAbout* aboutWidget;
// The same, or an error 91 when they do not exist.
cwPlanet& planet();
cwAbout& about();

// Puts the widget window at the stacking level the settings ask for (below, among or above the others).
void setWindowZordering();
// Shows the about panel, centred on the screen and kept clear of the taskbar: the About item of the
// right-click menu and of the preferences window's menu.
void aboutClickEvent();

// The widget window's unload routine: saves the position and ends the program, once no handler runs.
void Form_Unload();
void saveWidgetPosition();

// The planet picture, which the first frame draws.
void addImagesToImageList();
// The about picture, which only the about panel draws: decoded after the first frame is on screen.
void addAboutImageToImageList();

}  // namespace orvelle
