#pragma once
// A form's own popup menu, declared as rows: items with captions and check marks, separators and
// submenus. It is never a menu bar; it pops up where the pointer is and says which item was chosen.
// Items are known by the caller's identifiers (an enum of its menu table), never by a name.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "forms/menu_rows.h"
#include "window/handles.h"

namespace forms {

constexpr int kMenuTop = -1;  // the parent of the items at the menu's top

struct MenuRow {
    int id;               // the caller's identifier of the item
    const char* caption;  // "-" for a separator
    int parent;           // the id of the submenu item it belongs to; kMenuTop for the menu itself
};

class PopupMenu {
public:
    explicit PopupMenu(const std::vector<MenuRow>& rows);
    ~PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    // By item id; an id outside the rows is error 9 (subscript out of range).
    void setCaption(int id, const std::string& caption);
    const std::string& caption(int id) const;
    void setChecked(int id, bool checked);
    bool checked(int id) const;
    // A hidden item is left out of the menu (a native menu cannot hide one).
    void setVisible(int id, bool visible);

    // Pops the menu up at the pointer for `owner` (items answer either mouse button) and returns the
    // id of the item chosen, or nothing when the menu was closed without a choice.
    std::optional<int> popup(HWND owner);
    // The same at a point of the screen (a menu asked for from the keyboard opens at its control).
    std::optional<int> popup(HWND owner, POINT at);

    HMENU handle() const { return menu_.get(); }
    // The command id an item carries in the native menu, for reading the menu back.
    int commandId(int id) const;
    // The item that carries this command id, if any.
    std::optional<int> itemOf(int commandId) const;

private:
    struct Item {
        int id;
        std::string caption;
        int parent;
        bool checked = false, visible = true;
    };
    size_t indexOf(int id) const;
    void rebuild();

    std::vector<Item> items_;
    win::Menu menu_;  // its submenus go with it
};

// The toolkit's rows of a menu table (forms/menu_rows.h): its root row is the menu itself.
template <class Row, size_t N>
std::vector<MenuRow> menuRowsOf(const Row (&table)[N]) {
    std::vector<MenuRow> rows;
    for (const Row& r : table) {
        if (r.kind == MenuKind::root) continue;
        const bool top = table[size_t(r.parent)].kind == MenuKind::root;
        rows.push_back({int(r.id), r.caption, top ? kMenuTop : int(r.parent)});
    }
    return rows;
}

// A menu built from a table and keyed by the table's enum: an item the table does not have cannot be
// named.
template <class Id>
class MenuOf {
public:
    template <class Row, size_t N>
    explicit MenuOf(const Row (&table)[N]) : menu_(menuRowsOf(table)) {}

    void setCaption(Id id, const std::string& caption) { menu_.setCaption(int(id), caption); }
    const std::string& caption(Id id) const { return menu_.caption(int(id)); }
    void setChecked(Id id, bool checked) { menu_.setChecked(int(id), checked); }
    bool checked(Id id) const { return menu_.checked(int(id)); }
    void setVisible(Id id, bool visible) { menu_.setVisible(int(id), visible); }

    std::optional<Id> popup(HWND owner) { return asId(menu_.popup(owner)); }
    std::optional<Id> popup(HWND owner, POINT at) { return asId(menu_.popup(owner, at)); }

    HMENU handle() const { return menu_.handle(); }
    int commandId(Id id) const { return menu_.commandId(int(id)); }
    std::optional<Id> itemOf(int commandId) const { return asId(menu_.itemOf(commandId)); }

private:
    static std::optional<Id> asId(std::optional<int> id) {
        return id ? std::optional<Id>(Id(*id)) : std::nullopt;
    }
    PopupMenu menu_;
};

}  // namespace forms
