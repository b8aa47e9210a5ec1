#pragma once
// What the preferences window asks of the parts above it: the right-click menu's commands it offers
// again (about, the outside pages) and bringing the widget in line with saved settings. The start-up
// spine fills the table in.
#include <functional>
#include <string>

namespace orvelle {

struct PrefsLinks {
    std::function<void(const std::string& itemName)> menuCommand;  // a menu item's command, by its name
    std::function<void()> applySettings;                            // the widget follows the settings
};

inline PrefsLinks& prefsLinks() {
    static PrefsLinks links;
    return links;
}

}  // namespace orvelle
