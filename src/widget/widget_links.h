#pragma once
// What the widget asks of the parts above it: the menu, the preferences window, reload and quit. The
// start-up spine fills the table in; the widget only calls through it, so it includes none of them.
#include <cstdint>
#include <functional>

#include <windows.h>

namespace orvelle {

struct WidgetLinks {
    std::function<void(HWND returnFocusTo)> popupMenu;  // the right-click menu, at the pointer
    std::function<bool()> prefsVisible;                  // whether the preferences window is up
    std::function<void(int16_t keyCode, int16_t shift)> keyDown;  // a key on the widget (F5 reloads)
    std::function<void(bool endProgram)> unloadAllForms;           // every window gone (and the process)
};

inline WidgetLinks& widgetLinks() {
    static WidgetLinks links;
    return links;
}

}  // namespace orvelle
