#include "host/CLibraryRandom.h"

#include <cstddef>

namespace host {

// r[0] = seed; r[i] = 16807 r[i-1] mod (2^31 - 1) for i < 31 (Schrage's way, on the seed taken
// as a signed 32-bit number, as that library does); r[i] = r[i-31] for i = 31..33; then
// r[i] = r[i-31] + r[i-3] (mod 2^32), and each output is r[i] >> 1. The first 310 of those
// sums are thrown away when seeding.
void CLibraryRandom::seed(unsigned value) {
    int32_t word = static_cast<int32_t>(value == 0 ? 1 : value);
    ring_[0] = static_cast<uint32_t>(word);
    for (std::size_t i = 1; i < 31; ++i) {
        const int32_t hi = word / 127773, lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0) word += 2147483647;
        ring_[i] = static_cast<uint32_t>(word);
    }
    for (std::size_t i = 31; i < 34; ++i) ring_[i] = ring_[i - 31];
    index_ = 34;
    for (int i = 0; i < 310; ++i) next();
}

int CLibraryRandom::next() {
    const uint32_t value = ring_[(index_ - 31) % 34] + ring_[(index_ - 3) % 34];
    ring_[index_ % 34] = value;
    ++index_;
    if (index_ == 34 * 1000) index_ = 34;  // keeps index_ - 31 positive and the ring in step
    return static_cast<int>(value >> 1);
}

}  // namespace host
