#include "forms/menu.h"

#include "util/error_text.h"
#include "util/wide.h"

namespace forms {

namespace {
constexpr int kFirstCommandId = 2000;
}

PopupMenu::PopupMenu(const MenuRow* rows, size_t count) {
    for (size_t i = 0; i < count; ++i) items_.push_back({rows[i].name, rows[i].caption, rows[i].parent});
    rebuild();
}

PopupMenu::~PopupMenu() = default;

size_t PopupMenu::indexOf(const std::string& name) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].name == name) return i;
    throw orvelle::AppError(orvelle::errSubscript, "Subscript out of range");
}

void PopupMenu::setCaption(const std::string& name, const std::string& caption) {
    Item& item = items_[indexOf(name)];
    if (item.caption == caption) return;
    item.caption = caption;
    rebuild();
}

const std::string& PopupMenu::caption(const std::string& name) const { return items_[indexOf(name)].caption; }

void PopupMenu::setChecked(const std::string& name, bool checked) {
    Item& item = items_[indexOf(name)];
    if (item.checked == checked) return;
    item.checked = checked;
    rebuild();
}

bool PopupMenu::checked(const std::string& name) const { return items_[indexOf(name)].checked; }

void PopupMenu::setVisible(const std::string& name, bool visible) {
    Item& item = items_[indexOf(name)];
    if (item.visible == visible) return;
    item.visible = visible;
    rebuild();
}

int PopupMenu::commandId(const std::string& name) const { return kFirstCommandId + int(indexOf(name)); }

std::string PopupMenu::nameOf(int commandId) const {
    const int i = commandId - kFirstCommandId;
    return i >= 0 && size_t(i) < items_.size() ? items_[size_t(i)].name : std::string();
}

// Built whole from the rows and their state: a few items, changed only by a user's choice.
void PopupMenu::rebuild() {
    menu_.reset(CreatePopupMenu());
    std::vector<std::pair<std::string, HMENU>> menus = {{"", menu_.get()}};
    auto menuNamed = [&](const std::string& name) -> HMENU {
        for (const auto& m : menus)
            if (m.first == name) return m.second;
        return nullptr;
    };
    auto hasChildren = [&](const std::string& name) {
        for (const Item& i : items_)
            if (i.parent == name) return true;
        return false;
    };
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        HMENU parent = menuNamed(item.parent);
        if (!parent || !item.visible) continue;
        if (item.caption == "-") {
            AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);
        } else if (hasChildren(item.name)) {
            HMENU sub = CreatePopupMenu();
            AppendMenuW(parent, MF_STRING | MF_POPUP, UINT_PTR(sub), orvelle::toWide(item.caption).c_str());
            menus.push_back({item.name, sub});
        } else {
            AppendMenuW(parent, MF_STRING | (item.checked ? MF_CHECKED : MF_UNCHECKED), UINT_PTR(kFirstCommandId + i),
                        orvelle::toWide(item.caption).c_str());
        }
    }
}

std::string PopupMenu::popup(HWND owner) {
    POINT at = {};
    GetCursorPos(&at);
    return popup(owner, at);
}

std::string PopupMenu::popup(HWND owner, POINT at) {
    // Without the foreground the menu would not close when the user clicks elsewhere.
    SetForegroundWindow(owner);
    const int id = int(TrackPopupMenu(menu_.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN, at.x, at.y, 0, owner,
                                      nullptr));
    PostMessageW(owner, WM_NULL, 0, 0);
    return nameOf(id);
}

}  // namespace forms
