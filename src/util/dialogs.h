#pragma once
// The one door to message boxes, so tests can answer and observe them.
#include <functional>
#include <string>

namespace orvelle {

extern const char* const kProgramTitle;  // "orvelle"

int msgBox(const std::string& text, unsigned style, const std::string& title = kProgramTitle);

// Test seam: when set, it answers instead of a real box.
using MsgBoxHook = std::function<int(const std::string& text, unsigned style, const std::string& title)>;
void setMsgBoxHook(MsgBoxHook hook);

}  // namespace orvelle
