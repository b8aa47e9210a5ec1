#pragma once
// The about panel: a picture with the version on it that fades in when shown and out when clicked.
#include "canvas/canvas.h"

#include <memory>

namespace orvelle {

class cwAbout {
public:
    cwAbout();

    const std::shared_ptr<canvas::Widget>& Widget() const { return W; }
    std::vector<std::shared_ptr<canvas::Widget>>& Widgets() { return W->widgets(); }
    double opacity() const { return opacity_; }
    void setOpacity(double newValue);
    bool show() const { return show_; }
    void setShow(bool newValue);

    // The fade steps, as the timers run them.
    void tmrFadeIn_Timer();
    void tmrFadeOut_Timer();
    bool fadingIn() const { return tmrFadeIn.enabled(); }
    bool fadingOut() const { return tmrFadeOut.enabled(); }

private:
    void W_MouseDown(int button, int shift, float x, float y);
    void W_Paint(canvas::Context& cc, int xAbs, int yAbs, int dxAligned, int dyAligned);
    void Draw(canvas::Context& cc, int dx, int dy, double mOpacity);

    std::shared_ptr<canvas::Widget> W;
    canvas::Timer tmrFadeIn, tmrFadeOut;
    int16_t imageLeft_ = 0, imageTop_ = 0;
    double opacity_ = 0;
    bool show_ = false;
};

}  // namespace orvelle
