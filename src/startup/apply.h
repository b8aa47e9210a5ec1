#pragma once
// Turning the settings into the running widget's state.

namespace orvelle {

void adjustMainControls();
void setHidingTime();

}  // namespace orvelle
