#pragma once
// What the preferences window asks of the part above it: bringing the widget in line with saved
// settings, which the start-up spine does. The spine fills the table in.
#include <functional>

namespace orvelle {

struct PrefsLinks {
    std::function<void()> applySettings;  // the widget follows the settings
};

inline PrefsLinks& prefsLinks() {
    static PrefsLinks links;
    return links;
}

}  // namespace orvelle
