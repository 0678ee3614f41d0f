#pragma once
// Counts the heap allocations made on the calling thread: every malloc,
// calloc, realloc and aligned allocation of the process goes through the
// counting wrappers in AllocationCount.cpp (C++ new, SDL and stb included).

#include <cstdint>

namespace playthrough {

uint64_t allocationsOnThisThread();

}  // namespace playthrough
