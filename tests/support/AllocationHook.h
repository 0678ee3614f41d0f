#pragma once
// Counts the heap allocations of the whole process (any thread, C++ and C
// alike, SDL's too) in a build with the sanitizers, whose allocator calls back
// on each one. A build without them has no such callback.

namespace testing_support {

// False where allocations cannot be counted (the caller skips its count).
bool countsAllocations();
// Allocations made since counting began (the first countsAllocations() that returned true).
unsigned long allocationsSoFar();

}  // namespace testing_support
