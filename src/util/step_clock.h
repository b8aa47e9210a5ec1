#pragma once
// Named marks along a long piece of work (the preferences' opening), so that a benchmark can time it
// step by step on the program's own code. Nothing listens in the program itself: a mark then costs the
// test of one pointer.
namespace stepclock {

using Listener = void (*)(const char* step);

// The one listener, or none (nullptr).
void listen(Listener listener);
// The step of that name has just finished.
void mark(const char* step);

}  // namespace stepclock
