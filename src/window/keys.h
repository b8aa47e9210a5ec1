#pragma once
// The shift mask every mouse and key event of both toolkits carries: which of Shift, Ctrl and Alt were
// held, as bits. Read here alone, so every event spells it the same way.
#include <cstdint>

namespace win {

enum ShiftBit : int { shiftBit = 1, ctrlBit = 2, altBit = 4 };

// As the keyboard stood when the message being handled was sent.
int shiftMask();
// Of a mouse message: Shift and Ctrl from its key flags, Alt (which they do not carry) from the keyboard.
int shiftMask(uintptr_t mouseKeys);

}  // namespace win
