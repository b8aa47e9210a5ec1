#pragma once
// The three background jobs: reveal after a hide, re-place after a screen change, and the outside
// "unhide" request.
#include "canvas/canvas.h"

namespace orvelle {

class FrmTimer {
public:
    FrmTimer();
    canvas::Timer revealWidgetTimer{5000, false};
    canvas::Timer rotationTimer{2500, false};
    canvas::Timer settingsTimer{6000, false};

    void revealWidgetTimer_Timer();
    void rotationTimer_Timer();
    void settingsTimer_Timer();
};

FrmTimer& frmTimer();
void unloadFrmTimer();

}  // namespace orvelle
