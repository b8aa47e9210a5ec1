/*
 * Wraps a canvas widget and routes its paint, wheel and mouse-down events to this object. A
 * qualifying wheel step switches the planet image to draft drawing and restarts two rests: 150 ms
 * after the last step the filtered image comes back with a repaint, and 500 ms after it the
 * gaugeSize setting is written once. Hiding and opacity share opacity_, which Draw hands to
 * drawImage.
 */
#include "widget/cwPlanet.h"

#include "settings/globals.h"
#include "settings/numbers.h"
#include "settings/settings.h"
#include "util/errors.h"
#include "widget/planet_rules.h"
#include "widget/widget_links.h"

namespace orvelle {

static constexpr ModuleOf where{ModuleKind::ClassModule, "cwPlanet"};

cwPlanet::cwPlanet() : W(std::make_shared<canvas::Widget>()) {
    imageLeft_ = kImageLeft;
    imageTop_ = kImageTop;
    zoom_ = 0.1;
    W->onPaint = [this](canvas::Context& cc, int x, int y, int dx, int dy) { W_Paint(cc, x, y, dx, dy); };
    W->onMouseWheel = [this](int keys, int rot, int lines, float x, float y) { W_MouseWheel(keys, rot, lines, x, y); };
    W->onMouseDown = [this](int button, int shift, float x, float y) { W_MouseDown(button, shift, x, y); };
    // The tick reaches commitPendingSize with the timer still enabled, so the write goes through
    // and then stops the rest.
    sizeRest_.onTick = [this] { commitPendingSize(); };
    draftRest_.onTick = [this] {
        // Disabled first so this tick fires once per rest rather than every 150 ms.
        draftRest_.setEnabled(false);
        canvas::images().setDraft(kPlanetImage, false);
        W->refresh();
    };
}

void cwPlanet::commitPendingSize() {
    // A call from a quit or reload with no wheel turn pending finds the timer off and writes
    // nothing.
    if (!sizeRest_.enabled()) return;
    sizeRest_.setEnabled(false);
    guarded(where("commitPendingSize"), [] { writeSetting(&Settings::gaugeSize, g.settings.gaugeSize); });
}

void cwPlanet::setZoom(double newValue) {
    guarded(where("Zoom"), [&] {
        // The equality check comes before clamping, so asking for 1.3 while at 1.2 stores 1.2
        // again but still repaints.
        if (setZoomValue(zoom_, newValue)) W->refresh();
    });
}

void cwPlanet::setZoomDirection(const std::string& newValue) {
    if (newValue == zoomDirection_) return;
    zoomDirection_ = newValue;
    W->refresh();
}

void cwPlanet::setOpacity(double newValue) { opacity_ = newValue; }

void cwPlanet::setLocked(bool newValue) { locked_ = newValue; }

void cwPlanet::setHidden(bool newValue) {
    guarded(where("Hidden"), [&] {
        if (newValue == hidden_) return;
        hidden_ = newValue;
        // Un-hiding takes the alpha from the setting, not whatever was in force before.
        opacity_ = hidden_ ? 0 : leadingNumber(g.settings.opacity) / 100;
        W->refresh();
    });
}

void cwPlanet::W_MouseWheel(int mouseKeys, int, int lineOffset, float, float) {
    guarded(where("W_MouseWheel"), [&] {
        auto zoom = wheelZoom(zoom_, zoomDirection_, mouseKeys, lineOffset, g.settings.ignoreMouse);
        if (!zoom) return;
        canvas::images().setDraft(kPlanetImage, true);
        // Off then on restarts the countdown, so the filtered redraw waits for the last step of a
        // turn.
        draftRest_.setEnabled(false);
        draftRest_.setEnabled(true);
        setZoom(*zoom);
        // Taken from the clamped zoom_, e.g. 0.27 gives "27"; only the size rest writes it to the
        // file.
        g.settings.gaugeSize = gaugeSizeText(zoom_);
        sizeRest_.setEnabled(false);  // each step starts the rest again
        sizeRest_.setEnabled(true);
    });
}

void cwPlanet::W_MouseDown(int button, int, float, float) {
    guarded(where("W_MouseDown"), [&] {
        if (button == 2) widgetLinks().popupMenu(W->form ? W->form->hwnd() : nullptr);
    });
}

void cwPlanet::W_Paint(canvas::Context& cc, int, int, int dxAligned, int dyAligned) {
    guarded(where("W_Paint"), [&] { Draw(cc, dxAligned, dyAligned, opacity_); });
}

void cwPlanet::Draw(canvas::Context& cc, int, int, double mOpacity) {
    cc.translate(0, 0);
    // At zoom 0.1 the 570-pixel image is drawn 57 pixels wide, its 15,27 offset becoming 1.5,2.7.
    cc.scale(zoom_, zoom_);
    cc.save();
    cc.drawImage(kPlanetImage, imageLeft_, imageTop_, kImageSize, kImageSize, mOpacity);
    cc.restore();
}

}  // namespace orvelle
