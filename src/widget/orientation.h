#pragma once
// Placing the widget for the screen's orientation, kept on the monitors.

namespace orvelle {

void mainScreen();

}  // namespace orvelle
