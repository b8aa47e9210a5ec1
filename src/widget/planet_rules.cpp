/*
 * Pure arithmetic for the widget: wheel steps into zoom, pointer moves into window positions, a
 * level setting into a SetWindowPos value, and token expansion in the double-click command.
 */
#include "widget/planet_rules.h"

#include "settings/numbers.h"
#include "window/keys.h"

namespace orvelle {

bool setZoomValue(double& zoom, double newValue) {
    // Unequal but out of range still reports a change: asking for 2.0 at 1.2 stores 1.2 and
    // returns true.
    if (newValue == zoom) return false;
    zoom = newValue > kZoomMax ? kZoomMax : newValue < kZoomMin ? kZoomMin : newValue;
    return true;
}

std::optional<double> wheelZoom(double zoom, const std::string& zoomDirection, int mouseKeys, int lineOffset,
                                const std::string& ignoreMouse) {
    if (ignoreMouse == "1" || mouseKeys != kResizeKeyMask) return std::nullopt;
    const double change = kZoomStep * lineOffset;
    // Three lines at step 0.02 change 0.06: from 0.5, "up" gives 0.44 and any other direction
    // 0.56; setZoom clamps later.
    return zoomDirection == "up" ? zoom - change : zoom + change;
}

std::string gaugeSizeText(double zoom) { return doubleText(zoom * 100); }

Point dragTarget(Point windowPos, Point mouse, Point lastMouse) {
    return {windowPos.x + mouse.x - lastMouse.x, windowPos.y + mouse.y - lastMouse.y};
}

static void replaceAll(std::string& s, const std::string& token, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that itself contains the token
    // is not expanded again.
    for (size_t at = s.find(token); at != std::string::npos; at = s.find(token, at + with.size()))
        s.replace(at, token.size(), with);
}

std::optional<intptr_t> zOrderInsertAfter(const std::string& windowLevel) {
    static const intptr_t kInsertAfter[] = {1 /*HWND_BOTTOM*/, 0 /*HWND_TOP*/, -1 /*HWND_TOPMOST*/};
    // "2" matches index 2 and gives -1; "3" or "1.5" match none.
    const double level = leadingNumber(windowLevel);
    for (int i = 0; i < 3; ++i)
        if (level == i) return kInsertAfter[i];
    return std::nullopt;
}

std::string expandDblClickCommand(std::string command, const std::string& userProfile,
                                  const std::string& systemRoot) {
    replaceAll(command, "%userprofile%", userProfile);
    replaceAll(command, "%systemroot%", systemRoot);
    return command;
}

KeyOutcome keyPressOutcome(int keyCode, int shiftMask) {
    constexpr int kShiftKey = 16, kF5 = 116;
    // Only Shift arms the double-click's other action: Alt (pressed to Alt+Tab away) or Ctrl (held for
    // the wheel) must not turn the next plain double-click into opening a file.
    return {keyCode == kShiftKey || (shiftMask & win::shiftBit) != 0, keyCode == kF5};
}

}  // namespace orvelle
