#pragma once
// Shell opening and sound cues: the program's doors to the outside, observable by tests.
#include <functional>
#include <string>

struct HWND__;
typedef HWND__* HWND;

namespace orvelle {

struct ShellCall {
    HWND owner;
    std::string verb, file, parameters, directory;
    int show;
};

// Returns ShellExecute's value (above 32 is success).
long long shellOpen(const ShellCall& call);
using ShellHook = std::function<long long(const ShellCall&)>;
void setShellHook(ShellHook hook);

// Plays a WAV from the sounds folder, asynchronously, only when sounds are enabled and the file exists.
void playCue(const std::string& fileName);
void setSoundHook(std::function<void(const std::string& path)> hook);

}  // namespace orvelle
