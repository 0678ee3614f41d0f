// The C library's rand() and srand() for the browser build: the desktop C library's generator
// (host/CLibraryRandom.h) in place of this C library's own, so that every random choice of the
// game, and so every trace, is the same in the browser as on the desktop. Defining both here
// keeps the C library's own pair out of the link.

#include <cstdlib>

#include "host/CLibraryRandom.h"

namespace {
host::CLibraryRandom generator;  // one thread only: the browser's main thread
}  // namespace

extern "C" int rand(void) { return generator.next(); }

extern "C" void srand(unsigned seed) { generator.seed(seed); }
