#pragma once
// Screen measurements: the primary display, the monitors and their work areas.
#include "placement/placement_rules.h"

#include <vector>

namespace orvelle {

// Every monitor of the desktop, in virtual-screen pixels.
std::vector<MonitorRect> monitorRects();
// The same, less each monitor's taskbar and docked bars.
std::vector<MonitorRect> workAreaRects();
// The primary monitor's work area; all zero when it cannot be read.
MonitorRect primaryWorkArea();

float fTwipsPerPixelX();
float fTwipsPerPixelY();
void determineScreenDimensions();
// Reads the primary display's pixel size into screenWidthPixels/screenHeightPixels.
void measureScreenPixels();

}  // namespace orvelle
