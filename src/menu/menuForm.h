#pragma once
// The hidden form that owns the right-click menu and lends its window handle and device context.
#include "forms/forms.h"
#include "forms/menu.h"

#include <string>
#include <vector>

namespace orvelle {

class MenuForm : public forms::Form {
public:
    MenuForm();
    ~MenuForm() override;

    // Pops the menu up at the pointer. When it closes, the keyboard focus goes back to `returnFocusTo`
    // (the window the menu was opened from) before the chosen command runs: left here, the focus
    // would rest in this hidden window, where nothing the user can see answers a key.
    void popupMainMenu(HWND returnFocusTo = nullptr);
    // Runs the click handler of the item with this command id (what choosing it does).
    void choose(int commandId);

    void setChecked(const std::string& name, bool checked);
    bool checked(const std::string& name) const;
    void setVisible(const std::string& name, bool visible);
    void setCaption(const std::string& name, const std::string& caption);
    const std::string& caption(const std::string& name) const;

    HMENU popup() const { return menu_.handle(); }

protected:
    // Nothing closes the menu's owner but unloading: without it no menu could open again.
    void closeRequested() override {}

private:
    forms::PopupMenu menu_;  // the rows of the menu table
};

MenuForm& menuForm();
void unloadMenuForm();

}  // namespace orvelle
