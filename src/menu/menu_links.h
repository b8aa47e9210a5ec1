#pragma once
// What the menu asks of the start-up spine above it: reloading, which runs the start-up again. The
// spine fills the table in.
#include <functional>

namespace orvelle {

struct MenuLinks {
    std::function<void()> reload;
};

inline MenuLinks& menuLinks() {
    static MenuLinks links;
    return links;
}

}  // namespace orvelle
