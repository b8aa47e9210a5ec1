#include "prefs/layout_rules.h"

#include "prefs/control_rules.h"
#include "prefs/theme_rules.h"

#include <algorithm>
#include <cstring>

namespace orvelle {

const PrefsTab& neighbourTab(const PrefsTab* current, int step) {
    constexpr int count = int(sizeof kPrefsTabs / sizeof kPrefsTabs[0]);
    // Found by its key: every file that includes the page table has a copy of its own, so the address
    // of a row from another file says nothing here.
    int at = -1;
    for (int i = 0; current && i < count; ++i)
        if (std::strcmp(kPrefsTabs[i].key, current->key) == 0) at = i;
    if (at < 0) at = step > 0 ? -1 : 0;  // the steps count from just outside the row
    return kPrefsTabs[((at + step) % count + count) % count];
}

int fittedWindowHeight(int buttonTop, int buttonHeight, int outerWidth, int clientWidth, int outerHeight,
                       int clientHeight, int belowButtons) {
    const int border = int(bankersRound((outerWidth - clientWidth) / 2.0));
    const int caption = int(bankersRound(double(outerHeight) - clientHeight - border));
    return buttonTop + buttonHeight + caption + border + belowButtons;
}

int clientHeightForPage(int pageHeight) {
    return commandRowTop(prefsLayout::pageTop, pageHeight) + prefsLayout::commandButtonHeight +
           prefsLayout::belowButtons;
}

std::vector<int> flowDown(const std::vector<FlowBox>& boxes, int& growth, bool withinLine) {
    const size_t n = boxes.size();
    // Nearest the start first: what a control moves by depends only on what lies before it.
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return boxes[a].start < boxes[b].start; });
    std::vector<int> starts(n);
    std::vector<int> moved(n, 0);  // how much further each end now lies
    int oldEnd = 0, newEnd = 0;
    for (size_t k = 0; k < n; ++k) {
        const FlowBox& b = boxes[order[k]];
        int shift = 0;
        for (size_t j = 0; j < k; ++j) {
            const FlowBox& before = boxes[order[j]];
            const bool sameLine = before.lineStart < b.lineEnd && b.lineStart < before.lineEnd;
            if (before.start + before.length <= b.start && (!withinLine || sameLine))
                shift = std::max(shift, moved[order[j]]);
        }
        starts[order[k]] = b.start + shift;
        const int length = std::max(b.length, b.needed);
        moved[order[k]] = shift + length - b.length;
        oldEnd = std::max(oldEnd, b.start + b.length);
        newEnd = std::max(newEnd, b.start + shift + length);
    }
    growth = std::max(0, newEnd - oldEnd);
    return starts;
}

std::string tabPictureFile(const std::string& stem, const std::string& shade, int sizeTag, bool clicked) {
    if (clicked) {
        // The pressed picture of the set nearest in pixels to the normal one it stands in for.
        int pixels = 0;
        for (const TabPictureSet& set : kTabPictureSets)
            if (set.tag == sizeTag) pixels = set.pixels;
        sizeTag = tabPictureSizeForPixels(pixels, true);
    }
    return stem + "-icon-" + shade + "-" + std::to_string(sizeTag) + (clicked ? "-clicked" : "") + ".jpg";
}

}  // namespace orvelle
