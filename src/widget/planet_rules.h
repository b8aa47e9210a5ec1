#pragma once
// The planet widget's arithmetic: zoom, wheel, drag, stacking and the double-click command. Pure.
#include <cstdint>
#include <optional>
#include <string>

namespace orvelle {

// The planet's key in the image list.
constexpr const char kPlanetImage[] = "planet";
constexpr double kZoomMin = 0.05, kZoomMax = 1.2, kZoomStep = 0.02;
constexpr int kResizeKeyMask = 8;  // Ctrl alone: no other key, no mouse button
constexpr int kImageLeft = 15, kImageTop = 27, kImageSize = 570;

// The zoom setter: nothing when equal to the current value (compared before clamping), otherwise
// stores the clamped value. Returns whether a repaint is due.
bool setZoomValue(double& zoom, double newValue);

// The zoom a wheel event asks for, or nothing when the event must not resize.
std::optional<double> wheelZoom(double zoom, const std::string& zoomDirection, int mouseKeys, int lineOffset,
                                const std::string& ignoreMouse);

// Text of gaugeSize after a wheel resize ("27").
std::string gaugeSizeText(double zoom);

// Where the window goes while a button is held: the grabbed point stays under the pointer.
struct Point { float x, y; };
Point dragTarget(Point windowPos, Point mouse, Point lastMouse);

// SetWindowPos insert-after value for a stacking level, or nothing for any level but 0, 1 and 2.
std::optional<intptr_t> zOrderInsertAfter(const std::string& windowLevel);

// Expands the exact lower-case tokens %userprofile% and %systemroot%; other spellings pass through.
std::string expandDblClickCommand(std::string command, const std::string& userProfile,
                                  const std::string& systemRoot);

// What a key-down does: shiftPressed afterwards (the Shift key, or any key with Shift held; a key
// without Shift clears it) and whether to reload.
struct KeyOutcome { bool shiftPressed; bool reload; };
KeyOutcome keyPressOutcome(int keyCode, int shiftMask);

}  // namespace orvelle
