#include "widget/frmTimer.h"

#include "menu/menuForm.h"
#include "placement/screen.h"
#include "startup/globals.h"
#include "startup/settings.h"
#include "util/errors.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"
#include "widget/timer_rules.h"

#include <memory>

namespace orvelle {

static constexpr ModuleOf where{ModuleKind::Form, "frmTimer"};

static std::unique_ptr<FrmTimer>& instance() {
    static std::unique_ptr<FrmTimer> t;
    return t;
}

FrmTimer& frmTimer() {
    if (!instance()) instance() = std::make_unique<FrmTimer>();
    return *instance();
}

void unloadFrmTimer() { instance().reset(); }

FrmTimer::FrmTimer() {
    revealWidgetTimer.onTick = [this] { revealWidgetTimer_Timer(); };
    rotationTimer.onTick = [this] { rotationTimer_Timer(); };
    settingsTimer.onTick = [this] { settingsTimer_Timer(); };
}

void FrmTimer::revealWidgetTimer_Timer() {
    const RevealTick tick = revealTick(g.hideTicks, g.hidingMinutes);
    g.hideTicks = tick.hideTicks;
    if (!tick.reveal) return;
    guarded(where("revealWidgetTimer_Timer"), [] {
        if (planetWidget) planetWidget->setHidden(false);
    });
    revealWidgetTimer.setEnabled(false);
    guarded(where("revealWidgetTimer_Timer"), [] { writeSetting(&Settings::widgetHidden, "0"); });
}

void FrmTimer::rotationTimer_Timer() {
    guarded(where("rotationTimer_Timer"), [] {
        measureScreenPixels();
        if (g.screenHeightPixels == g.oldScreenHeightPixels && g.screenWidthPixels == g.oldScreenWidthPixels)
            return;
        mainScreen();
        g.oldScreenHeightPixels = g.screenHeightPixels;
        g.oldScreenWidthPixels = g.screenWidthPixels;
    });
}

void FrmTimer::settingsTimer_Timer() {
    guarded(where("settingsTimer_Timer"), [] {
        g.settings.unhide = readSettingDirect(&Settings::unhide);
        if (g.settings.unhide != "true") return;
        if (planetWidget) planetWidget->setHidden(false);
        sPutINISetting(g.section, "unhide", std::nullopt, g.settingsFile);
    });
}

}  // namespace orvelle
