#include "host/CLibraryRandom.h"

#include <cstddef>

namespace host {

// The seed, read as a signed 32-bit number, starts the ring; each next word of its first
// 31 is the one before times 16807 modulo 2147483647 (worked out without overflow), and
// the three after them repeat the first three. From then on a word is the sum (modulo
// 2^32) of the words 31 and 3 places back, and each number handed out is that sum halved.
// Seeding throws the first 310 sums away.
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
