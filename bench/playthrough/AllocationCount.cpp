#include "AllocationCount.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>

// glibc's own allocator entry points; defining malloc and friends in the
// program puts these wrappers in front of every library's allocations.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {
// Initial-exec storage in the program itself: reading it never allocates.
thread_local uint64_t count = 0;
thread_local bool trapArmed = false;

void noteAllocation(size_t size) {
    ++count;
    if (!trapArmed) return;
    char line[48];
    const int n = std::snprintf(line, sizeof line, "allocation of %zu bytes\n", size);
    if (n > 0) (void)!::write(2, line, static_cast<size_t>(n));
    playthrough::allocationTrap();
}
}  // namespace

namespace playthrough {
uint64_t allocationsOnThisThread() { return count; }
void armAllocationTrap(bool on) { trapArmed = on; }
__attribute__((noinline)) void allocationTrap() { asm volatile(""); }
}  // namespace playthrough

extern "C" {

void* malloc(size_t size) {
    noteAllocation(size);
    return __libc_malloc(size);
}

void* calloc(size_t n, size_t size) {
    noteAllocation(n * size);
    return __libc_calloc(n, size);
}

void* realloc(void* p, size_t size) {
    noteAllocation(size);
    return __libc_realloc(p, size);
}

void free(void* p) { __libc_free(p); }

void* memalign(size_t alignment, size_t size) {
    noteAllocation(size);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    noteAllocation(size);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    noteAllocation(size);
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr) return ENOMEM;
    *out = p;
    return 0;
}

}  // extern "C"
