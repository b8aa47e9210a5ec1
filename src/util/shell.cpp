#include "util/shell.h"

#include "startup/globals.h"
#include "util/files.h"

#include <windows.h>
#include <mmsystem.h>

namespace orvelle {

static ShellHook& shellHook() {
    static ShellHook h;
    return h;
}
static std::function<void(const std::string&)>& soundHook() {
    static std::function<void(const std::string&)> h;
    return h;
}

void setShellHook(ShellHook h) { shellHook() = std::move(h); }
void setSoundHook(std::function<void(const std::string&)> h) { soundHook() = std::move(h); }

long long shellOpen(const ShellCall& c) {
    if (shellHook()) return shellHook()(c);
    auto orNull = [](const std::string& s) { return s.empty() ? nullptr : s.c_str(); };
    return reinterpret_cast<long long>(ShellExecuteA(c.owner, c.verb.c_str(), c.file.c_str(), orNull(c.parameters),
                                                     orNull(c.directory), c.show));
}

void playCue(const std::string& fileName) {
    if (g.settings.enableSounds != "1") return;
    const std::string path = programFolder() + "\\resources\\sounds\\" + fileName;
    if (!fFExists(path)) return;
    if (soundHook()) return soundHook()(path);
    PlaySoundA(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

}  // namespace orvelle
