#pragma once
// What placement asks of the parts above it: the window through whose device context the screen is
// measured. The start-up spine names the menu's hidden owner, so measuring also makes that window (or
// makes it again, when something destroyed it) long before a right click needs it.
#include <functional>

#include <windows.h>

namespace orvelle {

struct PlacementLinks {
    std::function<HWND()> measuringWindow;
};

inline PlacementLinks& placementLinks() {
    static PlacementLinks links;
    return links;
}

}  // namespace orvelle
