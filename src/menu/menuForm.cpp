#include "menu/menuForm.h"

#include "menu/commands.h"
#include "menu/menu_table.h"
#include "util/error_text.h"
#include "util/wide.h"

#include <memory>

namespace orvelle {

namespace {

constexpr int kFirstCommandId = 1000;

std::unique_ptr<MenuForm>& instance() {
    static std::unique_ptr<MenuForm> form;
    return form;
}

size_t indexOf(const std::string& name) {
    for (size_t i = 0; i < kMenuItemCount; ++i)
        if (name == kMenuItems[i].name) return i;
    throw AppError(errSubscript, "Subscript out of range");
}

}  // namespace

MenuForm& menuForm() {
    if (!instance()) instance() = std::make_unique<MenuForm>();
    return *instance();
}

void unloadMenuForm() { instance().reset(); }

MenuForm::MenuForm() : forms::Form("menuForm", WS_POPUP, WS_EX_TOOLWINDOW) {
    // Never shown: a one-twip window exists only to own the menu.
    setSize(1, 1);
    items_.resize(kMenuItemCount);
    for (size_t i = 0; i < kMenuItemCount; ++i) items_[i].caption = kMenuItems[i].caption;
    rebuild();
}

MenuForm::~MenuForm() {
    if (popup_) DestroyMenu(popup_);
}

MenuForm::ItemState& MenuForm::state(const std::string& name) { return items_[indexOf(name)]; }
const MenuForm::ItemState& MenuForm::state(const std::string& name) const { return items_[indexOf(name)]; }

void MenuForm::setChecked(const std::string& name, bool on) {
    state(name).checked = on;
    rebuild();
}
bool MenuForm::checked(const std::string& name) const { return state(name).checked; }
void MenuForm::setVisible(const std::string& name, bool on) {
    state(name).visible = on;
    rebuild();
}
void MenuForm::setCaption(const std::string& name, const std::string& text) {
    state(name).caption = text;
    rebuild();
}
const std::string& MenuForm::caption(const std::string& name) const { return state(name).caption; }

// Native menus cannot hide an item, so the menu is rebuilt from the table and the item states.
void MenuForm::rebuild() {
    if (popup_) DestroyMenu(popup_);
    popup_ = CreatePopupMenu();
    std::vector<std::pair<const char*, HMENU>> menus = {{"mnuMainMenu", popup_}};
    auto menuNamed = [&](const char* name) -> HMENU {
        for (auto& m : menus)
            if (std::string(m.first) == name) return m.second;
        return nullptr;
    };
    for (size_t i = 0; i < kMenuItemCount; ++i) {
        const MenuItemDef& def = kMenuItems[i];
        const ItemState& st = items_[i];
        HMENU parent = def.parent ? menuNamed(def.parent) : nullptr;
        if (!parent || !st.visible) continue;
        if (def.kind == MenuKind::separator) {
            AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);
        } else if (def.kind == MenuKind::submenu) {
            HMENU sub = CreatePopupMenu();
            AppendMenuW(parent, MF_STRING | MF_POPUP, UINT_PTR(sub), toWide(st.caption).c_str());
            menus.push_back({def.name, sub});
        } else {
            AppendMenuW(parent, MF_STRING | (st.checked ? MF_CHECKED : MF_UNCHECKED), kFirstCommandId + i,
                        toWide(st.caption).c_str());
        }
    }
}

void MenuForm::popupMainMenu(HWND returnFocusTo) {
    POINT at;
    GetCursorPos(&at);
    HWND owner = hwnd();
    // Without the foreground the menu would not close when the user clicks elsewhere.
    SetForegroundWindow(owner);
    const int id = TrackPopupMenu(popup_, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN, at.x, at.y, 0, owner,
                                  nullptr);
    PostMessageW(owner, WM_NULL, 0, 0);
    if (returnFocusTo && IsWindow(returnFocusTo)) SetForegroundWindow(returnFocusTo);
    if (id) choose(id);
}

void MenuForm::choose(int id) {
    const size_t index = size_t(id - kFirstCommandId);
    if (index >= kMenuItemCount) return;
    runMenuCommand(kMenuItems[index].name);
}

}  // namespace orvelle
