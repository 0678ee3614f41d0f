#include "AllocationCount.h"

#include <cerrno>
#include <cstddef>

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
}  // namespace

namespace playthrough {
uint64_t allocationsOnThisThread() { return count; }
}  // namespace playthrough

extern "C" {

void* malloc(size_t size) {
    ++count;
    return __libc_malloc(size);
}

void* calloc(size_t n, size_t size) {
    ++count;
    return __libc_calloc(n, size);
}

void* realloc(void* p, size_t size) {
    ++count;
    return __libc_realloc(p, size);
}

void free(void* p) { __libc_free(p); }

void* memalign(size_t alignment, size_t size) {
    ++count;
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    ++count;
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    ++count;
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr) return ENOMEM;
    *out = p;
    return 0;
}

}  // extern "C"
