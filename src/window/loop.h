#pragma once
// The message loop, its queued and timed jobs, timers, window classes and the common controls: what
// both toolkits build their windows on.
#include <functional>
#include <memory>
#include <string>

#include <windows.h>

namespace win {

// Registers a window class of ours once, entered through the safe edge by `proc`, with `windowExtra`
// bytes of its own in every window.
void registerClass(const wchar_t* name, WNDPROC proc, UINT style, HBRUSH background = nullptr, int windowExtra = 0);

// ---- timers -------------------------------------------------------------------------------------------
class Timer {
public:
    Timer(unsigned intervalMs, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    std::function<void()> onTick;

private:
    friend LRESULT CALLBACK loopProc(HWND, UINT, WPARAM, LPARAM);
    unsigned interval_;
    bool enabled_ = false;
    UINT_PTR id_;
};

// How many timers are running: each one wakes an idle program at its period.
int runningTimers();

// ---- the loop -----------------------------------------------------------------------------------------
bool messageLoopRunning();
// How many times the loop has been entered in this process (a reload must not add to it).
int messageLoopEntries();
// Enters the loop; returns when it ends. Refuses to nest: a call while running returns at once.
void runMessageLoop();
void quitMessageLoop();

// Looks at every key message before it is translated; true when it was used (a toolkit's dialog
// keyboard handling: Tab, mnemonics, Escape).
using MessageFilter = bool (*)(MSG& msg);
void addMessageFilter(MessageFilter filter);

// Runs `job` once the current message has been handled: for work that tears down the window whose
// handler asked for it.
void runSoon(std::function<void()> job);
// Runs `job` once, `ms` milliseconds from now, when the loop gets to it (timer messages wait for
// everything else: queued work, input, painting).
void runAfter(unsigned ms, std::function<void()> job);
// The same for work that belongs to `owner`: it is dropped if the owner has gone by then (a reload
// that came first queues its own).
void runAfter(unsigned ms, std::weak_ptr<const void> owner, std::function<void()> job);

// Loads the common controls (tooltips, sliders) before the first window that needs them: a launch
// does not wait for them before its first frame.
void useCommonControls();

// ---- tooltips -----------------------------------------------------------------------------------------
// A tooltip window: unowned unless `owner` is given, topmost, never showing & as a mnemonic.
HWND makeToolTip(DWORD style, HWND owner = nullptr);
// Shows `text` for the window `tool` (a control, or the whole `owner`), following it with a subclass.
void addTool(HWND tip, HWND owner, HWND tool, const std::wstring& text, UINT extraFlags = 0);
void removeTool(HWND tip, HWND owner, HWND tool);

}  // namespace win
