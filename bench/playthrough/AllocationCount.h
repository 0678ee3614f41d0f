#pragma once
// Counts the heap allocations made on the calling thread: every malloc,
// calloc, realloc and aligned allocation of the process goes through the
// counting wrappers in AllocationCount.cpp (C++ new, SDL and stb included).

#include <cstdint>

namespace playthrough {

uint64_t allocationsOnThisThread();

// While armed (on this thread), every allocation is written to standard error
// (without allocating) and passes through allocationTrap(), a place to stop a
// debugger at: "gdb -ex 'break allocationTrap' --args pupcare_playthrough --trap FRAME".
void armAllocationTrap(bool on);
void allocationTrap();

}  // namespace playthrough
