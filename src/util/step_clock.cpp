/*
 * Holds one function pointer and calls it with each step name that is marked.
 */
#include "util/step_clock.h"

namespace stepclock {
namespace {
Listener listener_ = nullptr;
}

void listen(Listener listener) { listener_ = listener; }

void mark(const char* step) {
    if (listener_) listener_(step);
}

}  // namespace stepclock
