#pragma once
// Screen measurements and placing the widget for the screen's orientation.

namespace orvelle {

float fTwipsPerPixelX();
float fTwipsPerPixelY();
void determineScreenDimensions();
// Reads the primary display's pixel size into screenWidthPixels/screenHeightPixels.
void measureScreenPixels();
void mainScreen();

}  // namespace orvelle
