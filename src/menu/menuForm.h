#pragma once
// The hidden form that owns the right-click menu and lends its window handle to what the menu opens.
#include "forms/forms.h"
#include "forms/menu.h"
#include "menu/menu_table.h"

#include <initializer_list>
#include <string>

namespace orvelle {

class MenuForm : public forms::Form {
public:
    MenuForm();
    ~MenuForm() override;

    // Pops the menu up at the pointer. When it closes, the keyboard focus goes back to `returnFocusTo`
    // (the window the menu was opened from) before the chosen command runs: left here, the focus
    // would rest in this hidden window, where nothing the user can see answers a key.
    void popupMainMenu(HWND returnFocusTo = nullptr);
    // Runs the command of the item with this command id (what choosing it does).
    void choose(int commandId);

    // Puts the check marks of these items (every check item, when none is named) as the settings say.
    void showChecks(const Settings& settings);
    void showChecks(std::initializer_list<MenuItem> items, const Settings& settings);
    void setVisible(MenuItem item, bool visible);
    void setCaption(MenuItem item, const std::string& caption);

    HMENU popup() const { return menu_.handle(); }

protected:
    // Nothing closes the menu's owner but unloading: without it no menu could open again.
    void closeRequested() override {}

private:
    forms::MenuOf<MenuItem> menu_;  // the rows of the menu table
};

MenuForm& menuForm();
void unloadMenuForm();

}  // namespace orvelle
