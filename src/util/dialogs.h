#pragma once
// The one door to message boxes, so tests can answer and observe them.
#include <functional>
#include <string>

// The window handle type without all of <windows.h>: the same type the system headers declare.
typedef struct HWND__* HWND;

namespace orvelle {

extern const char* const kProgramTitle;  // "orvelle"

// A box is owned by a window and modal to it: the window takes no input, and cannot be closed under
// the box, until the box is answered. Without an owner given, the window of ours that is active
// owns it (the one whose handler is reporting), so a box never leaves its window usable behind it.
int msgBox(const std::string& text, unsigned style, const std::string& title = kProgramTitle);
int msgBox(HWND owner, const std::string& text, unsigned style, const std::string& title = kProgramTitle);

// Test seam: when set, it answers instead of a real box.
using MsgBoxHook = std::function<int(const std::string& text, unsigned style, const std::string& title)>;
void setMsgBoxHook(MsgBoxHook hook);

}  // namespace orvelle
