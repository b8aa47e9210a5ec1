#include "widget/frmTimer.h"

#include "placement/screen.h"
#include "settings/globals.h"
#include "settings/settings.h"
#include "util/errors.h"
#include "util/wide.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"
#include "widget/orientation.h"
#include "widget/timer_rules.h"
#include "window/edge.h"
#include "window/loop.h"

#include <windows.h>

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

// Display changes the system has announced to this process.
static unsigned displayChanges = 0;

static LRESULT CALLBACK displayWatchProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DISPLAYCHANGE) ++displayChanges;
    return DefWindowProcW(hwnd, msg, wp, lp);
}

static HWND makeDisplayWatch() {
    const wchar_t* cls = L"OrvelleDisplayWatch";
    win::registerClass(cls, win::proc<displayWatchProc>, 0);
    // Never shown, and no owner: broadcasts reach unowned top-level windows, hidden ones included.
    const HWND watch = CreateWindowExW(WS_EX_TOOLWINDOW, cls, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    win::reportAs(watch, &where);
    return watch;
}

static FileStamp stampOf(const std::string& file) {
    FileStamp s;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(toWide(file).c_str(), GetFileExInfoStandard, &data)) return s;
    s.exists = true;
    s.size = (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    s.lastWrite = int64_t((uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime);
    return s;
}

static int64_t systemTimeNow() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return int64_t((uint64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime);
}

FrmTimer::FrmTimer() {
    revealWidgetTimer.onTick = [this] { revealWidgetTimer_Timer(); };
    rotationTimer.onTick = [this] { rotationTimer_Timer(); };
    settingsTimer.onTick = [this] { settingsTimer_Timer(); };
}

FrmTimer::~FrmTimer() = default;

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
    guarded(where("rotationTimer_Timer"), [this] {
        // Made at the first tick, which measures anyway, so that a launch does not wait for it.
        if (!displayWatch_) displayWatch_.reset(makeDisplayWatch());
        const unsigned announced = displayChanges;
        if (!screenMeasureNeeded(screen_, announced, g.oldScreenWidthPixels, g.oldScreenHeightPixels)) {
            ++screen_.skipped;
            return;
        }
        measureScreenPixels();
        if (g.screenHeightPixels != g.oldScreenHeightPixels || g.screenWidthPixels != g.oldScreenWidthPixels) {
            mainScreen();
            g.oldScreenHeightPixels = g.screenHeightPixels;
            g.oldScreenWidthPixels = g.screenWidthPixels;
        }
        // Only a check that went through is remembered: one that failed is tried again at the next tick.
        screen_ = ScreenCheck{true, announced, g.oldScreenWidthPixels, g.oldScreenHeightPixels, 0};
    });
}

void FrmTimer::settingsTimer_Timer() {
    guarded(where("settingsTimer_Timer"), [this] {
        // The file's directory entry costs no read: while it looks as it did at a read that found no
        // request, reading again would find none either.
        const FileStamp stamp = stampOf(g.settingsFile);
        if (!unhideReadNeeded(unhide_, stamp)) {
            ++unhide_.skipped;
            return;
        }
        unhide_ = UnhidePoll{true, stamp, systemTimeNow(), false, 0};
        g.settings.unhide = readSettingDirect(&Settings::unhide);
        if (g.settings.unhide != "true") return;
        unhide_.requestSeen = true;
        if (planetWidget) planetWidget->setHidden(false);
        commitSettings({SettingWrite{&Settings::unhide, std::nullopt}});
    });
}

}  // namespace orvelle
