/*
 * Holds the one count of live handles, which each wrapper moves by one.
 */
#include "window/handles.h"

namespace win {

namespace {
int live = 0;
}

int liveHandles() { return live; }

void detail::held(int change) { live += change; }

}  // namespace win
