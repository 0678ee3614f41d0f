/*
 * Has the sanitizer's allocator call back on each allocation and adds one to a process-wide atomic
 * counter.
 */
#include "support/AllocationHook.h"

#include <atomic>
#include <cstddef>

// Weak: a build without the sanitizers has no such callback.
extern "C" __attribute__((weak)) int __sanitizer_install_malloc_and_free_hooks(
    void (*onMalloc)(const volatile void*, size_t), void (*onFree)(const volatile void*));

namespace testing_support {

namespace {
std::atomic<unsigned long> allocationsSeen{0};
void countAllocation(const volatile void*, size_t) { ++allocationsSeen; }
void ignoreFree(const volatile void*) {}
}  // namespace

bool countsAllocations() {
    if (__sanitizer_install_malloc_and_free_hooks == nullptr) return false;
    // The function-local static installs the hooks once, even if threads race here; later calls
    // return that first result, failure included.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(countAllocation, ignoreFree) != 0;
    return installed;
}

unsigned long allocationsSoFar() { return allocationsSeen.load(); }

}  // namespace testing_support
