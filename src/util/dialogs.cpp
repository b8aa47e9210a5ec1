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
    if (hook()) return hook()(text, style, title);
    return MessageBoxW(nullptr, toWide(text).c_str(), toWide(title).c_str(), style | MB_SETFOREGROUND);
}

}  // namespace orvelle
