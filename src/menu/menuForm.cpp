#include "menu/menuForm.h"

#include "menu/commands.h"
#include "menu/menu_table.h"

#include <memory>

namespace orvelle {

namespace {

std::unique_ptr<MenuForm>& instance() {
    static std::unique_ptr<MenuForm> form;
    return form;
}

// The menu table as the toolkit's menu rows: the root is the menu itself.
const std::vector<forms::MenuRow>& menuRows() {
    static const std::vector<forms::MenuRow> rows = [] {
        std::vector<forms::MenuRow> r;
        for (size_t i = 0; i < kMenuItemCount; ++i) {
            const MenuItemDef& def = kMenuItems[i];
            if (!def.parent) continue;
            r.push_back({def.name, def.caption, std::string(def.parent) == kMenuItems[0].name ? "" : def.parent});
        }
        return r;
    }();
    return rows;
}

}  // namespace

MenuForm& menuForm() {
    if (!instance()) instance() = std::make_unique<MenuForm>();
    return *instance();
}

void unloadMenuForm() { instance().reset(); }

MenuForm::MenuForm()
    : forms::Form("menuForm", WS_POPUP, WS_EX_TOOLWINDOW), menu_(menuRows().data(), menuRows().size()) {
    setModule({ModuleKind::Form, "menuForm"});
    // Never shown: a one-twip window exists only to own the menu.
    setSize(1, 1);
}

MenuForm::~MenuForm() = default;

void MenuForm::setChecked(const std::string& name, bool on) { menu_.setChecked(name, on); }
bool MenuForm::checked(const std::string& name) const { return menu_.checked(name); }
void MenuForm::setVisible(const std::string& name, bool on) { menu_.setVisible(name, on); }
void MenuForm::setCaption(const std::string& name, const std::string& text) { menu_.setCaption(name, text); }
const std::string& MenuForm::caption(const std::string& name) const { return menu_.caption(name); }

void MenuForm::popupMainMenu(HWND returnFocusTo) {
    const std::string chosen = menu_.popup(hwnd());
    if (returnFocusTo && IsWindow(returnFocusTo)) SetForegroundWindow(returnFocusTo);
    if (!chosen.empty()) runMenuCommand(chosen);
}

void MenuForm::choose(int id) {
    const std::string name = menu_.nameOf(id);
    if (!name.empty()) runMenuCommand(name);
}

}  // namespace orvelle
