// Where idle time goes: the handlers of the timers that run while planet.exe idles, each called many
// times in a row on the program's own code and state, next to an empty call. A handler that skips its
// work while nothing changed shows its average over the calls, measuring ones included. Prints key=value lines for
// scripts/bench.sh: per tick, the median wall-clock milliseconds and, when ORVELLE_UNIX_PID names this
// process's Unix pid, the main thread's time on the CPU and how many times it had to wait (under Wine
// each wait is mostly a round trip to the wineserver, which then works for the program too). Those two
// come from the kernel's own counts, which load on the machine moves far less than a clock.
//   idle_ticks.exe [CALLS]
#include "bench_clock.h"
#include "canvas/canvas.h"
#include "placement/screen.h"
#include "prefs/planetPrefs.h"
#include "settings/globals.h"
#include "settings/settings.h"
#include "startup/apply.h"
#include "startup/lifecycle.h"
#include "startup/startup.h"
#include "widget/cfMain.h"
#include "widget/frmTimer.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using bench::medianOf;
using bench::nowMs;
using bench::pump;

// A file of the kernel's about our main thread (its id is the process's pid), read again from the
// start at every look: opened once, so looking costs no round trip of its own.
class ThreadFile {
public:
    explicit ThreadFile(const char* name) {
        char pid[32];
        if (!GetEnvironmentVariableA("ORVELLE_UNIX_PID", pid, sizeof pid)) return;
        const std::string path = std::string("Z:\\proc\\") + pid + "\\task\\" + pid + "\\" + name;
        file_ = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                            nullptr);
    }
    ~ThreadFile() {
        if (ok()) CloseHandle(file_);
    }
    bool ok() const { return file_ != INVALID_HANDLE_VALUE; }
    std::string read() const {
        char buf[4096];
        DWORD n = 0;
        SetFilePointer(file_, 0, nullptr, FILE_BEGIN);
        if (!ReadFile(file_, buf, sizeof buf - 1, &n, nullptr)) n = 0;
        return std::string(buf, n);
    }

private:
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

const ThreadFile& statusFile() {
    static ThreadFile f("status");
    return f;
}
const ThreadFile& schedFile() {
    static ThreadFile f("schedstat");
    return f;
}
double voluntaryWaits() {
    const std::string s = statusFile().read();
    const size_t at = s.find("\nvoluntary_ctxt_switches:");
    return at == std::string::npos ? 0 : std::atof(s.c_str() + at + 26);
}
double cpuMs() { return std::atof(schedFile().read().c_str()) / 1e6; }

struct Cost {
    double wallMs, cpuMs, waits;
};

Cost perCall(int calls, const std::function<void()>& f) {
    std::vector<double> ms;
    double cpu = 0, waits = 0;
    for (int i = -2; i < calls; ++i) {
        pump();
        const double w0 = voluntaryWaits(), c0 = cpuMs();
        const double t = nowMs();
        f();
        const double dt = nowMs() - t;
        const double w1 = voluntaryWaits(), c1 = cpuMs();
        if (i < 0) continue;
        ms.push_back(dt);
        cpu += c1 - c0;
        waits += w1 - w0;
    }
    return {medianOf(ms), cpu / calls, waits / calls};
}

void print(const char* name, const Cost& c) {
    std::printf("%s_ms=%.4f\n", name, c.wallMs);
    if (!statusFile().ok()) return;
    std::printf("%s_cpu_ms=%.4f\n%s_waits=%.2f\n", name, c.cpuMs, name, c.waits);
}

}  // namespace

int main(int argc, char** argv) {
    const int calls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    canvas::GdiplusSession gdiplus;

    // The program as it idles after a repeat start: settings read, widget shown, timers and the hidden
    // preferences window loaded, on a settings file of its own.
    using namespace orvelle;
    connectParts();
    initialiseGlobalVars();
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    g.settingsFolder = std::string(temp) + "orvelle-idle-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(g.settingsFolder.c_str(), nullptr);
    g.settingsFile = g.settingsFolder + "\\settings.ini";
    WritePrivateProfileStringA(g.section.c_str(), "firstTimeRun", "false", g.settingsFile.c_str());
    readSettingsFile(g.section, g.settingsFile);
    showWidgetFromSettings();
    configureTimers();
    loadPrefsHidden();
    pump();

    // Idle means the file was last written long ago: the program's own writes at start-up are seconds old
    // by the first tick of the outside-request poll, and nothing writes it while the widget idles.
    {
        HANDLE h = CreateFileA(g.settingsFile.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
        FILETIME now;
        GetSystemTimeAsFileTime(&now);
        ULARGE_INTEGER t{{now.dwLowDateTime, now.dwHighDateTime}};
        t.QuadPart -= 3600ULL * 10000000ULL;
        const FILETIME old{t.LowPart, t.HighPart};
        if (h != INVALID_HANDLE_VALUE) SetFileTime(h, nullptr, nullptr, &old), CloseHandle(h);
    }
    FrmTimer& timers = frmTimer();
    std::printf("calls=%d\n", calls);
    std::printf("running_timers=%d\n", win::runningTimers());
    print("empty", perCall(calls, [] {}));
    print("rotation_tick", perCall(calls, [&] { timers.rotationTimer_Timer(); }));
    print("settings_tick", perCall(calls, [&] { timers.settingsTimer_Timer(); }));
    std::fflush(stdout);
    unloadAllForms(false);
    DeleteFileA(g.settingsFile.c_str());
    RemoveDirectoryA(g.settingsFolder.c_str());
    return 0;
}
