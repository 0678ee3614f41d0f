#pragma once
// The pseudo-random generator of the desktop's C library (glibc's rand(), the additive
// feedback generator behind random()), so that a build on another C library draws exactly
// the same numbers: the game's random choices, and so its traces, are then the same
// everywhere. The browser build answers rand() and srand() with it (host/web/StandardRandom.cpp).

#include <array>
#include <cstdint>

namespace host {

class CLibraryRandom {
public:
    CLibraryRandom() { seed(1); }  // an unseeded C library starts as if seeded with 1
    void seed(unsigned value);
    int next();  // 0 to RAND_MAX (2147483647)

private:
    std::array<uint32_t, 34> ring_{};  // the last 34 values; the newest is r[i-1]
    unsigned index_ = 0;
};

}  // namespace host
