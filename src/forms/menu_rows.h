#pragma once
// A popup menu described as rows, in display order: the shape every menu table of the program takes,
// and the checks that every such table keeps (at compile time, where the table is constexpr). Pure.
#include <cstddef>

namespace forms {

enum class MenuKind {
    root,       // the menu itself: the parent of the rows at its top
    command,    // an item that runs a command
    check,      // the same, with a check mark
    separator,  // a line (caption "-")
    empty,      // an item with no caption, which does nothing
    submenu,    // an item that opens the rows whose parent it is
};

// Whether choosing an item of this kind runs a command: exactly these kinds have a handler.
constexpr bool runsCommand(MenuKind kind) { return kind == MenuKind::command || kind == MenuKind::check; }

namespace menu_rows_detail {
constexpr bool sameText(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}
}  // namespace menu_rows_detail

// The table's rules, for a table whose rows carry `id`, `caption`, `kind` and `parent`, row i having
// the i-th id: one root first, which is its own parent; every other row's parent is an earlier root or
// submenu; a separator is exactly a row captioned "-"; a submenu has rows of its own.
template <class Row, std::size_t N>
constexpr bool wellFormedMenu(const Row (&rows)[N]) {
    if (N == 0 || rows[0].kind != MenuKind::root || rows[0].parent != rows[0].id) return false;
    for (std::size_t i = 0; i < N; ++i) {
        const Row& r = rows[i];
        if (std::size_t(r.id) != i) return false;
        if ((r.kind == MenuKind::separator) != menu_rows_detail::sameText(r.caption, "-")) return false;
        if (i == 0) continue;
        if (r.kind == MenuKind::root || std::size_t(r.parent) >= i) return false;
        const MenuKind parentKind = rows[std::size_t(r.parent)].kind;
        if (parentKind != MenuKind::root && parentKind != MenuKind::submenu) return false;
    }
    for (std::size_t i = 1; i < N; ++i) {
        if (rows[i].kind != MenuKind::submenu) continue;
        bool hasRows = false;
        for (const Row& r : rows) hasRows = hasRows || (r.parent == rows[i].id && r.id != rows[i].id);
        if (!hasRows) return false;
    }
    return true;
}

// Whether exactly the rows that run a command have a handler: `handlers[i]` belongs to row i.
template <class Row, class Handler, std::size_t N>
constexpr bool everyCommandHandled(const Row (&rows)[N], const Handler (&handlers)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if ((handlers[i] != nullptr) != runsCommand(rows[i].kind)) return false;
    return true;
}

}  // namespace forms
