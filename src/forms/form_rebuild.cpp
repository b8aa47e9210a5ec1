// A control form whose window is destroyed from outside (by the system, another program, a test) keeps
// its controls, as every form of the window base keeps what its window showed: the window built on next
// use gets the tooltip, the controls in their order, and what each of them showed.
#include "forms/controls.h"

#include <commctrl.h>

namespace forms {

// The window is still whole, its controls too: what only their windows hold is kept.
void ControlForm::windowDestroying() {
    Form::windowDestroying();
    kept_.clear();
    kept_.reserve(controls_.size());
    for (const auto& c : controls_) {
        KeptControl k;
        k.caption = c->caption();
        if (c->kind_ == Kind::ComboBox) {
            for (int i = 0, n = c->listCount(); i < n; ++i) k.items.push_back(c->listText(i));
            k.listIndex = c->listIndex();
        }
        kept_.push_back(std::move(k));
    }
}

// Gone, and every control's window and the tooltip with it: nothing may act on their handles now.
void ControlForm::windowLost() {
    tip_.release();
    for (const auto& c : controls_) {
        c->hwnd_ = nullptr;
        c->nativeProc_ = nullptr;
    }
    byHwnd_.clear();
    captured_ = nullptr;
    lastFocus_ = nullptr;
    usedKey_ = 0;
}

// Built again with no controls yet: each one comes back in creation order, so containers come before
// what they contain and Tab keeps its order, showing what it showed before.
void ControlForm::windowBuilt() {
    fitOutWindow();
    for (size_t i = 0; i < controls_.size(); ++i) {
        Control& c = *controls_[i];
        const KeptControl kept = i < kept_.size() ? kept_[i] : KeptControl{};
        // Making the window starts from the table row's style: what changed since is put back after.
        const bool visible = c.visible_;
        const int border = c.borderStyle_;
        c.create(c.style_, kept.caption);
        c.borderStyle_ = border;
        byHwnd_[c.hwnd_] = &c;
        c.place();
        if (c.visible_ != visible) c.setVisible(visible);
        if (!c.enabled_) EnableWindow(c.hwnd_, FALSE);
        if (c.kind_ == Kind::CheckBox)
            SendMessageW(c.hwnd_, BM_SETCHECK,
                         c.checkValue_ == 1 ? BST_CHECKED : c.checkValue_ == 2 ? BST_INDETERMINATE : BST_UNCHECKED, 0);
        for (const std::string& item : kept.items) c.addItem(item);
        if (kept.listIndex >= 0) SendMessageW(c.hwnd_, CB_SETCURSEL, WPARAM(kept.listIndex), 0);
        if (!c.toolTip_.empty()) addTool(c);
    }
    kept_.clear();
}

}  // namespace forms
