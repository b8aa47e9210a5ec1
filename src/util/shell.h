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

// COM, which the shell needs for verbs and URL handlers that are shell extensions: started once, on the
// one thread that opens pages and files, for as long as the object lives.
class ComSession {
public:
    ComSession();
    ~ComSession();
    ComSession(const ComSession&) = delete;
    ComSession& operator=(const ComSession&) = delete;
    bool started() const { return started_; }

private:
    bool started_ = false;
};

// The program thread's COM session: started at its first need, or just after the widget's first frame
// (which needs none, and starting COM can take a good part of a launch), and kept for the thread's life.
void useCom();

// Plays a WAV from the sounds folder, asynchronously, only when sounds are enabled and the file exists.
void playCue(const std::string& fileName);
// Whether sounds are enabled, asked at every cue; until it is set, none plays.
void setSoundSwitch(std::function<bool()> enabled);
void setSoundHook(std::function<void(const std::string& path)> hook);

}  // namespace orvelle
