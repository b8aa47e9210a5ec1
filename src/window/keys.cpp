/*
 * Builds the Shift, Ctrl and Alt bit mask from the keyboard state or from a mouse message's key
 * flags.
 */
#include "window/keys.h"

#include <windows.h>

namespace win {

// GetKeyState is negative while the key is down.
static int altHeld() { return GetKeyState(VK_MENU) < 0 ? altBit : 0; }

int shiftMask() {
    return (GetKeyState(VK_SHIFT) < 0 ? shiftBit : 0) | (GetKeyState(VK_CONTROL) < 0 ? ctrlBit : 0) | altHeld();
}

int shiftMask(uintptr_t mouseKeys) {
    return ((mouseKeys & MK_SHIFT) ? shiftBit : 0) | ((mouseKeys & MK_CONTROL) ? ctrlBit : 0) | altHeld();
}

}  // namespace win
