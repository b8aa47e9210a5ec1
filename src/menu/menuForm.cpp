#include "menu/menuForm.h"

#include "menu/commands.h"

#include <memory>

namespace orvelle {

namespace {

std::unique_ptr<MenuForm>& instance() {
    static std::unique_ptr<MenuForm> form;
    return form;
}

}  // namespace

MenuForm& menuForm() {
    if (!instance()) instance() = std::make_unique<MenuForm>();
    return *instance();
}

void unloadMenuForm() { instance().reset(); }

// Never shown: a window of one pixel exists only to own the menu and the shell's windows, and is
// built when one of them first needs it, not with the menu's state at start-up.
MenuForm::MenuForm() : forms::Form("menuForm", WS_POPUP, WS_EX_TOOLWINDOW, OnFirstUse{}), menu_(kMenuItems) {
    setModule({ModuleKind::Form, "menuForm"});
}

MenuForm::~MenuForm() = default;

void MenuForm::showChecks(const Settings& settings) {
    for (const MenuItemDef& def : kMenuItems)
        if (def.checkedWhen) menu_.setChecked(def.id, def.checkedWhen(settings));
}

void MenuForm::showChecks(std::initializer_list<MenuItem> items, const Settings& settings) {
    for (const MenuItem item : items) {
        const MenuItemDef& def = menuItem(item);
        if (def.checkedWhen) menu_.setChecked(item, def.checkedWhen(settings));
    }
}

void MenuForm::setVisible(MenuItem item, bool on) { menu_.setVisible(item, on); }
void MenuForm::setCaption(MenuItem item, const std::string& text) { menu_.setCaption(item, text); }

void MenuForm::popupMainMenu(HWND returnFocusTo) {
    const std::optional<MenuItem> chosen = menu_.popup(hwnd());
    if (returnFocusTo && IsWindow(returnFocusTo)) SetForegroundWindow(returnFocusTo);
    if (chosen) runMenuCommand(*chosen);
}

void MenuForm::choose(int id) {
    if (const std::optional<MenuItem> item = menu_.itemOf(id)) runMenuCommand(*item);
}

}  // namespace orvelle
