#pragma once
// The preferences window's help texts as data: the plain tooltip of each control, in the order they
// are applied, and the balloon help shown over each page. Pure.
#include "prefs/prefs_table.h"

#include <cstddef>

namespace orvelle {

// One control's plain tooltip; the preferences carry theirs in their own rows.
struct PrefsTooltip {
    PrefsControl control;
    const char* text;
};
extern const PrefsTooltip kPrefsTooltips[];
extern const size_t kPrefsTooltipCount;

// Plain tooltips are on only when `enableTooltips` is exactly "1".
bool prefsTooltipsOn(const char* enableTooltips);

// The setting that lets a frame show its balloon help when it holds exactly "1".
enum class HoverGate { enableTooltips, enableBalloonTooltips };

struct PrefsHoverHelp {
    PrefsControl control;
    HoverGate gate;
    const char* title;
    const char* text;
};
extern const PrefsHoverHelp kPrefsHoverHelp[];
extern const size_t kPrefsHoverHelpCount;

// The balloon help of one control, or null when it has none.
const PrefsHoverHelp* findPrefsHoverHelp(PrefsControl control);

// How every hover balloon is shown: information icon, default colours, not centred, balloon style,
// lines wrapped at 50 characters, shown after 600 ms for 7.5 seconds.
struct HoverBalloonStyle {
    int icon = 1;
    int foreColour = -1;
    int backColour = -1;
    bool centred = false;
    bool balloon = true;
    int wrapWidth = 50;
    int initialDelayMs = 600;
    int displayMs = 7500;
};
constexpr HoverBalloonStyle kHoverBalloonStyle{};

}  // namespace orvelle
