#pragma once
// What a screen reader hears of the toolkit's windows, through MSAA. Each control answers WM_GETOBJECT
// with an object that wraps the system's standard one (CreateStdAccessibleObject) and says what the
// standard one cannot know: an input's name from the label before it (the system looks only for a
// window of the class "Static", and ours are our own), a drop-down list's name rather than its value,
// the tooltip as the description, our own classes as static text, grouping and graphic, and a control
// on a hidden page as hidden. Dynamic annotation (IAccPropServices) would say the same with less code,
// but Wine answers it E_NOTIMPL, so the tests could not see it. The library is loaded at the first
// question, so a launch, and a Windows without it, never wait for it.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace forms {

class Control;

// What a screen reader is told of a control beyond what its window says. Filled in by the window that
// knows its layout.
struct AccessFacts {
    const Control* label = nullptr;  // the label (or page frame) whose caption names it
    std::string name;                // words of its own, where no label names it
    bool decorative = false;         // drawn only: hidden from the tree
};

// A control's name as a screen reader says it.
std::string accessibleNameOf(const Control& c);

// The answer to WM_GETOBJECT for a control of the toolkit; 0 leaves it to the system.
LRESULT answerGetObject(Control& c, WPARAM wp, LPARAM lp);

// A row of tabs that the mouse clicks on pictures, given to the keyboard and to screen readers as a tab
// control has it: one Tab stop of its own, where Left and Right (Home and End) switch the page, the
// focused tab with a dotted rectangle, and an MSAA page tab list of page tabs, the shown one selected.
// Its window is a tab stop of no size: the pictures stay what the mouse sees.
class TabList {
public:
    struct Tab {
        Control* frame;            // the tab's frame: its place, and where the focus rectangle shows
        const Control* described;  // whose tooltip describes the tab
        std::string caption;
    };
    // `shown` gives the shown tab's position; `show` shows another, as a click on it does.
    TabList(std::string name, std::vector<Tab> tabs, std::function<int()> shown, std::function<void(int)> show);
    ~TabList();
    TabList(const TabList&) = delete;
    TabList& operator=(const TabList&) = delete;

    // Makes the window in `parent`, next after `after` in the keyboard's order (again after the parent
    // was built again).
    void build(HWND parent, HWND after);
    HWND hwnd() const { return hwnd_; }
    // The page changed (by any means): the focus rectangle follows, and readers hear of it.
    void shownChanged();

private:
    friend class TabListObject;
    static LRESULT CALLBACK proc(HWND, UINT, WPARAM, LPARAM);
    int shownTab() const;
    void markFocus();
    void notify(DWORD event) const;

    std::string name_;
    std::vector<Tab> tabs_;
    std::function<int()> shown_;
    std::function<void(int)> show_;
    HWND hwnd_ = nullptr;
};

}  // namespace forms
