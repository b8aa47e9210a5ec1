#pragma once
// Turning the settings into the running widget's state.

namespace orvelle {

void adjustMainControls();
void setWindowZordering();
void setHidingTime();

}  // namespace orvelle
