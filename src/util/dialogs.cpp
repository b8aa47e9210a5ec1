#include "util/dialogs.h"

#include "util/wide.h"

#include <windows.h>

namespace orvelle {

const char* const kProgramTitle = "orvelle";

static MsgBoxHook& hook() {
    static MsgBoxHook h;
    return h;
}

void setMsgBoxHook(MsgBoxHook h) { hook() = std::move(h); }

int msgBox(const std::string& text, unsigned style, const std::string& title) {
    return msgBox(GetActiveWindow(), text, style, title);
}

int msgBox(HWND owner, const std::string& text, unsigned style, const std::string& title) {
    if (hook()) return hook()(text, style, title);
    // A box owned by a window that is gone or hidden would have no taskbar button and could be lost
    // behind other windows: it stands alone then.
    if (owner && (!IsWindow(owner) || !IsWindowVisible(owner))) owner = nullptr;
    return MessageBoxW(owner, toWide(text).c_str(), toWide(title).c_str(), style | MB_SETFOREGROUND);
}

}  // namespace orvelle
