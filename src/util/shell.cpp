/*
 * Opens files and pages through the shell and plays sound cues, and tests can set a hook for each
 * of them. The hooks and the sound switch live in function-local statics. shellOpen starts the
 * thread's COM session through useCom before it calls ShellExecute.
 */
#include "util/shell.h"

#include "util/files.h"
#include "util/on_demand.h"
#include "util/wide.h"

#include <windows.h>
#include <mmsystem.h>
#include <objbase.h>

namespace orvelle {

static ShellHook& shellHook() {
    static ShellHook h;
    return h;
}
static std::function<void(const std::string&)>& soundHook() {
    static std::function<void(const std::string&)> h;
    return h;
}

static std::function<bool()>& soundSwitch() {
    static std::function<bool()> s;
    return s;
}

void setShellHook(ShellHook h) { shellHook() = std::move(h); }
void setSoundSwitch(std::function<bool()> enabled) { soundSwitch() = std::move(enabled); }
void setSoundHook(std::function<void(const std::string&)> h) { soundHook() = std::move(h); }

long long shellOpen(const ShellCall& c) {
    if (shellHook()) return shellHook()(c);
    useCom();
    const std::wstring verb = toWide(c.verb), file = toWide(c.file), parameters = toWide(c.parameters),
                       directory = toWide(c.directory);
    // Empty parameters or an empty folder are passed as null, which ShellExecute reads as none.
    auto orNull = [](const std::wstring& s) { return s.empty() ? nullptr : s.c_str(); };
    return reinterpret_cast<long long>(
        ShellExecuteW(c.owner, verb.c_str(), file.c_str(), orNull(parameters), orNull(directory), c.show));
}

// Apartment-threaded, as the shell's own objects expect; without OLE1 DDE, as ShellExecute advises.
ComSession::ComSession()
    : started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}

ComSession::~ComSession() {
    // started_ is true only when CoInitializeEx succeeded, so each CoUninitialize balances one
    // successful start.
    if (started_) CoUninitialize();
}

void useCom() {
    static const ComSession com;
    (void)com;
}

void playCue(const std::string& fileName) {
    // An unset switch counts as off, and a missing file stays silent before any hook sees it.
    if (!soundSwitch() || !soundSwitch()()) return;
    const std::string path = programFolder() + "\\resources\\sounds\\" + fileName;
    if (!fFExists(path)) return;
    if (soundHook()) return soundHook()(path);
    // SND_NODEFAULT keeps a failed play from sounding the system's default sound.
    playSoundOnDemand(toWide(path).c_str(), SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

}  // namespace orvelle
