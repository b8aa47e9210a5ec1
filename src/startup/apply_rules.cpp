/*
 * Pure rules turning settings texts into widget values and menu captions.
 */
#include "startup/apply_rules.h"

namespace orvelle {

int16_t hidingMinutesFor(const std::string& hidingTime, int16_t current) {
    static const struct { const char* index; int16_t minutes; } kTimes[] = {
        {"0", 1}, {"1", 5}, {"2", 10}, {"3", 20}, {"4", 30}, {"5", 60},
    };
    // Exact text match: "3" gives 20 minutes, while "6" or " 3" match nothing and return current.
    for (const auto& t : kTimes)
        if (hidingTime == t.index) current = t.minutes;
    return current;
}

std::string zoomDirectionFor(const std::string& scrollWheelDirection) {
    return scrollWheelDirection == "0" ? "up" : "down";
}

std::optional<std::string> hideCaption(int16_t minutes) {
    // Zero or fewer minutes give no caption, so the design caption stays.
    if (minutes <= 0) return std::nullopt;
    return "Hide Widget for " + std::to_string(minutes) + " min.";
}

std::optional<std::string> editEntryCaption(const std::string& debug, const std::string& defaultEditor) {
    if (debug != "1" || defaultEditor.empty()) return std::nullopt;
    return "Edit Widget using " + defaultEditor;
}

}  // namespace orvelle
