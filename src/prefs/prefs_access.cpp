// The preferences window for screen readers and the keyboard: each control told who names it, the
// tab row's pictures hidden behind a tab list that Tab reaches before the page.
#include "prefs/planetPrefs.h"

#include "prefs/prefs_access_table.h"
#include "prefs/prefs_table.h"

namespace orvelle {

void PlanetPrefs::describeForScreenReaders() {
    for (const PrefsAccessName& n : kPrefsAccessNames) {
        forms::AccessFacts& facts = ctl(n.control).access;
        if (n.name) facts.name = n.name;
        else facts.label = &ctl(n.label);
    }
    for (const PrefsControl c : kPrefsDecorative) ctl(c).access.decorative = true;
    std::vector<forms::TabList::Tab> tabs;
    for (const PrefsTab& t : kPrefsTabs) {
        for (const PrefsControl drawn : {t.buttonFrame, t.image, t.imageClicked, t.label})
            ctl(drawn).access.decorative = true;
        tabs.push_back({&ctl(t.buttonFrame), &ctl(t.image), t.caption});
    }
    tabRow_ = std::make_unique<forms::TabList>(
        "Pages", std::move(tabs),
        [this] {
            for (size_t i = 0; i < std::size(kPrefsTabs); ++i)
                if (ctl(kPrefsTabs[i].page).visible()) return int(i);
            return -1;
        },
        [this](int i) { picButtonMouseUpEvent(kPrefsTabs[size_t(i)]); });
    tabRow_->build(hwnd(), ctl(kPrefsTabs[std::size(kPrefsTabs) - 1].buttonFrame).hwnd());
}

HWND PlanetPrefs::firstFocus() {
    if (!tabRow_ || !tabRow_->hwnd()) return ControlForm::firstFocus();
    // While the pages change nothing after the row is shown: the keyboard waits for the new page.
    const HWND next = GetNextDlgTabItem(hwnd(), tabRow_->hwnd(), FALSE);
    return next == tabRow_->hwnd() ? nullptr : next;
}

void PlanetPrefs::windowBuilt() {
    ControlForm::windowBuilt();
    if (tabRow_) tabRow_->build(hwnd(), ctl(kPrefsTabs[std::size(kPrefsTabs) - 1].buttonFrame).hwnd());
}

}  // namespace orvelle
