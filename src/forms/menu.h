#pragma once
// A form's own popup menu, declared as rows: items with captions and check marks, separators and
// submenus. It is never a menu bar; it pops up where the pointer is and says which item was chosen.
#include <cstddef>
#include <string>
#include <vector>

#include <windows.h>

#include "window/handles.h"

namespace forms {

struct MenuRow {
    const char* name;
    const char* caption;  // "-" for a separator
    const char* parent;   // the submenu item it belongs to; "" for the menu itself
};

class PopupMenu {
public:
    PopupMenu(const MenuRow* rows, size_t count);
    ~PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    // By item name; a name outside the rows is error 9 (subscript out of range).
    void setCaption(const std::string& name, const std::string& caption);
    const std::string& caption(const std::string& name) const;
    void setChecked(const std::string& name, bool checked);
    bool checked(const std::string& name) const;
    // A hidden item is left out of the menu (a native menu cannot hide one).
    void setVisible(const std::string& name, bool visible);

    // Pops the menu up at the pointer for `owner` (items answer either mouse button) and returns the
    // name of the item chosen, or "" when the menu was closed without a choice.
    std::string popup(HWND owner);
    // The same at a point of the screen (a menu asked for from the keyboard opens at its control).
    std::string popup(HWND owner, POINT at);

    HMENU handle() const { return menu_.get(); }
    // The command id an item carries in the native menu, for reading the menu back.
    int commandId(const std::string& name) const;
    // The item that carries this command id, or "".
    std::string nameOf(int commandId) const;

private:
    struct Item {
        std::string name, caption, parent;
        bool checked = false, visible = true;
    };
    size_t indexOf(const std::string& name) const;
    void rebuild();

    std::vector<Item> items_;
    win::Menu menu_;  // its submenus go with it
};

}  // namespace forms
