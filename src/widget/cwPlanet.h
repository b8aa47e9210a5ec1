#pragma once
// The planet: draws the image scaled and alpha-blended, resizes on Ctrl+wheel, opens the menu on a
// right click, and carries the widget's locked and hidden state.
#include "canvas/canvas.h"

#include <memory>
#include <string>

namespace orvelle {

class cwPlanet {
public:
    cwPlanet();

    const std::shared_ptr<canvas::Widget>& Widget() const { return W; }
    std::vector<std::shared_ptr<canvas::Widget>>& Widgets() { return W->widgets(); }

    double Zoom() const { return zoom_; }
    void setZoom(double newValue);
    const std::string& ZoomDirection() const { return zoomDirection_; }
    void setZoomDirection(const std::string& newValue);
    double opacity() const { return opacity_; }
    void setOpacity(double newValue);
    bool Locked() const { return locked_; }
    void setLocked(bool newValue);
    bool Hidden() const { return hidden_; }
    void setHidden(bool newValue);

    // Writes a size the wheel set that is still waiting for the wheel to rest (before a quit or reload).
    void commitPendingSize();

private:
    void W_MouseWheel(int mouseKeys, int rotation, int lineOffset, float xAbs, float yAbs);
    void W_MouseDown(int button, int shift, float x, float y);
    void W_Paint(canvas::Context& cc, int xAbs, int yAbs, int dxAligned, int dyAligned);
    void Draw(canvas::Context& cc, int dxAligned, int dyAligned, double mOpacity);

    std::shared_ptr<canvas::Widget> W;
    int16_t imageLeft_ = 0, imageTop_ = 0;
    double zoom_ = 0;
    std::string zoomDirection_;
    bool locked_ = false, hidden_ = false;
    double opacity_ = 0;
    // The size is written once the wheel has rested this long: one commit for a turn of many steps.
    static constexpr unsigned kSizeRestMs = 500;
    canvas::Timer sizeRest_{kSizeRestMs, false};
    // While the wheel turns the planet is scaled quickly; this long after the last step it is drawn again
    // with the filtered resample, exactly as a size reached in one step would be.
    static constexpr unsigned kDraftRestMs = 150;
    canvas::Timer draftRest_{kDraftRestMs, false};
};

}  // namespace orvelle
