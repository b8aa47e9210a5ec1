/*
 * Keeps the items as plain records and rebuilds the whole native menu after any change that alters
 * one, so captions, check marks and visibility live in items_ and the handle is derived from them.
 * An item's native command id is kFirstCommandId plus its index in items_, which lets popup() turn
 * TrackPopupMenu's returned command back into the caller's id through itemOf(). Every lookup by id
 * goes through indexOf, which throws for an id that no row has.
 */
#include "forms/menu.h"

#include "util/error_text.h"
#include "util/wide.h"

namespace forms {

namespace {
// Above zero because TrackPopupMenu returns 0 when the menu closes without a choice, and 0 then
// maps to a negative index, so to no item.
constexpr int kFirstCommandId = 2000;
}

PopupMenu::PopupMenu(const std::vector<MenuRow>& rows) {
    // Row order is kept: rebuild can attach a row only to a submenu whose row came before it.
    for (const MenuRow& r : rows) items_.push_back({r.id, r.caption, r.parent});
    rebuild();
}

PopupMenu::~PopupMenu() = default;

// A linear search; if two rows share an id, the first one wins.
size_t PopupMenu::indexOf(int id) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].id == id) return i;
    throw orvelle::AppError(orvelle::errSubscript, "Subscript out of range");
}

void PopupMenu::setCaption(int id, const std::string& caption) {
    Item& item = items_[indexOf(id)];
    if (item.caption == caption) return;
    item.caption = caption;
    rebuild();
}

const std::string& PopupMenu::caption(int id) const { return items_[indexOf(id)].caption; }

void PopupMenu::setChecked(int id, bool checked) {
    Item& item = items_[indexOf(id)];
    if (item.checked == checked) return;
    item.checked = checked;
    rebuild();
}

bool PopupMenu::checked(int id) const { return items_[indexOf(id)].checked; }

void PopupMenu::setVisible(int id, bool visible) {
    Item& item = items_[indexOf(id)];
    if (item.visible == visible) return;
    item.visible = visible;
    rebuild();
}

int PopupMenu::commandId(int id) const { return kFirstCommandId + int(indexOf(id)); }

std::optional<int> PopupMenu::itemOf(int commandId) const {
    const int i = commandId - kFirstCommandId;
    // With 25 items, 2003 gives index 3 and that item's id, while 2025 or a dismissed menu's 0
    // gives nothing.
    if (i < 0 || size_t(i) >= items_.size()) return std::nullopt;
    return items_[size_t(i)].id;
}

// Built whole from the rows and their state: a few items, changed only by a user's choice.
void PopupMenu::rebuild() {
    // Replacing the handle frees the previous native menu before the new one is filled.
    menu_.reset(CreatePopupMenu());
    std::vector<std::pair<int, HMENU>> menus = {{kMenuTop, menu_.get()}};
    auto menuOf = [&](int id) -> HMENU {
        for (const auto& m : menus)
            if (m.first == id) return m.second;
        return nullptr;
    };
    auto hasChildren = [&](int id) {
        for (const Item& i : items_)
            if (i.parent == id) return true;
        return false;
    };
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        HMENU parent = menuOf(item.parent);
        // A hidden submenu is never added to menus, so the rows under it find no parent here and
        // are left out with it.
        if (!parent || !item.visible) continue;
        // A separator is recognised by its caption alone, not by any kind.
        if (item.caption == "-") {
            AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);
        } else if (hasChildren(item.id)) {
            HMENU sub = CreatePopupMenu();
            AppendMenuW(parent, MF_STRING | MF_POPUP, UINT_PTR(sub), orvelle::toWide(item.caption).c_str());
            menus.push_back({item.id, sub});
        } else {
            // The id comes from i, the item's place among all items, so hiding one item does not
            // shift the command ids of the others.
            AppendMenuW(parent, MF_STRING | (item.checked ? MF_CHECKED : MF_UNCHECKED), UINT_PTR(kFirstCommandId + i),
                        orvelle::toWide(item.caption).c_str());
        }
    }
}

std::optional<int> PopupMenu::popup(HWND owner) {
    POINT at = {};
    GetCursorPos(&at);
    return popup(owner, at);
}

std::optional<int> PopupMenu::popup(HWND owner, POINT at) {
    // Without the foreground the menu would not close when the user clicks elsewhere.
    SetForegroundWindow(owner);
    const int id = int(TrackPopupMenu(menu_.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN, at.x, at.y, 0, owner,
                                      nullptr));
    PostMessageW(owner, WM_NULL, 0, 0);
    return itemOf(id);
}

}  // namespace forms
