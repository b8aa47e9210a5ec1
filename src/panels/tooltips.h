#pragma once
// Balloon tooltips for any window, one at a time, and the planet widget's own tooltip.
#include <string>

#include <windows.h>

namespace canvas {
class Widget;
}

namespace orvelle {

void CreateToolTip(HWND owner, const std::string& text, int icon, const std::string& title, long textColour,
                   long backColour, bool centred, bool balloon, int maxLineLength, int initialDelayMs,
                   int visibleMs);
void DestroyToolTip();
// The single balloon tooltip window, or null.
HWND currentToolTip();

// The planet's own tooltip (on the given widget, when there is one) and the shared tooltip's font.
void setMainTooltips(canvas::Widget* planet);
void ChangeToolTipWidgetDefaultSettings(canvas::Widget& w);

}  // namespace orvelle
