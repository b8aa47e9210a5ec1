#pragma once
// The three background jobs: reveal after a hide, re-place after a screen change, and the outside
// "unhide" request. The two polls that run for the program's whole life do their work only when what
// they look at can have changed, so an idle widget costs little more than its timers' wake-ups.
#include "canvas/canvas.h"
#include "widget/timer_rules.h"
#include "window/handles.h"

namespace orvelle {

class FrmTimer {
public:
    FrmTimer();
    ~FrmTimer();
    FrmTimer(const FrmTimer&) = delete;
    FrmTimer& operator=(const FrmTimer&) = delete;
    canvas::Timer revealWidgetTimer{5000, false};
    canvas::Timer rotationTimer{2500, false};
    canvas::Timer settingsTimer{6000, false};

    void revealWidgetTimer_Timer();
    void rotationTimer_Timer();
    void settingsTimer_Timer();

private:
    ScreenCheck screen_;
    UnhidePoll unhide_;
    // A hidden top-level window: the system announces display changes to such windows only.
    win::Window displayWatch_;
};

FrmTimer& frmTimer();
void unloadFrmTimer();

}  // namespace orvelle
