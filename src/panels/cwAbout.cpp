/*
 * The about panel owns one canvas widget and two timers that tick every kFadeIntervalMs. The
 * constructor sends the widget's paint and mouse-down events, and each timer's ticks, to the
 * member handlers. Turning show on starts the fade-in timer, whose ticks show the window, raise
 * the opacity by fadeInTick's rule and repaint. A mouse press starts the fade-out timer, whose
 * ticks lower the opacity and end by hiding the window. Painting draws the picture and the version
 * at the current opacity, and each handler runs inside guarded under this module's name.
 */
#include "panels/cwAbout.h"

#include "panels/fade_rules.h"
#include "settings/globals.h"
#include "util/errors.h"
#include "util/version.h"

namespace orvelle {

static constexpr ModuleOf where{ModuleKind::ClassModule, "cwAbout"};

// The window the panel was added to; an error 91 once it is gone.
static canvas::Form& windowOf(const canvas::Widget& w) {
    if (!w.form) throw AppError(errObjectNotSet, "Object variable or With block variable not set");
    return *w.form;
}

cwAbout::cwAbout()
    : W(std::make_shared<canvas::Widget>()), tmrFadeIn(kFadeIntervalMs, false), tmrFadeOut(kFadeIntervalMs, false) {
    W->onPaint = [this](canvas::Context& cc, int x, int y, int dx, int dy) { W_Paint(cc, x, y, dx, dy); };
    W->onMouseDown = [this](int button, int shift, float x, float y) { W_MouseDown(button, shift, x, y); };
    tmrFadeIn.onTick = [this] { tmrFadeIn_Timer(); };
    tmrFadeOut.onTick = [this] { tmrFadeOut_Timer(); };
}

void cwAbout::setOpacity(double newValue) {
    if (newValue != opacity_) opacity_ = newValue;
}

void cwAbout::setShow(bool newValue) {
    show_ = newValue;
    // Turning show off starts no fade-out; only a click does.
    if (newValue) tmrFadeIn.setEnabled(true);
}

void cwAbout::tmrFadeIn_Timer() {
    guarded(where("tmrFadeIn_Timer"), [&] {
        // The window is shown on every tick, not just the first.
        windowOf(*W).show();
        const FadeStep step = fadeInTick(opacity_);
        setOpacity(step.opacity);
        // The tick that reaches full opacity stops the timer and skips the repaint.
        if (step.stopTimer) tmrFadeIn.setEnabled(false);
        if (step.repaint) W->refresh();
    });
}

void cwAbout::tmrFadeOut_Timer() {
    guarded(where("tmrFadeOut_Timer"), [&] {
        const FadeStep step = fadeOutTick(opacity_);
        setOpacity(step.opacity);
        if (step.repaint) W->refresh();
        if (step.stopTimer) tmrFadeOut.setEnabled(false);
        // Hiding comes only on the tick that would take the opacity below 0, which is clamped to
        // 0.
        if (step.hideWindow) windowOf(*W).hide();
    });
}

void cwAbout::W_MouseDown(int, int, float, float) { tmrFadeOut.setEnabled(true); }

void cwAbout::W_Paint(canvas::Context& cc, int, int, int dxAligned, int dyAligned) {
    guarded(where("W_Paint"), [&] { Draw(cc, dxAligned, dyAligned, opacity_); });
}

void cwAbout::Draw(canvas::Context& cc, int dx, int dy, double mOpacity) {
    // The picture is drawn only when an "about" image is registered, and at its own size.
    if (const canvas::Pixmap* img = canvas::images().get("about"))
        cc.drawImage("about", imageLeft_, imageTop_, img->width, img->height, mOpacity);
    W->font.face = g.settings.prefsFont;
    W->font.bold = true;
    cc.setFont(W->font);
    // The version text is built once, on the first paint.
    static const std::string version = programVersionText();
    const std::string text = std::string(124, ' ') + "version " + version;
    cc.drawText(0, 0, dx + 350, dy - 390, text, false, 0, 2, true, 0, mOpacity);
}

}  // namespace orvelle
