#pragma once
// The right-click menu as data: one row per item, in display order. Pure.
#include <cstddef>

namespace orvelle {

enum class MenuKind { root, command, separator, empty, submenu, check };

struct MenuItemDef {
    const char* name;
    const char* caption;
    MenuKind kind;
    const char* parent;  // nullptr for the root
};

extern const MenuItemDef kMenuItems[];
extern const size_t kMenuItemCount;

}  // namespace orvelle
